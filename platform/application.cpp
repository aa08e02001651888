// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include "form.h"
#include "runtime_error.h"
#include "services.h"

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// The one line for a start without a display, naming what the environment offered.
QByteArray noDisplayLine()
{
    QStringList tried;
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(name))
            tried << QStringLiteral("%1=%2").arg(QLatin1String(name), qEnvironmentVariable(name));
    const QString what = tried.isEmpty()
        ? QStringLiteral("no graphical display found (DISPLAY is not set)")
        : QStringLiteral("cannot open the graphical display (%1)").arg(tried.join(u", "));
    return "tavrolin: " + what.toLocal8Bit() + "; start it from a desktop session\n";
}

// Whatever keeps Qt's platform from starting (no display server, a refused
// connection, a missing plugin) ends in qFatal, with a page about plugins and
// an abort. While the application object is made, Qt's messages are held
// back, and a fatal one becomes the program's own line and exit status 1.
class PlatformStart
{
public:
    PlatformStart() { s_previous = qInstallMessageHandler(hold); }

    // The platform stands: what was held goes on as usual.
    void finish()
    {
        qInstallMessageHandler(s_previous);
        for (const Message &message : std::as_const(s_held)) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
            qt_message_output(message.type, context, message.text);
        }
        s_held.clear();
    }

private:
    struct Message {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (type == QtFatalMsg) {
            const QByteArray line = noDisplayLine();
            std::fputs(line.constData(), stderr);
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
        s_held.append({type, QByteArray(context.category), text});
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline QList<Message> s_held;
};

} // namespace

int runApplication(int argc, char **argv, const FormFactory &createForm)
{
    // The program reads no command line: Qt gets the program's name alone, and
    // so none of its own options. Its environment variables still choose the platform.
    int qtArgc = argc > 0 ? 1 : 0;
    char *qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    PlatformStart start;
    QApplication app(qtArgc, qtArgv);
    start.finish();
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
    services.setOwner(form.get());
    form->start();
    return app.exec();
}

} // namespace platform
