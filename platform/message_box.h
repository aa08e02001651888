// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

namespace platform {

// The application's message box: plain text, no icon, one OK button that is
// the default, modal, under the application's title.
class MessageBox : public QMessageBox
{
    Q_OBJECT
public:
    explicit MessageBox(const QString &text, QWidget *parent = nullptr);
};

} // namespace platform
