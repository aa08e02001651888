// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/application.h"
#include "quiz_window/frm2.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    // The name of the desktop entry: a Wayland desktop finds the window's
    // task-bar icon through it (X11 desktops match StartupWMClass).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(TAVROLIN_DESKTOP_ID));
    return platform::runApplication(
        argc, argv, [](platform::Services &services) { return std::make_unique<frm2>(services); });
}
