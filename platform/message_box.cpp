// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box.h"

#include "services.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace platform {

// Builds a modal dialog around one read-only text field whose fixed size is worked out here, once,
// from the text. The steps depend on their order: the text and font come first, then the measured
// width, then the height that the text needs at that width. The layout then wraps itself around
// the finished field and the OK button. text() reads the string back from the field, which holds
// the only copy.
MessageBox::MessageBox(const QString &text, QWidget *parent)
    : QDialog(parent)
    , m_text(new QPlainTextEdit(this))
{
    setWindowTitle(applicationTitle.toString());
    setModal(true);

    m_text->setPlainText(text);
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setFocusPolicy(Qt::NoFocus);
    QPalette palette = m_text->palette();
    // Gives the field the dialog's own background, so it reads as a label rather than an input
    // box.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    m_text->setPalette(palette);

    // As wide as the text needs up to a comfortable line, as tall as its
    // lines need up to most of the screen.
    const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const QFontMetrics metrics(m_text->font());
    const int margins = 2 * int(m_text->document()->documentMargin()) + 4;
    // Measuring 200 characters bounds the work on a huge text. A line of 100 pixels with margins
    // of 12 gives a width of 112; one of 600 stops at 480.
    const int width = qMin(metrics.horizontalAdvance(text.left(200)) + margins, 480);
    const QRect needed = metrics.boundingRect(
        QRect(0, 0, width - margins, screen.height()), Qt::TextWordWrap | Qt::TextWrapAnywhere, text.left(20000));
    // With 1080 pixels available the field stops at 720, and the rest is reached by vertical
    // scrolling.
    m_text->setFixedSize(width, qMin(needed.height() + margins, screen.height() * 2 / 3));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setDefault(true);
    m_ok->setFocus();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    // Ties the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString MessageBox::text() const
{
    return m_text->toPlainText();
}

} // namespace platform
