// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls.h"
#include "layout.h"
#include "services.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <future>
#include <span>
#include <utility>
#include <vector>

namespace platform {

// A fixed window built from its stored definition. Controls are reached by
// name; every event handler runs through runEvent, where a run-time error
// that nothing caught is reported, after which no handler runs again.
class Form : public QWidget
{
    Q_OBJECT
public:
    Form(Services &services, const FormSpec &form, std::span<const ControlSpec> controls, QWidget *parent = nullptr);

    // Runs the Load handler, then shows the window centred on the screen.
    void start();

    // Runs one event handler; a run-time error ends it and is reported once.
    void runEvent(const std::function<void()> &handler);

    // A label names the control that follows it in the tab order, as screen
    // readers expect; a button is named by its own caption.
    Label *labelOf(const QWidget *control) const;
    QWidget *labelledBy(const Label *label) const;

    Services &services() const { return m_services; }

    template<class Control>
    Control &control(QStringView name) const
    {
        auto *control = qobject_cast<Control *>(m_controls.value(name.toString()));
        if (!control)
            throw RuntimeError(RuntimeError::MissingControl, QStringLiteral("нет элемента %1").arg(name));
        return *control;
    }

    template<class Control>
    ControlArray<Control> controlArray(QStringView name) const
    {
        QMap<qint16, Control *> items;
        const auto elements = m_arrays.value(name.toString());
        for (auto it = elements.cbegin(); it != elements.cend(); ++it)
            if (auto *control = qobject_cast<Control *>(it.value()))
                items.insert(it.key(), control);
        if (items.isEmpty())
            throw RuntimeError(RuntimeError::MissingControl, QStringLiteral("нет массива %1").arg(name));
        return ControlArray<Control>(std::move(items));
    }

protected:
    virtual void Form_Load() { }
    void paintEvent(QPaintEvent *event) override;

private:
    // `picture`, where valid, is the control's picture being decoded.
    QWidget *createControl(const ControlSpec &spec, std::future<QImage> picture);

    Services &m_services;
    const FormSpec &m_spec;
    QPixmap m_picture;
    QHash<QString, QWidget *> m_controls;
    QHash<QString, QMap<qint16, QWidget *>> m_arrays;
    std::vector<std::pair<QWidget *, Label *>> m_labels; // a control and the label that names it
    bool m_failed = false;
};

// Converts a place in twips into pixels at 96 dots per inch.
QRect pixelsOf(const Twips &twips);

// The colour a stored 0x00BBGGRR value stands for; system colours follow the
// desktop's palette.
QColor colourOf(OleColour colour);

// The font a stored font names, or its stand-in where the system lacks it.
QFont fontOf(const FontSpec &spec);

// The picture a stored picture names, decoded; safe on any thread. Throws
// RuntimeError::BadPicture.
QImage pictureOf(const PictureSpec &spec);

} // namespace platform
