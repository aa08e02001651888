// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program on the real services with one failure in it: while the
// window is created ("creation"), in its Load handler ("load") or in a press
// of Check1 ("press"). The program must report the error once and end with
// status 1 at once. Every modal dialog that opens is written to standard
// output as "dialog", its title and its text, on one line, and then closed.
#include "platform/application.h"
#include "platform/form.h"
#include "platform/runtime_error.h"
#include "platform/services.h"
#include "quiz_window/frm2.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include <cstdio>

namespace {

// The real services, but with a generator that names a portrait that does not exist.
class BrokenGenerator : public platform::DesktopServices
{
public:
    float nextRandom() override { return 2.0f; }
};

class FailingLoad : public platform::Form
{
public:
    using platform::Form::Form;

private:
    void Form_Load() override
    {
        throw platform::RuntimeError(platform::RuntimeError::MissingControl, QStringLiteral("нет элемента Check4"));
    }
};

const platform::FormSpec form{.name = u"form", .caption = u"Форма", .clientArea = {0, 0, 1500, 1500}};
const platform::ControlSpec undecodable[] = {
    {.kind = platform::ControlKind::Image, .name = u"Image1", .picture = {u"" UNDECODABLE_PICTURE}},
};

// The text a dialog shows, whatever widgets show it.
QString textOf(const QWidget *dialog)
{
    QStringList texts;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            texts.append(label->text());
    for (const QPlainTextEdit *edit : dialog->findChildren<QPlainTextEdit *>())
        if (edit->isVisible())
            texts.append(edit->toPlainText());
    return texts.join(u'|');
}

void closeDialogsAsTheyOpen()
{
    auto *closer = new QTimer(qApp);
    QObject::connect(closer, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            std::printf("dialog\t%s\t%s\n", qPrintable(dialog->windowTitle()), qPrintable(textOf(dialog)));
            std::fflush(stdout);
            dialog->accept();
        }
    });
    closer->start(20);
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray failure = argc > 1 ? argv[1] : "";
    return platform::runApplication(1, argv, [&](platform::Services &services) -> std::unique_ptr<platform::Form> {
        closeDialogsAsTheyOpen();
        if (failure == "creation")
            return std::make_unique<platform::Form>(services, form, undecodable);
        if (failure == "load")
            return std::make_unique<FailingLoad>(services, form, std::span<const platform::ControlSpec>());
        static BrokenGenerator broken;
        auto window = std::make_unique<frm2>(broken);
        broken.setOwner(window.get());
        QTimer::singleShot(0, window.get(), [quiz = window.get()] { quiz->Check1().click(); });
        return window;
    });
}
