// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the quiz window on the real services and makes its draw fail: the
// program must report the error once and end with status 1 at once.
#include "platform/runtime_error.h"
#include "platform/services.h"
#include "quiz_window/frm2.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

// The real services, but with a generator that names a portrait that does not exist.
class BrokenGenerator : public platform::DesktopServices
{
public:
    float nextRandom() override { return 2.0f; }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BrokenGenerator services;
    frm2 window(services);
    services.setOwner(&window);
    window.start();
    // Close the error's message box as soon as it is open.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->accept();
    });
    closer.start(50);
    QTimer::singleShot(0, [&] { window.Check1().click(); });
    return app.exec();
}
