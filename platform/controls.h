// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout.h"
#include "runtime_error.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMap>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

class QTextLayout;

namespace platform {

// A check box in graphical style: a push button that shows raised while its
// value is 0 and pressed while it is 1. A press by the user toggles the value;
// every change of the value, by the user or by code, raises Click before the
// call that made it returns. While a modal dialog is open no press counts,
// wherever it comes from.
class CheckBox : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);

    qint16 value() const;
    void setValue(qint16 value);
    void onClick(std::function<void()> handler);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void pressedByUser();

    qint16 m_value = 0;
    std::function<void()> m_click;
};

// A single-line text box without a length limit.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
};

// A caption drawn from the top edge, each line centred (or aligned), broken
// between words and cut off at the bottom edge. Always plain text.
class Label : public QWidget
{
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);

    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    void setAlignment(Alignment alignment);
    void setBackStyle(BackStyle style);
    BackStyle backStyle() const { return m_backStyle; }

    // The lines of the caption that the label shows, laid out where it draws
    // them; the text past the last of them may be left out.
    std::unique_ptr<QTextLayout> shownLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    Alignment m_alignment = Alignment::Left;
    BackStyle m_backStyle = BackStyle::Opaque;
};

// Shows a picture, stretched to the control or at its own size.
class Image : public QWidget
{
    Q_OBJECT
public:
    explicit Image(QWidget *parent = nullptr);

    const QPixmap &picture() const;
    // The image shares the picture; nothing copies its pixels.
    void setPicture(const QPixmap &picture);
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPixmap m_picture;
    QPixmap m_scaled; // the picture at the control's size, made once per picture
    bool m_stretch = false;
};

// A filled figure with a one-pixel border.
class Shape : public QWidget
{
    Q_OBJECT
public:
    explicit Shape(QWidget *parent = nullptr);

    ShapeKind shape() const { return m_shape; }
    void setShape(ShapeKind shape);
    QColor fillColour() const { return m_fill; }
    void setFillColour(const QColor &colour);
    QColor borderColour() const { return m_border; }
    void setBorderColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ShapeKind m_shape = ShapeKind::Rectangle;
    QColor m_fill;
    QColor m_border;
};

// Controls of one name told apart by a 16-bit index.
template<class Control>
class ControlArray
{
public:
    explicit ControlArray(QMap<qint16, Control *> items)
        : m_items(std::move(items))
    {
    }

    Control &item(qint16 index) const
    {
        Control *control = m_items.value(index);
        if (!control)
            throw RuntimeError(RuntimeError::NoSuchItem, QStringLiteral("элемента с индексом %1 нет").arg(index));
        return *control;
    }

private:
    QMap<qint16, Control *> m_items;
};

} // namespace platform
