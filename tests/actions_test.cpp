// SPDX-License-Identifier: GPL-3.0-or-later
// The three buttons: the portrait draw, the answer check with its verdict
// line, and the name entry with its greeting.
#include "expected_texts.h"
#include "quiz_fixture.h"
#include "quiz_window/answer_key.h"
#include "typing.h"

#include <QSet>

#include <cmath>

namespace {

// Portrait n as the build made it, decoded from its file.
QImage builtPortrait(int n)
{
    // The number is padded to two digits with zeros, so portrait 3 is read from portrait03.jpg. A
    // file that cannot be loaded gives a null image, which the caller has to test for before
    // comparing.
    return QImage(QStringLiteral(PICTURES_DIR "/portrait%1.jpg").arg(n, 2, 10, QLatin1Char('0')));
}

// Where two pictures of one size differ most, compared in cells of 8 x 8
// pixels by their mean colour; empty when no channel of a cell is off by
// more than `tolerance`.
QString cellsDiffering(const QImage &seen, const QImage &expected, int tolerance)
{
    constexpr int cell = 8;
    // Both pictures go to one format so that pixel() reads them alike and alpha plays no part. The
    // loops run over the size of `a` and read `b` at the same coordinates, so `expected` must be
    // at least as large as `seen`.
    const QImage a = seen.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    QPoint where;
    for (int top = 0; top < a.height(); top += cell) {
        for (int left = 0; left < a.width(); left += cell) {
            // Clipping to the picture keeps the last column and row of cells inside it. With a
            // width of 241 the cells start at 0, 8, ... 240, and the last one is a single pixel
            // wide.
            const QRect box = QRect(left, top, cell, cell) & a.rect();
            int sums[2][3] = {};
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QRgb pa = a.pixel(x, y);
                    const QRgb pb = b.pixel(x, y);
                    sums[0][0] += qRed(pa), sums[0][1] += qGreen(pa), sums[0][2] += qBlue(pa);
                    sums[1][0] += qRed(pb), sums[1][1] += qGreen(pb), sums[1][2] += qBlue(pb);
                }
            }
            const int pixels = box.width() * box.height();
            for (int c = 0; c < 3; ++c) {
                // The difference of the two sums over the cell's real pixel count is the
                // difference of the means, cut to a whole number. In a full cell of 64 pixels a
                // gap of 831 gives 12 and one of 832 gives 13. Deviations of opposite sign inside
                // a cell cancel out, so fine scaling noise counts for little while a shifted
                // picture still shows.
                const int off = std::abs(sums[0][c] - sums[1][c]) / pixels;
                // The strict comparison keeps the first of several equally bad cells, going row by
                // row from the top.
                if (off > worst) {
                    worst = off;
                    where = box.topLeft();
                }
            }
        }
    }
    if (worst <= tolerance)
        return {};
    return QStringLiteral("the cell at %1,%2 is off by %3").arg(where.x()).arg(where.y()).arg(worst);
}

} // namespace

// QtTest runs the private slots one after another, and a slot ending in _data supplies the rows
// for the slot of the same name. The tests that need a window build their own QuizFixture, so no
// name, portrait or verdict carries over from one test or row to the next.
class ActionsTest : public QObject
{
    Q_OBJECT
private slots:
    void fixedTextsHaveTheirLengths();
    void answerKeyRowsAreSurnames();
    void drawGivesThePortraitOfItsNumber_data();
    void drawGivesThePortraitOfItsNumber();
    void onePressDrawsTwiceAndTheSecondStays();
    void drawEmptiesTheBoxesAndKeepsTheVerdict();
    void drawIsUniformOverTheDay();
    void verdict_data();
    void verdict();
    void pressingCheckAgainJudgesTheSameRow();
    void typedAnswerReachesTheCheck();
    void clickWithButtonUpStillActs();
    void clickAtAnyValueButOne_data();
    void clickAtAnyValueButOne();
    void nameEntry_data();
    void nameEntry();
    void nameEntryAsksOnceWithTheButtonUp();
    void nameEntryLeavesTheVerdictOnShow();
    void clickWithButtonUpAsksNothing();
};

void ActionsTest::fixedTextsHaveTheirLengths()
{
    // The sizes count UTF-16 units, one for each Cyrillic letter. They pin the expected texts
    // themselves, so that a blank lost from the run of three in rightText, for example, is noticed
    // here and not taken for an error of the window.
    QCOMPARE(expected::rightText.size(), 50);
    QCOMPARE(expected::wrongText.size(), 72);
    QCOMPARE(expected::greetingTail.size(), 89 + 8 + 2);
}

// Each row one Cyrillic word with a capital first letter, of its length;
// only row 11 has "ё"; no two rows alike.
void ActionsTest::answerKeyRowsAreSurnames()
{
    const int lengths[] = {6, 7, 6, 9, 8, 8, 8, 6, 8, 8, 8, 9, 7, 9, 7};
    QSet<QString> rows;
    for (qint16 n = 1; n <= answerKeyRows; ++n) {
        const QString row = answerKey(n).toString();
        // Row n has its length at index n - 1. A failed QCOMPARE leaves the function, so an empty
        // row ends here and front() below is not called on it.
        QCOMPARE(row.size(), lengths[n - 1]);
        QVERIFY2(row.front() >= u'А' && row.front() <= u'Я', qPrintable(row));
        for (qsizetype i = 1; i < row.size(); ++i) {
            const QChar c = row[i];
            // "ё" is U+0451 and lies outside the run from "а" to "я" (U+0430 to U+044F), so the
            // range test alone would reject it; the second clause admits it in row 11.
            QVERIFY2((c >= u'а' && c <= u'я') || (n == 11 && c == u'ё'), qPrintable(row));
        }
        // The letter test above would also let a plain "е" through in row 11, so the exact count
        // is needed to insist on the "ё".
        QCOMPARE(row.count(u'ё'), n == 11 ? 1 : 0);
        rows.insert(row);
    }
    // A set drops duplicates, so two equal rows would leave fewer than 15. A loop that ran over
    // fewer rows would fail here as well.
    QCOMPARE(rows.size(), 15);
}

void ActionsTest::drawGivesThePortraitOfItsNumber_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("portrait");
    // These rows sit at the ends of the range and at borders between portraits, where rounding
    // would show. With floor(r * 15 + 1), as computed in drawIsUniformOverTheDay, 0 gives 1, and
    // the largest float below 1 gives about 15.999999 and so 15, not 16. The loop then adds a
    // value well inside the range of each portrait.
    QTest::addRow("r = 0") << 0.0f << 1;
    QTest::addRow("largest float below 1") << std::nextafter(1.0f, 0.0f) << 15;
    QTest::addRow("just below 1/15") << std::nextafter(1.0f / 15.0f, 0.0f) << 1;
    QTest::addRow("14/15") << 14.0f / 15.0f << 15;
    for (int n = 1; n <= 15; ++n)
        QTest::addRow("middle of portrait %d", n) << randomForPortrait(n) << n;
}

void ActionsTest::drawGivesThePortraitOfItsNumber()
{
    QFETCH(float, r);
    QFETCH(int, portrait);
    QuizFixture quiz;
    // One press takes two random numbers and the second decides, as
    // onePressDrawsTwiceAndTheSecondStays checks. Giving the same number twice makes the outcome
    // independent of that.
    quiz.services.randoms = {r, r};
    QuizFixture::press(quiz.window.Check1());
    QCOMPARE(int(quiz.window.state().intPortrait), portrait);
    QVERIFY(quiz.showsPortrait(portrait));
    // The drawn portrait appears in the frame imgRnd; the element of the set that holds it must
    // stay hidden.
    QVERIFY(!quiz.window.img().item(qint16(portrait)).isVisible());
    QVERIFY(quiz.services.errors.isEmpty());

    // The frame shows the built picture whole, stretched to the frame each way
    // by itself: its corners on the frame's corners, neither cropped nor barred.
    const QRect frame = quiz.window.imgRnd().geometry();
    const QImage built = builtPortrait(portrait);
    QVERIFY(!built.isNull());
    // The grab is taken from the window, so it holds whatever is really painted in that rectangle,
    // including anything lying over the frame.
    const QImage shown = quiz.window.grab(frame).toImage();
    const QImage expected = built.scaled(frame.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The tolerance of 12 leaves room for two different ways of scaling the same picture. Cropping
    // or bars would move the content and push whole cells beyond it.
    const QString differing = cellsDiffering(shown, expected, 12);
    QVERIFY2(differing.isEmpty(), qPrintable(differing));
}

void ActionsTest::onePressDrawsTwiceAndTheSecondStays()
{
    QuizFixture quiz;
    // 3600.25 has an exact float value, so the seeds can be compared for equality below. Two equal
    // seeds show that both draws of the press reseed from the clock.
    quiz.services.time = 3600.25f;
    // Two different portraits tell the draws apart: ending on 9 and not on 4 shows that the later
    // draw wins.
    quiz.services.randoms = {randomForPortrait(4), randomForPortrait(9)};
    QuizFixture::press(quiz.window.Check1());
    QCOMPARE(quiz.services.seeds, (QList<float>{3600.25f, 3600.25f}));
    QCOMPARE(quiz.services.randomCalls, 2);
    QCOMPARE(quiz.window.state().intPortrait, qint16(9));
    QVERIFY(quiz.showsPortrait(9));
    QCOMPARE(quiz.window.Check1().value(), qint16(0));
}

void ActionsTest::drawEmptiesTheBoxesAndKeepsTheVerdict()
{
    QuizFixture quiz;
    quiz.giveName(QStringLiteral("Анна"));
    quiz.draw(2);
    quiz.check(QStringLiteral("Гагарин"));
    QCOMPARE(quiz.window.lblRezult().caption(), expected::rightText + QStringLiteral("Анна !"));

    quiz.draw(2); // the same portrait again: the boxes are emptied all the same
    QVERIFY(quiz.window.txtOtv().text().isEmpty());
    QVERIFY(quiz.window.lblRezult().caption().isEmpty());
    const frm2::State state = quiz.window.state();
    // Only what is on show has been cleared. The state still holds the last answer, the name and
    // the verdict, with -1 standing for right and 0 for wrong.
    QCOMPARE(state.strAnswer, QStringLiteral("Гагарин"));
    QCOMPARE(state.strUserName, QStringLiteral("Анна"));
    QCOMPARE(state.blnCorrect, qint16(-1));

    quiz.draw(3); // the next check compares with the new portrait's row
    // "Гагарин" is row 2, so the answer that was right before the new draw is wrong for portrait
    // 3.
    quiz.check(QStringLiteral("Гагарин"));
    QCOMPARE(quiz.window.state().blnCorrect, qint16(0));
}

// Presses spread over a day, reseeded from the clock as the draw does:
// every portrait comes up about as often as any other.
void ActionsTest::drawIsUniformOverTheDay()
{
    platform::RandomGenerator generator;
    // Sixteen counters let the portrait number serve as the index; slot 0 must stay empty. The
    // generator has to stay below 1, since 1.0 would give index 16, one past the end.
    QList<int> counts(16, 0);
    const int presses = 30000;
    for (int i = 0; i < presses; ++i) {
        // Steps of 2.88 seconds take 30000 presses across the 86400 seconds of a day, and the
        // second term varies the fraction by up to 0.999 seconds. Reseeding before each number
        // means that the first value after a seed is what gets tested, as in a real draw.
        generator.reseed(float(i) * 2.88f + 0.001f * float(i % 1000));
        const double x = double(generator.next()) * 15.0 + 1.0;
        ++counts[int(std::floor(x))];
    }
    QCOMPARE(counts[0], 0);
    // This is 2000 presses for each portrait. A count that is off by 60 adds 60 * 60 / 2000 = 1.8
    // to the sum.
    const double expected = presses / 15.0;
    double chiSquare = 0;
    for (int n = 1; n <= 15; ++n)
        chiSquare += (counts[n] - expected) * (counts[n] - expected) / expected;
    // 14 degrees of freedom: above 36 happens by chance once in a thousand runs.
    QVERIFY2(chiSquare < 36.1, qPrintable(QStringLiteral("chi-square %1").arg(chiSquare)));
}

void ActionsTest::verdict_data()
{
    QTest::addColumn<int>("portrait"); // 0: no draw before the check
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("right");

    for (int n = 1; n <= 15; ++n)
        QTest::addRow("row %d exactly", n) << n << expected::surnames[n - 1] << QString() << true;
    // Without a draw the portrait number is still 0, which has no row, so even a correct surname
    // must be judged wrong.
    QTest::addRow("before any draw, a key row") << 0 << expected::surnames[0] << QString() << false;
    QTest::addRow("empty answer") << 5 << QString() << QString() << false;
    // From here on the rows show that the comparison is exact: blanks are not trimmed, case is not
    // folded, and letters that merely look alike do not match. The decomposed "ё" is "е" followed
    // by U+0308, which reads the same on screen but is a different string.
    QTest::addRow("blank before") << 1 << QStringLiteral(" Пушкин") << QString() << false;
    QTest::addRow("blank after") << 1 << QStringLiteral("Пушкин ") << QString() << false;
    QTest::addRow("lower case") << 1 << QStringLiteral("пушкин") << QString() << false;
    QTest::addRow("capitals") << 1 << QStringLiteral("ПУШКИН") << QString() << false;
    QTest::addRow("е for ё") << 11 << QStringLiteral("Горбачев") << QString() << false;
    QTest::addRow("decomposed ё") << 11 << QStringLiteral("Горбаче\u0308в") << QString() << false;
    QTest::addRow("Latin look-alikes") << 8 << QStringLiteral("Cтaлин") << QString() << false;
    QTest::addRow("another row") << 8 << expected::surnames[6] << QString() << false;
    QTest::addRow("with a name") << 13 << expected::surnames[12] << QStringLiteral("Пётр") << true;
    QTest::addRow("name with blanks kept") << 13 << expected::surnames[12] << QStringLiteral("  Пётр  ") << true;
    QTest::addRow("wrong, with a name") << 13 << QStringLiteral("Суворов") << QStringLiteral("Пётр") << false;
    QTest::addRow("markup in the name stays text") << 3 << expected::surnames[2] << QStringLiteral("<b>Я</b>") << true;
}

void ActionsTest::verdict()
{
    QFETCH(int, portrait);
    QFETCH(QString, answer);
    QFETCH(QString, name);
    QFETCH(bool, right);
    QuizFixture quiz;
    // With no name in the row the input box is not opened at all, so those rows cover a user who
    // skipped the name entry. An entry that returns an empty name is covered by nameEntry.
    if (!name.isEmpty())
        quiz.giveName(name);
    if (portrait > 0)
        quiz.draw(portrait);
    quiz.check(answer);

    // The fixed texts end in a blank and the tail begins with one, so without a name two blanks
    // stand before the exclamation mark.
    const QString line = (right ? expected::rightText : expected::wrongText) + name + QStringLiteral(" !");
    QCOMPARE(quiz.window.lblRezult().caption(), line);
    const frm2::State state = quiz.window.state();
    QCOMPARE(state.strAnswer, answer);
    QCOMPARE(state.blnCorrect, qint16(right ? -1 : 0));
    QCOMPARE(state.intPortrait, qint16(portrait));
    QCOMPARE(quiz.window.txtOtv().text(), answer); // the check leaves the answer alone
}

// Without a new draw, the same text gives the same line again, and an edited
// text a fresh verdict against the same row.
void ActionsTest::pressingCheckAgainJudgesTheSameRow()
{
    QuizFixture quiz;
    quiz.draw(6);
    quiz.window.txtOtv().setText(QStringLiteral("Ахматова"));
    QuizFixture::press(quiz.window.Check2());
    QCOMPARE(quiz.window.lblRezult().caption(), expected::rightText + QStringLiteral(" !"));
    QuizFixture::press(quiz.window.Check2());
    QCOMPARE(quiz.window.lblRezult().caption(), expected::rightText + QStringLiteral(" !"));
    // The text is now one letter short of the right surname, so a comparison that accepted a
    // prefix would be caught.
    quiz.window.txtOtv().setText(QStringLiteral("Ахматов"));
    QuizFixture::press(quiz.window.Check2());
    QCOMPARE(quiz.window.lblRezult().caption(), expected::wrongText + QStringLiteral(" !"));
    QCOMPARE(quiz.window.state().intPortrait, qint16(6));
    QCOMPARE(quiz.window.Check2().value(), qint16(0));
}

void ActionsTest::typedAnswerReachesTheCheck()
{
    QuizFixture quiz;
    quiz.draw(14);
    // The answer arrives by way of a click and typing here, not by setText, so the path from the
    // keyboard to the check is covered too.
    QTest::mouseClick(&quiz.window.txtOtv(), Qt::LeftButton);
    typeText(&quiz.window.txtOtv(), QStringLiteral("Менделеев"));
    QuizFixture::press(quiz.window.Check2());
    QCOMPARE(quiz.window.lblRezult().caption(), expected::rightText + QStringLiteral(" !"));
}

// A Click raised while the button reads 0 still performs the whole action.
void ActionsTest::clickWithButtonUpStillActs()
{
    QuizFixture quiz;
    quiz.services.randoms = {randomForPortrait(10), randomForPortrait(10)};
    quiz.window.Check1().setValue(1); // raises Click at 1: reset, inner and outer run
    QCOMPARE(quiz.window.state().intPortrait, qint16(10));
    QCOMPARE(quiz.services.randomCalls, 2);
    QCOMPARE(quiz.window.Check1().value(), qint16(0));

    quiz.window.txtOtv().setText(QStringLiteral("Врангель"));
    quiz.window.Check2().setValue(1);
    QCOMPARE(quiz.window.lblRezult().caption(), expected::rightText + QStringLiteral(" !"));
}

void ActionsTest::clickAtAnyValueButOne_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("acts");
    QTest::addRow("Check1") << QStringLiteral("Check1") << true;
    QTest::addRow("Check2") << QStringLiteral("Check2") << true;
    QTest::addRow("Check3") << QStringLiteral("Check3") << false;
}

// A Click raised while the box reads 2, and then 0, skips the reset: Check1
// and Check2 still perform their action each time, Check3 does nothing.
void ActionsTest::clickAtAnyValueButOne()
{
    QFETCH(QString, button);
    QFETCH(bool, acts);
    QuizFixture quiz;
    platform::CheckBox &box = quiz.window.control<platform::CheckBox>(button);
    // A draw empties the verdict line, a check writes it, a name entry asks.
    const QString untouched = QStringLiteral("—");
    // The dash differs from an emptied line and from both verdicts, so a changed caption proves
    // that a draw or a check ran. A name entry leaves the caption alone and is seen by its input
    // box.
    const auto acted
        = [&] { return quiz.window.lblRezult().caption() != untouched || !quiz.services.inputBoxes.isEmpty(); };
    // The order matters: the box starts at 0, and setting a value it already has raises no Click,
    // so 2 must come first for the 0 to count as a change.
    for (const qint16 value : {qint16(2), qint16(0)}) {
        quiz.window.lblRezult().setCaption(untouched);
        box.setValue(value);
        QVERIFY2(acted() == acts, qPrintable(QStringLiteral("Click at %1").arg(value)));
        QCOMPARE(box.value(), value);
    }
    // Two numbers for two Clicks means one draw each: without the reset there is no nested Click
    // to draw a second time.
    QCOMPARE(quiz.services.randomCalls, button == QLatin1String("Check1") ? 2 : 0);
}

void ActionsTest::nameEntry_data()
{
    QTest::addColumn<QStringList>("answers"); // what the input box returns, press by press
    QTest::addColumn<QString>("greeting");
    QTest::addColumn<QString>("verdictName");
    QTest::addRow("a name") << QStringList{QStringLiteral("Анна")}
                            << QStringLiteral("Здравствуйте Анна") + expected::greetingTail << QStringLiteral("Анна");
    // Cancel and an empty entry both reach the program as an empty string, so one row stands for
    // both. The greeting then has two blanks in a row, its own and the one that begins
    // greetingTail.
    QTest::addRow("cancel or empty") << QStringList{QString()}
                                     << QStringLiteral("Здравствуйте ") + expected::greetingTail << QString();
    QTest::addRow("blanks kept as typed")
        << QStringList{QStringLiteral(" Анна ")} << QStringLiteral("Здравствуйте  Анна ") + expected::greetingTail
        << QStringLiteral(" Анна ");
    QTest::addRow("second entry replaces the first")
        << QStringList{QStringLiteral("Анна"), QStringLiteral("Борис")}
        << QStringLiteral("Здравствуйте Борис") + expected::greetingTail << QStringLiteral("Борис");
    QTest::addRow("cancel after a name empties it")
        << QStringList{QStringLiteral("Анна"), QString()} << QStringLiteral("Здравствуйте ") + expected::greetingTail
        << QString();
}

void ActionsTest::nameEntry()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, greeting);
    QFETCH(QString, verdictName);
    QuizFixture quiz;
    for (const QString &answer : answers)
        quiz.giveName(answer);
    // Only the last greeting counts when there are several entries. The draw and check that follow
    // show that the same name also reaches the verdict line.
    QCOMPARE(quiz.services.messageBoxes.last(), greeting);
    QCOMPARE(quiz.window.state().strUserName, verdictName);
    quiz.draw(1);
    quiz.check(QStringLiteral("Пушкин"));
    QCOMPARE(quiz.window.lblRezult().caption(), expected::rightText + verdictName + QStringLiteral(" !"));
}

void ActionsTest::nameEntryAsksOnceWithTheButtonUp()
{
    QuizFixture quiz;
    // The -1 is a value the button is not expected to have, so the comparison with 0 below also
    // fails if the hook did not run. A 0 read inside the hook shows that the button is already up
    // while the question is open.
    qint16 valueWhileAsking = -1;
    quiz.services.whileInputBoxOpen = [&] { valueWhileAsking = quiz.window.Check3().value(); };
    quiz.giveName(QStringLiteral("Анна"));
    // A press raises Click twice, once nested in the reset, so a single question shows that one of
    // the two returned without asking.
    QCOMPARE(quiz.services.inputBoxes.size(), 1);
    QCOMPARE(quiz.services.inputBoxes.first(), qMakePair(QStringLiteral("Введите своё имя"), QStringLiteral("Имя")));
    QCOMPARE(quiz.services.messageBoxes.size(), 1);
    QCOMPARE(valueWhileAsking, qint16(0));
    QCOMPARE(quiz.window.Check3().value(), qint16(0));
}

void ActionsTest::nameEntryLeavesTheVerdictOnShow()
{
    QuizFixture quiz;
    quiz.giveName(QStringLiteral("Анна"));
    quiz.draw(12);
    quiz.check(QStringLiteral("Пожарский"));
    quiz.giveName(QStringLiteral("Борис"));
    // The line keeps the name it was written with. The new name shows up at the next check, which
    // judges the same answer against the same portrait.
    QCOMPARE(quiz.window.lblRezult().caption(), expected::rightText + QStringLiteral("Анна !"));
    QCOMPARE(quiz.window.txtOtv().text(), QStringLiteral("Пожарский"));
    QCOMPARE(quiz.window.state().intPortrait, qint16(12));
    QVERIFY(quiz.showsPortrait(12));
    QuizFixture::press(quiz.window.Check2());
    QCOMPARE(quiz.window.lblRezult().caption(), expected::rightText + QStringLiteral("Борис !"));
}

void ActionsTest::clickWithButtonUpAsksNothing()
{
    QuizFixture quiz;
    quiz.window.Check3().setValue(1); // Click at 1: the reset's nested Click at 0 returns at once
    QCOMPARE(quiz.services.inputBoxes.size(), 1);
    quiz.window.Check3().setValue(0); // already 0: no Click at all
    QCOMPARE(quiz.services.inputBoxes.size(), 1);
}

// The macro supplies main() with a QApplication, which the widgets need. The .moc file is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ActionsTest)
#include "actions_test.moc"
