// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace platform {

// The application's message box: plain text, no icon, one OK button that is
// the default, modal, under the application's title. However long the text
// (a typed name may be tens of thousands of characters), the box fits on the
// screen: the text wraps, breaking words where it must, and scrolls.
class MessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit MessageBox(const QString &text, QWidget *parent = nullptr);

    QString text() const;
    QPushButton *okButton() const { return m_ok; }

private:
    QPlainTextEdit *m_text;
    QPushButton *m_ok;
};

} // namespace platform
