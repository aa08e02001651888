// SPDX-License-Identifier: GPL-3.0-or-later
// The layer over Qt: numbers, arithmetic checks, controls and the real dialogs.
#include "platform/arithmetic.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/services.h"
#include "typing.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTime>
#include <QTimer>

#include <cmath>
#include <limits>

using platform::RuntimeError;

// Exercises the platform layer through what its callers and users can observe, from single numbers
// up to dialogs on the screen. Failures of the arithmetic and of control arrays arrive as
// RuntimeError, told apart by code. Controls report through the callback given to onClick, which
// the tests use to record values and their order. A modal box blocks its caller, so its answer is
// queued on a timer before it opens. Looks are judged by comparing rendered images pixel by pixel.
// The tests create their own objects; the state shared by all is the floating-point status, which
// has to be cleared before it is examined.
class PlatformTest : public QObject
{
    Q_OBJECT
private slots:
    void randomStaysBelowOne_data();
    void randomStaysBelowOne();
    void sameSeedRepeatsTheSequence();
    void desktopClockGivesSecondsWithTheirFraction();
    void desktopReseedTellsNearbyTimesApart_data();
    void desktopReseedTellsNearbyTimesApart();
    void floorToInt16_data();
    void floorToInt16();
    void floatingPointCheck_data();
    void floatingPointCheck();
    void controlArrayHasOnlyItsIndexes();
    void settingACheckBoxRaisesClickBeforeReturning();
    void userPressTogglesOnReleaseAndRaisesClickOnce_data();
    void userPressTogglesOnReleaseAndRaisesClickOnce();
    void checkBoxLooksPressedOnlyWhileHeldOrChecked();
    void inputBoxAsTheUserSeesIt_data();
    void inputBoxAsTheUserSeesIt();
    void labelShowsTheFirstLinesOfItsWholeCaption_data();
    void labelShowsTheFirstLinesOfItsWholeCaption();
    void messageBoxIsPlainTextWithOneOkButton_data();
    void messageBoxIsPlainTextWithOneOkButton();
};

void PlatformTest::randomStaysBelowOne_data()
{
    QTest::addColumn<quint32>("bits");
    QTest::addColumn<float>("expected");
    QTest::addRow("all clear") << 0u << 0.0f;
    // The lowest 8 bits must have no influence, as a float holds 24 significant bits.
    QTest::addRow("only the bits below the top 24") << 0xFFu << 0.0f;
    QTest::addRow("half") << 0x80000000u << 0.5f;
    // The largest float below 1. Converting all 32 bits to float would round up to 1.0, which the
    // range excludes.
    QTest::addRow("all set") << 0xFFFFFFFFu << std::nextafter(1.0f, 0.0f);
}

void PlatformTest::randomStaysBelowOne()
{
    QFETCH(quint32, bits);
    QFETCH(float, expected);
    const float r = platform::unitInterval(bits);
    QCOMPARE(r, expected);
    QVERIFY(r >= 0.0f && r < 1.0f);
}

void PlatformTest::sameSeedRepeatsTheSequence()
{
    platform::RandomGenerator first;
    platform::RandomGenerator second;
    // Both seeds in this test are exact as floats, so the eighth of a second between them survives
    // the conversion.
    first.reseed(43210.125f);
    second.reseed(43210.125f);
    for (int i = 0; i < 1000; ++i) {
        const float r = first.next();
        QCOMPARE(second.next(), r);
        QVERIFY(r >= 0.0f && r < 1.0f);
    }
    second.reseed(43210.25f);
    first.reseed(43210.125f);
    // The first number drawn must already differ, not just a later one.
    QVERIFY(first.next() != second.next());
}

// The real clock against the system's: seconds since local midnight, with the
// fraction that tells apart two presses in one second.
void PlatformTest::desktopClockGivesSecondsWithTheirFraction()
{
    platform::DesktopServices services;
    // Late in the day a float lies within 4 ms of the time it stands for.
    constexpr double slack = 0.004;
    int fractions = 0;
    for (int read = 0; read < 5; ++read) {
        // Reading the system clock before and after the call encloses the tested value, however
        // long the call takes.
        const int before = QTime::currentTime().msecsSinceStartOfDay();
        const double seconds = services.timeOfDay();
        const int after = QTime::currentTime().msecsSinceStartOfDay();
        if (after < before)
            continue; // midnight came in between
        QVERIFY2(seconds >= before / 1000.0 - slack && seconds <= after / 1000.0 + slack,
            qPrintable(QStringLiteral("%1 s, the clock read %2 to %3 ms").arg(seconds).arg(before).arg(after)));
        if (seconds != std::floor(seconds))
            ++fractions;
        QTest::qSleep(7);
    }
    // Reads a few milliseconds apart: at most one of them falls on a whole second.
    QVERIFY2(fractions >= 3, qPrintable(QStringLiteral("%1 reads of 5 had a fraction").arg(fractions)));
}

void PlatformTest::desktopReseedTellsNearbyTimesApart_data()
{
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("second");
    const float late = 86399.99f;
    // Floats are 1/128 s apart here, so this literal is stored as 86399.9921875 and its neighbour
    // is 86400 itself.
    QTest::addRow("late in the day, one float apart") << late << std::nextafter(late, 86400.0f);
    // At noon the step between floats is 1/256 s.
    QTest::addRow("noon, one float apart") << 43200.5f << std::nextafter(43200.5f, 86400.0f);
    QTest::addRow("a tenth of a second apart") << 3600.25f << 3600.35f;
    QTest::addRow("just after midnight, a millisecond apart") << 0.001f << 0.002f;
}

// Two presses whose times of day differ as floats draw different numbers.
void PlatformTest::desktopReseedTellsNearbyTimesApart()
{
    QFETCH(float, first);
    QFETCH(float, second);
    // Makes sure that the two times did not round to the same float, which would leave nothing to
    // tell apart.
    QVERIFY(first != second);
    platform::DesktopServices services;
    services.randomize(first);
    const float r = services.nextRandom();
    services.randomize(second);
    QVERIFY(services.nextRandom() != r);
    // Going back to the first time must bring back its number, so a draw after randomize depends
    // on the time given and not on what was drawn before.
    services.randomize(first);
    QCOMPARE(services.nextRandom(), r);
}

void PlatformTest::floorToInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("overflows");
    QTest::addColumn<int>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addRow("lowest draw") << 1.0 << false << 1;
    // The largest draw gives just under 16, so a range of 1 to 15 never yields 16.
    QTest::addRow("highest draw") << double(std::nextafter(1.0f, 0.0f)) * 15.0 + 1.0 << false << 15;
    // Cutting off the fraction would give 0 here; rounding down gives -1.
    QTest::addRow("negative fraction goes down") << -0.5 << false << -1;
    // The range applies after rounding down: 32767.99 still fits, while -32768.01 becomes -32769
    // and does not.
    QTest::addRow("top of the range") << 32767.99 << false << 32767;
    QTest::addRow("bottom of the range") << -32768.0 << false << -32768;
    QTest::addRow("just above") << 32768.0 << true << 0;
    QTest::addRow("just below") << -32768.01 << true << 0;
    // NaN and the infinities have no 16-bit value, so they must be refused like any number out of
    // range.
    QTest::addRow("NaN") << std::numeric_limits<double>::quiet_NaN() << true << 0;
    QTest::addRow("infinity") << inf << true << 0;
    QTest::addRow("minus infinity") << -inf << true << 0;
}

void PlatformTest::floorToInt16()
{
    QFETCH(double, value);
    QFETCH(bool, overflows);
    QFETCH(int, expected);
    try {
        const qint16 result = platform::floorToInt16(value);
        // Reached only if nothing was thrown. For rows that overflow, the expected column is not
        // used.
        QVERIFY2(!overflows, "expected an overflow");
        QCOMPARE(int(result), expected);
    } catch (const RuntimeError &error) {
        // An exception in a row that should succeed fails with the message of the error.
        QVERIFY2(overflows, qPrintable(error.message()));
        QCOMPARE(error.code(), RuntimeError::Overflow);
    }
}

void PlatformTest::floatingPointCheck_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<bool>("fails");
    QTest::addRow("ordinary division") << 1.0 << 4.0 << false;
    // 1.0 / 3.0 sets the inexact flag, as most divisions do, so that flag must not count as an
    // error.
    QTest::addRow("inexact is no fault") << 1.0 << 3.0 << false;
    QTest::addRow("division by zero") << 1.0 << 0.0 << true;
    // 0 / 0 raises the invalid flag and not the one for division by zero.
    QTest::addRow("invalid operation") << 0.0 << 0.0 << true;
    // The quotient would be 1e318, beyond the largest double of about 1.8e308.
    QTest::addRow("overflow") << 1e308 << 1e-10 << true;
}

void PlatformTest::floatingPointCheck()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(bool, fails);
    // The status flags stay set until cleared, so earlier arithmetic could otherwise be blamed on
    // this division.
    platform::clearFloatingPointStatus();
    // volatile forces the division to happen at run time, between the clearing and the check.
    // Worked out in advance, it would set no flag.
    volatile double a = left;
    volatile double b = right;
    volatile double quotient = a / b;
    Q_UNUSED(quotient);
    bool raised = false;
    try {
        platform::checkFloatingPoint();
    } catch (const RuntimeError &error) {
        // An error with another code leaves this false and so fails the rows that expect a fault.
        raised = error.code() == RuntimeError::FloatingPoint;
    }
    QCOMPARE(raised, fails);
    platform::clearFloatingPointStatus();
    platform::checkFloatingPoint(); // cleared: no fault left over
}

void PlatformTest::controlArrayHasOnlyItsIndexes()
{
    platform::Image one;
    platform::Image fifteen;
    const platform::ControlArray<platform::Image> images({{1, &one}, {15, &fifteen}});
    // Comparing addresses shows that item() hands out the control itself and not a copy.
    QCOMPARE(&images.item(1), &one);
    QCOMPARE(&images.item(15), &fifteen);
    // Below the first index, in the gap, just above the last, negative, and the largest 16-bit
    // index.
    for (qint16 missing : {qint16(0), qint16(2), qint16(16), qint16(-1), qint16(32767)}) {
        try {
            images.item(missing);
            // Reached when item() did not throw; QFAIL then leaves the test.
            QFAIL(qPrintable(QStringLiteral("item %1 exists").arg(missing)));
        } catch (const RuntimeError &error) {
            QCOMPARE(error.code(), RuntimeError::NoSuchItem);
        }
    }
}

void PlatformTest::settingACheckBoxRaisesClickBeforeReturning()
{
    platform::CheckBox box;
    QList<int> seen;
    bool insideSet = false;
    box.onClick([&] {
        // Fails if the callback comes later, for instance from the event loop, when the flag is
        // down again.
        QVERIFY(insideSet);
        // The value read inside the callback must already be the new one.
        seen.append(box.value());
    });
    insideSet = true;
    box.setValue(1);
    box.setValue(1); // no change, no Click
    box.setValue(0);
    insideSet = false;
    QCOMPARE(seen, (QList<int>{1, 0}));
}

void PlatformTest::userPressTogglesOnReleaseAndRaisesClickOnce_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<QList<QPoint>>("movesWhileDown");
    QTest::addColumn<bool>("acts");
    QTest::addRow("mouse") << false << QList<QPoint>{} << true;
    QTest::addRow("space bar") << true << QList<QPoint>{} << true;
    // The box is 100 wide in a window of 200, so (150, 20) is off the box but still in the window,
    // while (60, 30) is on it again.
    QTest::addRow("mouse moved off, released off it") << false << QList<QPoint>{{150, 20}} << false;
    QTest::addRow("mouse moved off and back, released on it") << false << QList<QPoint>{{150, 20}, {60, 30}} << true;
}

// Pressing the mouse button or the space bar does nothing yet; only its
// release over the button toggles it and raises Click.
void PlatformTest::userPressTogglesOnReleaseAndRaisesClickOnce()
{
    QFETCH(bool, byKeyboard);
    QFETCH(QList<QPoint>, movesWhileDown);
    QFETCH(bool, acts);
    QWidget window;
    window.resize(200, 40);
    auto *box = new platform::CheckBox(&window);
    box->setGeometry(0, 0, 100, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<int> seen;
    // Installed before the press, so that a Click raised too early is recorded as well.
    box->onClick([&] { seen.append(box->value()); });

    // Follows the pointer, so that the button is released where the last move ended.
    QPoint at(50, 20);
    if (byKeyboard) {
        // Key events go to the widget with the focus.
        box->setFocus();
        QTest::keyPress(box, Qt::Key_Space);
    } else {
        QTest::mousePress(box, Qt::LeftButton, {}, at);
    }
    QCOMPARE(seen, QList<int>{});
    QCOMPARE(box->value(), qint16(0));
    for (const QPoint &to : movesWhileDown) {
        at = to;
        QTest::mouseMove(box, at);
    }
    if (byKeyboard)
        QTest::keyRelease(box, Qt::Key_Space);
    else
        QTest::mouseRelease(box, Qt::LeftButton, {}, at);
    // The list shows the number of Clicks as well as the value: one entry of 1 if the press acts,
    // none otherwise.
    QCOMPARE(seen, acts ? QList<int>{1} : QList<int>{});
    QCOMPARE(box->value(), qint16(acts ? 1 : 0));
}

// Raised at 0, pressed at 1 and while the mouse button is held on it; after a
// press that sprang back, the same as a button never pressed.
void PlatformTest::checkBoxLooksPressedOnlyWhileHeldOrChecked()
{
    QWidget window;
    auto *box = new platform::CheckBox(&window);
    box->setGeometry(0, 0, 105, 49);
    box->setText(QStringLiteral("Проверь себя"));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus(); // as a press leaves it, so that the focus mark is alike in every look
    // Springs back as soon as it is checked. Setting 0 raises Click again from within this
    // callback, and the test for 1 ends that second call.
    box->onClick([box] {
        if (box->value() == 1)
            box->setValue(0);
    });

    const QImage fresh = box->grab().toImage();
    QTest::mousePress(box, Qt::LeftButton);
    const QImage held = box->grab().toImage();
    QTest::mouseRelease(box, Qt::LeftButton);
    QCOMPARE(box->value(), qint16(0));
    const QImage released = box->grab().toImage();
    // Without removing the callback, the value 1 set next would spring back at once and could not
    // be pictured.
    box->onClick({});
    box->setValue(1);
    const QImage checked = box->grab().toImage();

    QVERIFY2(checked != fresh, "value 1 looks the same as value 0");
    QVERIFY2(held == checked, "held down, the button does not look pressed");
    QVERIFY2(released == fresh, "sprung back to 0, the button does not look like a fresh one");
}

namespace {

// What the user finds in the input box when it opens.
struct OpenInputBox {
    // Lists and not single values below, so that a second visible label or field shows up as a
    // failure.
    QString title;
    QStringList labels;
    QStringList fields;
};

// Once the input box is open, notes what it shows, types `text` into its
// field and closes it with `close`: the Return or Escape key or the Cancel button.
void answerInputBox(const QString &text, const QString &close, OpenInputBox &seen)
{
    // The zero timer fires once the box runs its own event loop, while the caller is still blocked
    // in inputBox. The texts are copied into the lambda, but `seen` is a reference and must live
    // until the box has closed.
    QTimer::singleShot(0, [=, &seen] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A failed check inside the lambda leaves only the lambda; the test itself goes on.
        QVERIFY(dialog);
        seen.title = dialog->windowTitle();
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            if (label->isVisible())
                seen.labels.append(label->text());
        QLineEdit *edit = nullptr;
        for (QLineEdit *field : dialog->findChildren<QLineEdit *>()) {
            if (field->isVisible()) {
                seen.fields.append(field->text());
                edit = field;
            }
        }
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QAbstractButton *cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
        // Closes the box before reporting the failure; otherwise inputBox would never return and
        // the test would hang.
        if (!edit || !cancel) {
            dialog->reject();
            QFAIL("the input box has no field or no Cancel button");
        }
        typeText(edit, text);
        if (close == QLatin1String("Cancel"))
            QTest::mouseClick(cancel, Qt::LeftButton);
        else
            QTest::keyClick(edit, close == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Escape);
    });
}

} // namespace

void PlatformTest::inputBoxAsTheUserSeesIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("expected");
    QTest::addRow("name") << QStringLiteral("Анна") << QStringLiteral("Return") << QStringLiteral("Анна");
    QTest::addRow("blanks kept") << QStringLiteral("  Анна ") << QStringLiteral("Return") << QStringLiteral("  Анна ");
    // Return on an empty field gives the same empty text as a cancelled box, so the result does
    // not tell the two apart.
    QTest::addRow("nothing typed") << QString() << QStringLiteral("Return") << QString();
    QTest::addRow("Escape after typing") << QStringLiteral("Анна") << QStringLiteral("Escape") << QString();
    QTest::addRow("Escape at once") << QString() << QStringLiteral("Escape") << QString();
    QTest::addRow("Cancel after typing") << QStringLiteral("Анна") << QStringLiteral("Cancel") << QString();
}

// The real input box: the title and the prompt where the user reads them, an
// empty field, the typed text back, or the empty text when cancelled.
void PlatformTest::inputBoxAsTheUserSeesIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, close);
    QFETCH(QString, expected);
    platform::DesktopServices services;
    OpenInputBox seen;
    // Has to come before inputBox, which does not return until the queued answer has closed the
    // box.
    answerInputBox(typed, close, seen);
    const QString result = services.inputBox(QStringLiteral("Введите своё имя"), QStringLiteral("Имя"));
    QCOMPARE(seen.title, QStringLiteral("Имя"));
    // Comparing whole lists demands exactly one visible label and, below, exactly one field that
    // starts empty.
    QCOMPARE(seen.labels, QStringList{QStringLiteral("Введите своё имя")});
    QCOMPARE(seen.fields, QStringList{QString()});
    QCOMPARE(result, expected);
}

namespace {

// What a label of `size` shows of `caption`: every line of the whole text laid
// out, drawn from the top and clipped at the bottom.
QImage wholeCaptionDrawn(
    const QString &caption, QSize size, const QFont &font, const QPalette &palette, Qt::LayoutDirection direction)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(palette.color(QPalette::Window));
    QPainter painter(&image);
    painter.setPen(palette.color(QPalette::WindowText));
    QTextOption option(Qt::AlignHCenter);
    option.setTextDirection(direction);
    // Breaks between words where possible, and inside a word that is wider than the label.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(caption, font);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    // createLine returns an invalid line when the text is used up. The lines are stacked by their
    // own heights, and the image cuts off those below its edge.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(size.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    layout.draw(&painter, QPointF(0, 0));
    return image;
}

} // namespace

void PlatformTest::labelShowsTheFirstLinesOfItsWholeCaption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Opens most of the captions, so that the text under test comes after ordinary words.
    const QString verdict = QStringLiteral("Не верно! Учите историю России,и конечно не забывайте об информатике!!! ");
    QTest::addRow("short") << verdict + QStringLiteral("Анна !") << Qt::LeftToRight;
    QTest::addRow("one word of 32767 letters")
        << verdict + QString(32767, QChar(u'ж')) + QStringLiteral(" !") << Qt::LeftToRight;
    // Numbered words, so that a line shown from the wrong place in the text looks different.
    QString words;
    for (int i = 0; words.size() < 32767; ++i)
        words += QStringLiteral("слово%1 ").arg(i);
    QTest::addRow("32767 characters of words") << verdict + words + QStringLiteral(" !") << Qt::LeftToRight;
    QTest::addRow("right to left after the start")
        << verdict + QString(600, QChar(u'ж')) + QStringLiteral("שלום") + QString(3000, QChar(u'ש')) << Qt::LeftToRight;
    QTest::addRow("right to left at once")
        << QStringLiteral("שלום ") + verdict + QString(3000, QChar(u'ж')) << Qt::LeftToRight;
    QTest::addRow("digits and marks first")
        << QStringLiteral("123 !!! ") + QString(5000, QChar(u'9')) << Qt::LeftToRight;
    // A QChar holds one UTF-16 unit and the emoji needs two, so blanks are replaced by it: 3000
    // characters become 6000 units, and a cut counted in units may split a pair.
    QTest::addRow("surrogate pairs across the prefix")
        << verdict + QString(2000, QChar(u'ж')) + QString(3000, QChar(u' ')).replace(u' ', QStringLiteral("\U0001F600"))
        << Qt::LeftToRight;
    QTest::addRow("line breaks inside") << verdict + QStringLiteral("\n") + QString(5000, QChar(u'ж'))
                                        << Qt::LeftToRight;
    // Marks take their direction from what follows them, however far.
    QTest::addRow("marks across the prefix, right to left")
        << verdict + QString(600, QChar(u'!')) + words << Qt::RightToLeft;

    // Hundreds of characters that take little or no room, so that what follows
    // them still stands on the lines shown.
    const QString name = QStringLiteral("Анна !");
    const struct {
        const char *tag;
        QString run;
    } narrowRuns[] = {
        {"combining marks", QString(600, QChar(0x0301))},
        {"zero-width spaces", QString(600, QChar(0x200B))},
        {"word joiners", QString(600, QChar(0x2060))},
        {"soft hyphens", QString(600, QChar(0x00AD))},
        {"blanks", QString(600, QChar(u' '))},
        {"marks, zero-width spaces and blanks", QStringLiteral("\u0301\u200B ").repeated(300)},
        {"zero-width spaces past several prefixes", QString(5000, QChar(0x200B))},
    };
    // Three rows for each run: near the start, after the whole verdict, and between words with
    // much text to follow.
    for (const auto &[tag, run] : narrowRuns) {
        QTest::addRow("%s after a letter", tag) << QStringLiteral("Я") + run + verdict << Qt::LeftToRight;
        QTest::addRow("%s after the verdict", tag) << verdict + QStringLiteral("ж") + run + name << Qt::LeftToRight;
        QTest::addRow("%s between words", tag)
            << QStringLiteral("Не ") + run + QStringLiteral(" верно ") + words << Qt::LeftToRight;
    }
}

void PlatformTest::labelShowsTheFirstLinesOfItsWholeCaption()
{
    QFETCH(QString, caption);
    QFETCH(Qt::LayoutDirection, direction);
    platform::Label label;
    label.setLayoutDirection(direction);
    // Room for a few lines only, so that most of the long captions fall below the edge.
    label.resize(225, 41);
    label.setAlignment(platform::Alignment::Centre);
    // Fixed colours, so that text and background stay distinct whatever the desktop theme.
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::darkBlue);
    label.setPalette(palette);
    label.setCaption(caption);
    // The first drawing of glyphs at new offsets, as a stack of marks has, may
    // differ by a few pixels from later ones while the glyph cache fills; each
    // side is drawn once before the drawings compared.
    QImage shown(label.size(), QImage::Format_ARGB32_Premultiplied);
    label.render(&shown);
    wholeCaptionDrawn(caption, label.size(), label.font(), palette, direction);
    label.render(&shown);
    // An exact comparison of pixels; both images have the same size and format, without which they
    // could not be equal.
    QCOMPARE(shown, wholeCaptionDrawn(caption, label.size(), label.font(), palette, direction));
}

void PlatformTest::messageBoxIsPlainTextWithOneOkButton_data()
{
    QTest::addColumn<QString>("text");
    // A box that interpreted markup would show bold text and a plain ampersand; the text must come
    // back unchanged.
    QTest::addRow("markup stays text") << QStringLiteral("Здравствуйте <b>Анна</b> &amp; !");
    // Blanks go in at positions 6 and 600 in place of letters, which gives words of 6, 593 and
    // 39399 letters.
    QTest::addRow("a name of 40000 letters and blanks") << QStringLiteral("Здравствуйте ")
            + QString(40000, QChar(u'ж')).replace(6, 1, QChar(u' ')).replace(600, 1, QChar(u' '));
    QTest::addRow("one unbroken word of 40000 letters") << QString(40000, QChar(u'ж'));
}

// However long the text, all of it is in the box and the box with its OK
// button fits on the screen.
void PlatformTest::messageBoxIsPlainTextWithOneOkButton()
{
    QFETCH(QString, text);
    platform::MessageBox box(text);
    QCOMPARE(box.windowTitle(), QStringLiteral("Тавролин"));
    QCOMPARE(box.text(), text);
    const QList<QAbstractButton *> buttons = box.findChildren<QAbstractButton *>();
    // Counts any kind of button inside the box, so a close or details button would show up as
    // well.
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first(), box.okButton());
    QVERIFY(box.okButton()->isDefault());
    QVERIFY(box.findChildren<QLabel *>().isEmpty()); // no icon
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The available area leaves out task bars and docks, which would cover part of the box.
    const QRect screen = box.screen()->availableGeometry();
    QVERIFY(box.width() <= screen.width() && box.height() <= screen.height());
    // The key goes to the box and not to the button, so it is accepted only because OK is the
    // default.
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
