// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_box.h"

#include "services.h"

namespace platform {

MessageBox::MessageBox(const QString &text, QWidget *parent)
    : QMessageBox(parent)
{
    setWindowTitle(applicationTitle.toString());
    setIcon(QMessageBox::NoIcon);
    // Typed names end up in here: never read them as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
    setStandardButtons(QMessageBox::Ok);
    setDefaultButton(QMessageBox::Ok);
}

} // namespace platform
