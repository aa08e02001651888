// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "form.h"
#include "runtime_error.h"
#include "services.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

namespace platform {
namespace {

// Without this, Qt aborts with a page about platform plugins.
bool hasDisplay()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int runApplication(int argc, char **argv, const FormFactory &createForm)
{
    if (!hasDisplay()) {
        std::fprintf(stderr,
            "tavrolin: no graphical display found (DISPLAY is not set); "
            "start it from a desktop session\n");
        return 1;
    }
    QApplication app(argc, argv);
    // Qt's own words, in the dialogs and the text box's menu, in the desktop's
    // language; the window's own texts are fixed.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTranslator);
    DesktopServices services;
    std::unique_ptr<Form> form;
    try {
        form = createForm(services);
    } catch (const RuntimeError &error) {
        services.reportRuntimeError(error);
        return 1;
    }
    form->start();
    return app.exec();
}

} // namespace platform
