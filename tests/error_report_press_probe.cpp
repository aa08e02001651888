// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the quiz window on the real services and makes its draw fail. While
// the error report is open it presses each button from outside, then prints
// what the window shows and closes the report, which ends the program.
#include "outside_presses.h"
#include "platform/services.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdio>

namespace {

// The real services, but with a generator that names a portrait that does not
// exist, and an input box that says when it is asked for.
class BrokenGenerator : public platform::DesktopServices
{
public:
    int inputBoxes = 0;
    float nextRandom() override { return 2.0f; }
    QString inputBox(const QString &prompt, const QString &title) override
    {
        ++inputBoxes;
        return platform::DesktopServices::inputBox(prompt, title);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BrokenGenerator services;
    frm2 window(services);
    window.start();
    QDialog *firstReport = nullptr;
    QList<bool> reached;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto *report = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!report)
            return;
        if (!firstReport) {
            firstReport = report;
            // From a timer of its own, so that this watcher still runs if a
            // press gets through and opens another dialog.
            QTimer::singleShot(0, [&] { reached = pressFromOutside(window); });
            return;
        }
        if (report == firstReport && (reached.isEmpty() || anyButtonDown(window)))
            return;
        std::printf("reached: %d %d %d\n", int(reached.value(0)), int(reached.value(1)), int(reached.value(2)));
        std::printf("verdict line: [%s]\n", qPrintable(window.lblRezult().caption()));
        std::printf("input boxes: %d\n", services.inputBoxes);
        std::printf("buttons: %d %d %d\n", window.Check1().value(), window.Check2().value(), window.Check3().value());
        std::fflush(stdout);
        report->accept();
    });
    watcher.start(20);
    QTimer::singleShot(0, [&] { window.Check1().click(); });
    return app.exec();
}
