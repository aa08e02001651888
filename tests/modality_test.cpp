// SPDX-License-Identifier: GPL-3.0-or-later
// While a dialog of the program is open the window takes no press, wherever
// the press comes from; after a run-time error it takes none at all.
#include "expected_texts.h"
#include "outside_presses.h"
#include "platform/message_box.h"
#include "quiz_fixture.h"

#include <QInputDialog>
#include <QProcess>
#include <QTimer>

namespace {

// The real dialogs, counted; the clock and the generator of the test.
class RealDialogs : public platform::DesktopServices
{
public:
    int inputBoxes = 0;
    int messageBoxes = 0;

    float timeOfDay() override { return 43200.5f; }
    void randomize(float) override { }
    float nextRandom() override { return randomForPortrait(5); }
    QString inputBox(const QString &prompt, const QString &title) override
    {
        ++inputBoxes;
        return platform::DesktopServices::inputBox(prompt, title);
    }
    void messageBox(const QString &text) override
    {
        ++messageBoxes;
        platform::DesktopServices::messageBox(text);
    }
};

enum class Dialog { InputBox, GreetingBox };

} // namespace

class ModalityTest : public QObject
{
    Q_OBJECT
private slots:
    void noPressWhileADialogIsOpen_data();
    void noPressWhileADialogIsOpen();
    void noPressWhileTheErrorReportIsOpen();
    void nothingRunsAfterARuntimeError();
};

void ModalityTest::noPressWhileADialogIsOpen_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::addRow("input box") << Dialog::InputBox;
    QTest::addRow("greeting box") << Dialog::GreetingBox;
}

void ModalityTest::noPressWhileADialogIsOpen()
{
    QFETCH(Dialog, dialog);
    RealDialogs services;
    frm2 window(services);
    window.start();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Once the dialog under test is open, every button is pressed from
    // outside; when the presses are over, that dialog and any other are closed.
    QDialog *underTest = nullptr;
    bool pressedWhileOpen = false;
    QList<bool> reached;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&] {
        auto *open = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!open)
            return;
        const bool wanted = dialog == Dialog::InputBox ? qobject_cast<QInputDialog *>(open) != nullptr
                                                       : qobject_cast<platform::MessageBox *>(open) != nullptr;
        if (wanted && !pressedWhileOpen) {
            underTest = open;
            pressedWhileOpen = true;
            // Not from in here: a press that did get through may open a dialog
            // of its own, and this watcher must be free to close it.
            QTimer::singleShot(0, [&] { reached = pressFromOutside(window); });
        } else if (open != underTest || (!reached.isEmpty() && !anyButtonDown(window))) {
            open->accept();
        }
    });
    watcher.start(20);
    QuizFixture::press(window.Check3());
    watcher.stop();

    QVERIFY(pressedWhileOpen);
    QCOMPARE(reached, (QList<bool>{true, true, true}));
    QCOMPARE(services.inputBoxes, 1);
    QCOMPARE(services.messageBoxes, 1);
    QCOMPARE(window.state().intPortrait, qint16(0)); // no draw
    QVERIFY(window.imgRnd().picture().isNull());
    QVERIFY(window.lblRezult().caption().isEmpty()); // no check
    QCOMPARE(window.Check1().value(), qint16(0));
    QCOMPARE(window.Check2().value(), qint16(0));
    QCOMPARE(window.Check3().value(), qint16(0));

    // With the dialogs closed, the same press works again.
    window.Check2().click();
    QCOMPARE(window.lblRezult().caption(), expected::wrongText + QStringLiteral(" !"));
}

// The real report: the presses made while it is open leave the window as the
// error left it, and the program ends with one report.
void ModalityTest::noPressWhileTheErrorReportIsOpen()
{
    QProcess probe;
    probe.start(QStringLiteral(ERROR_REPORT_PRESS_PROBE), {});
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 1);
    const QStringList reports = QString::fromUtf8(probe.readAllStandardError())
                                    .split(u'\n', Qt::SkipEmptyParts)
                                    .filter(QStringLiteral("Ошибка выполнения"));
    QCOMPARE(reports.size(), 1);
    const QStringList shown = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(shown,
        (QStringList{QStringLiteral("reached: 1 1 1"), QStringLiteral("verdict line: []"),
            QStringLiteral("input boxes: 0"), QStringLiteral("buttons: 0 0 0")}));
}

// The report returns here, as the real one would not: no press runs any more.
void ModalityTest::nothingRunsAfterARuntimeError()
{
    QuizFixture quiz;
    quiz.services.randoms = {2.0f};
    quiz.press(quiz.window.Check1());
    QCOMPARE(quiz.services.errors.size(), 1);
    const frm2::State failed = quiz.window.state();

    quiz.check(QStringLiteral("Пушкин"));
    quiz.giveName(QStringLiteral("Аня"));
    quiz.draw(3);
    QCOMPARE(quiz.services.errors.size(), 1);
    QVERIFY(quiz.window.lblRezult().caption().isEmpty());
    QVERIFY(quiz.services.inputBoxes.isEmpty());
    QCOMPARE(quiz.services.randomCalls, 1);
    QCOMPARE(quiz.window.state().intPortrait, failed.intPortrait);
    QCOMPARE(quiz.window.state().strAnswer, failed.strAnswer);
    QCOMPARE(quiz.window.state().strUserName, failed.strUserName);
    QVERIFY(quiz.window.imgRnd().picture().isNull());
    QCOMPARE(quiz.window.Check1().value(), qint16(0));
    QCOMPARE(quiz.window.Check2().value(), qint16(0));
    QCOMPARE(quiz.window.Check3().value(), qint16(0));
}

QTEST_MAIN(ModalityTest)
#include "modality_test.moc"
