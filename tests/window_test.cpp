// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz window as a whole: its start, and run-time errors in its handlers.
#include "platform/form.h"
#include "quiz_fixture.h"

#include <QProcess>
#include <QSignalSpy>

#include <limits>

using platform::RuntimeError;

// Drives the quiz window through simulated presses and compares its state, controls and recorded
// service calls with what a run should leave behind. Most tests run in this process on
// ScriptedServices, which queues the random numbers and merely records a run-time error, so the
// window can still be inspected afterwards. A picture missing at construction is caught as an
// exception instead, since no form exists yet. The last test starts the probe as a separate
// process, because the real report ends the program.
class WindowTest : public QObject
{
    Q_OBJECT
private slots:
    void startsEmpty();
    void loadRunsOnceBeforeTheWindowShows();
    // Qt Test pairs a _data slot with its test by name and runs the test once per row, so the two
    // must be renamed together.
    void missingPictureFailsTheCreation_data();
    void missingPictureFailsTheCreation();
    void failedDrawStopsBeforeStoring_data();
    void failedDrawStopsBeforeStoring();
    void errorInTheInnerRunEndsTheOuterToo();
    void runtimeErrorEndsTheProgram_data();
    void runtimeErrorEndsTheProgram();
};

void WindowTest::startsEmpty()
{
    QuizFixture quiz;
    const frm2::State state = quiz.window.state();
    QCOMPARE(state.intPortrait, qint16(0));
    QVERIFY(state.strAnswer.isEmpty());
    QVERIFY(state.strUserName.isEmpty());
    QCOMPARE(state.blnCorrect, qint16(0));
    QVERIFY(quiz.window.txtOtv().text().isEmpty());
    QVERIFY(quiz.window.lblRezult().caption().isEmpty());
    QVERIFY(quiz.window.imgRnd().picture().isNull());
    // The portraits are numbered from 1 to 15, the same 15 that randomForPortrait divides by. They
    // are loaded but hidden; imgRnd shows the picture of the drawn one.
    for (qint16 n = 1; n <= 15; ++n) {
        QVERIFY(!quiz.window.img().item(n).picture().isNull());
        QVERIFY(!quiz.window.img().item(n).isVisible());
    }
    // A failure during start would be recorded here instead of stopping the test.
    QVERIFY(quiz.services.errors.isEmpty());
}

namespace {

class LoadCountingForm : public platform::Form
{
public:
    using platform::Form::Form;
    int loads = 0;
    // Starts as true, so a false afterwards proves that Form_Load ran and found the window still
    // hidden.
    bool visibleAtLoad = true;

private:
    void Form_Load() override
    {
        ++loads;
        visibleAtLoad = isVisible();
    }
};

} // namespace

void WindowTest::loadRunsOnceBeforeTheWindowShows()
{
    ScriptedServices services;
    const platform::FormSpec spec{.name = u"form", .caption = u"Форма", .clientArea = {0, 0, 1500, 1500}};
    LoadCountingForm form(services, spec, {});
    // Construction alone must not run Load; start() does that.
    QCOMPARE(form.loads, 0);
    form.start();
    QCOMPARE(form.loads, 1);
    QVERIFY(!form.visibleAtLoad);
    QVERIFY(form.isVisible());
}

void WindowTest::missingPictureFailsTheCreation_data()
{
    QTest::addColumn<bool>("ofTheForm");
    QTest::addRow("the form's picture") << true;
    QTest::addRow("an image's picture") << false;
}

// A stored definition naming a picture the program does not carry.
void WindowTest::missingPictureFailsTheCreation()
{
    QFETCH(bool, ofTheForm);
    ScriptedServices services;
    platform::FormSpec spec{.name = u"form", .caption = u"Форма", .clientArea = {0, 0, 1500, 1500}};
    if (ofTheForm)
        spec.picture = {u":/pictures/missing.ico", 64};
    // Exactly one picture is missing in each row: when the form's icon is, both images use the
    // existing collage. Otherwise the first image loads and the second fails.
    const platform::ControlSpec images[] = {
        {.kind = platform::ControlKind::Image, .name = u"Image1", .picture = {u":/pictures/collage.jpg"}},
        {.kind = platform::ControlKind::Image,
            .name = u"Image2",
            .picture = {ofTheForm ? u":/pictures/collage.jpg" : u":/pictures/missing.jpg"}},
    };
    try {
        platform::Form form(services, spec, images);
        QFAIL("the form was made without its picture");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.code(), RuntimeError::BadPicture);
        // The description has to name the picture; "missing" occurs in both absent paths and not
        // in the collage's.
        QVERIFY(error.description().contains(QStringLiteral("missing")));
    }
}

void WindowTest::failedDrawStopsBeforeStoring_data()
{
    QTest::addColumn<float>("random");
    QTest::addColumn<int>("code");
    // Arithmetic on a signalling NaN raises the invalid operation flag, while a quiet NaN passes
    // through silently and fails at the conversion to 16 bits.
    QTest::addRow("signalling NaN: invalid operation")
        << std::numeric_limits<float>::signaling_NaN() << int(RuntimeError::FloatingPoint);
    QTest::addRow("quiet NaN: no 16-bit floor")
        << std::numeric_limits<float>::quiet_NaN() << int(RuntimeError::Overflow);
    QTest::addRow("infinity: no 16-bit floor") << std::numeric_limits<float>::infinity() << int(RuntimeError::Overflow);
    // 3000 * 15 = 45000, above 32767, the largest signed 16-bit value.
    QTest::addRow("beyond 16 bits") << 3000.0f << int(RuntimeError::Overflow);
}

// A generator gone wrong: the draw fails before it stores a number or shows a
// picture, with both boxes already emptied and the generator reseeded.
void WindowTest::failedDrawStopsBeforeStoring()
{
    QFETCH(float, random);
    QFETCH(int, code);
    QuizFixture quiz;
    // A complete first round gives the later checks something to lose: portrait 7 is stored and
    // shown, and the answer box is filled.
    quiz.draw(7);
    quiz.check(QStringLiteral("Андропов"));

    // Forgets the seeds of the first round, so the count below covers the failing press alone.
    quiz.services.seeds.clear();
    // One number is enough, as the first draw fails. A second draw would find the queue empty, get
    // 0.0 and store portrait 1 in place of 7.
    quiz.services.randoms = {random};
    quiz.press(quiz.window.Check1());

    QCOMPARE(quiz.services.errors.size(), 1);
    QCOMPARE(int(quiz.services.errors.first().code()), code);
    QCOMPARE(quiz.window.state().intPortrait, qint16(7));
    QVERIFY(quiz.showsPortrait(7));
    QVERIFY(quiz.window.txtOtv().text().isEmpty());
    QVERIFY(quiz.window.lblRezult().caption().isEmpty());
    QCOMPARE(quiz.services.seeds.size(), 1);
    QCOMPARE(quiz.window.Check1().value(), qint16(0));
}

// The nested Click fails at the look-up of a portrait that does not exist:
// reported once, and the outer run does not go on to draw again.
void WindowTest::errorInTheInnerRunEndsTheOuterToo()
{
    QuizFixture quiz;
    // 2.0 gives 2.0 * 15 + 1 = 31, which fits 16 bits but is past the last portrait, 15. The
    // number for portrait 3 waits for an outer run that went on; randomCalls would then be 2.
    quiz.services.randoms = {2.0f, randomForPortrait(3)};
    quiz.press(quiz.window.Check1());
    QCOMPARE(quiz.services.errors.size(), 1);
    QCOMPARE(quiz.services.errors.first().code(), RuntimeError::NoSuchItem);
    QCOMPARE(quiz.services.randomCalls, 1);
    QVERIFY(quiz.window.imgRnd().picture().isNull());
}

void WindowTest::runtimeErrorEndsTheProgram_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("report");
    QTest::addRow("in a press of Check1")
        << QStringLiteral("press") << QStringLiteral("Ошибка выполнения 9: элемента с индексом 31 нет");
    QTest::addRow("in Load") << QStringLiteral("load") << QStringLiteral("Ошибка выполнения 340: нет элемента Check4");
    QTest::addRow("while the window is created, a picture that cannot be decoded") << QStringLiteral(
        "creation") << QStringLiteral("Ошибка выполнения 481: не удалось загрузить рисунок " UNDECODABLE_PICTURE);
}

// The real report, once: the line on standard error, the same text in a
// message box under the program's title, and exit status 1.
void WindowTest::runtimeErrorEndsTheProgram()
{
    QFETCH(QString, failure);
    QFETCH(QString, report);
    QProcess probe;
    probe.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    probe.start(QStringLiteral(RUNTIME_ERROR_PROBE), {failure});
    // Also false if the probe could not be started; the limit of 20 seconds keeps a hanging probe
    // from blocking the test.
    QVERIFY(probe.waitForFinished(20000));
    // Checked first because the exit code means nothing after a crash.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 1);
    const QStringList errors = QString::fromUtf8(probe.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    // Standard error may carry other lines, so it is filtered for the report. Standard output is
    // compared whole, so a second dialog fails the test.
    QCOMPARE(errors.filter(QStringLiteral("Ошибка")), QStringList{report});
    const QStringList dialogs = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(dialogs, QStringList{QStringLiteral("dialog\tТавролин\t") + report});
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
