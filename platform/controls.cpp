// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include "accessibility.h"
#include "arithmetic.h"
#include "form.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <qdrawutil.h>

#include <limits>
#include <utility>

namespace platform {

CheckBox::CheckBox(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    connect(this, &QAbstractButton::clicked, this, &CheckBox::pressedByUser);
}

qint16 CheckBox::value() const
{
    clearFloatingPointStatus();
    return m_value;
}

void CheckBox::setValue(qint16 value)
{
    if (value != m_value) {
        m_value = value;
        update();
        if (m_click)
            m_click();
    }
    clearFloatingPointStatus();
}

void CheckBox::onClick(std::function<void()> handler)
{
    m_click = std::move(handler);
}

void CheckBox::pressedByUser()
{
    // Modality keeps the mouse and the keyboard off the window while a dialog
    // is open; a press from assistive technology or from code is refused alike.
    if (const QWidget *modal = QApplication::activeModalWidget(); modal && modal != window())
        return;
    const auto toggle = [this] { setValue(m_value == 1 ? 0 : 1); };
    if (auto *form = qobject_cast<Form *>(window()))
        form->runEvent(toggle);
    else
        toggle();
}

QSize CheckBox::sizeHint() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(16, 12);
}

void CheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool sunken = m_value == 1 || isDown();
    const QBrush face = palette().brush(QPalette::Button);
    qDrawWinButton(&painter, rect(), palette(), sunken, &face);

    QRect captionArea = rect().adjusted(4, 4, -4, -4);
    if (sunken)
        captionArea.translate(1, 1);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextWordWrap, text());

    if (hasFocus()) {
        // The classic focus mark: a dotted frame inside the edge, in the caption's colour.
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}

Label::Label(QWidget *parent)
    : QWidget(parent)
{
}

void Label::setCaption(const QString &caption)
{
    const QString old = std::exchange(m_caption, caption);
    update();
    if (old != m_caption)
        captionChanged(*this, old);
    clearFloatingPointStatus();
}

void Label::setAlignment(Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void Label::setBackStyle(BackStyle style)
{
    m_backStyle = style;
    update();
}

namespace {

// Of a long caption only a prefix is laid out, one that reaches this far past
// the end of the last line shown: where a line may break and how its glyphs
// are shaped depend on no more than a few characters after it.
constexpr qsizetype lookAhead = 64;
// Enough for the lines of a label a few lines high.
constexpr qsizetype firstPrefixLength = 256;

// Whether the lines laid out from `prefix` in a left-to-right paragraph are
// the first lines of any text that begins with it: so when nothing in it runs
// right to left or starts a new paragraph, and a left-to-right letter in it
// settles the script of any digits and punctuation before it. (In a
// right-to-left paragraph, digits and punctuation take their direction from
// what follows them, however far.)
bool settlesItsOwnLines(QStringView prefix)
{
    bool letter = false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        char32_t c = prefix[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < prefix.size() && prefix[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), prefix[++i].unicode());
        switch (QChar::direction(c)) {
        case QChar::DirL:
            letter = letter || QChar::script(c) > QChar::Script_Common;
            break;
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirB:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            break;
        }
    }
    return letter;
}

// Lays out the lines that start above the bottom edge of `area`; returns where
// the text of the last of them ends.
int layOutShownLines(QTextLayout &layout, QSize area)
{
    int shownEnd = 0;
    layout.beginLayout();
    qreal y = 0;
    while (y < area.height()) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
        shownEnd = line.textStart() + line.textLength();
    }
    layout.endLayout();
    return shownEnd;
}

} // namespace

std::unique_ptr<QTextLayout> Label::shownLines() const
{
    QTextOption option;
    option.setTextDirection(layoutDirection());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(m_alignment == Alignment::Centre ? Qt::AlignHCenter
            : m_alignment == Alignment::Right            ? Qt::AlignRight
                                                         : Qt::AlignLeft);

    // Lines below the bottom edge are never shown, so they are never laid out,
    // and neither is the text after them: the prefix grows until the lines
    // shown end well before it does.
    for (qsizetype length = firstPrefixLength;; length *= 4) {
        if (length < m_caption.size() && m_caption.at(length - 1).isHighSurrogate())
            ++length;
        if (length >= m_caption.size() || layoutDirection() != Qt::LeftToRight
            || !settlesItsOwnLines(QStringView(m_caption).first(length)))
            length = m_caption.size();
        auto layout
            = std::make_unique<QTextLayout>(length == m_caption.size() ? m_caption : m_caption.first(length), font());
        layout->setTextOption(option);
        layout->setCacheEnabled(false);
        const int shownEnd = layOutShownLines(*layout, size());
        if (length == m_caption.size() || shownEnd + lookAhead <= length)
            return layout;
    }
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_backStyle == BackStyle::Opaque)
        painter.fillRect(rect(), palette().color(QPalette::Window));
    if (m_caption.isEmpty())
        return;
    painter.setPen(palette().color(QPalette::WindowText));
    shownLines()->draw(&painter, QPointF(0, 0));
}

Image::Image(QWidget *parent)
    : QWidget(parent)
{
}

const QPixmap &Image::picture() const
{
    clearFloatingPointStatus();
    return m_picture;
}

void Image::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_scaled = QPixmap();
    update();
    clearFloatingPointStatus();
}

void Image::setStretch(bool stretch)
{
    m_stretch = stretch;
    m_scaled = QPixmap();
    update();
}

void Image::resizeEvent(QResizeEvent *)
{
    m_scaled = QPixmap();
}

void Image::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    if (!m_stretch) {
        painter.drawPixmap(0, 0, m_picture);
        return;
    }
    const QSize target = size() * devicePixelRatioF();
    if (m_scaled.size() != target) {
        // Width and height scale each by itself: the picture fills the control.
        m_scaled = m_picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(devicePixelRatioF());
    }
    painter.drawPixmap(0, 0, m_scaled);
}

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{
}

void Shape::setShape(ShapeKind shape)
{
    m_shape = shape;
    update();
}

void Shape::setFillColour(const QColor &colour)
{
    m_fill = colour;
    update();
}

void Shape::setBorderColour(const QColor &colour)
{
    m_border = colour;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_border, 1));
    painter.setBrush(m_fill);
    // The border's one pixel lies inside the control's rectangle.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal shorter = qMin(box.width(), box.height());
    switch (m_shape) {
    case ShapeKind::Rectangle:
        painter.drawRect(box);
        break;
    case ShapeKind::Oval:
        painter.drawEllipse(box);
        break;
    case ShapeKind::RoundedRectangle:
        painter.drawRoundedRect(box, shorter / 6, shorter / 6);
        break;
    }
}

} // namespace platform
