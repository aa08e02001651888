// SPDX-License-Identifier: GPL-3.0-or-later
// The layer over Qt: numbers, arithmetic checks, controls and the real dialogs.
#include "platform/arithmetic.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/services.h"
#include "typing.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <cmath>
#include <limits>

using platform::RuntimeError;

class PlatformTest : public QObject
{
    Q_OBJECT
private slots:
    void randomStaysBelowOne_data();
    void randomStaysBelowOne();
    void sameSeedRepeatsTheSequence();
    void floorToInt16_data();
    void floorToInt16();
    void floatingPointCheck_data();
    void floatingPointCheck();
    void controlArrayHasOnlyItsIndexes();
    void settingACheckBoxRaisesClickBeforeReturning();
    void userPressTogglesAndRaisesClickOnce_data();
    void userPressTogglesAndRaisesClickOnce();
    void inputBoxReturnsTypedTextOrEmptyOnCancel_data();
    void inputBoxReturnsTypedTextOrEmptyOnCancel();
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
    QTest::addRow("only the bits below the top 24") << 0xFFu << 0.0f;
    QTest::addRow("half") << 0x80000000u << 0.5f;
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
    first.reseed(43210.125f);
    second.reseed(43210.125f);
    for (int i = 0; i < 1000; ++i) {
        const float r = first.next();
        QCOMPARE(second.next(), r);
        QVERIFY(r >= 0.0f && r < 1.0f);
    }
    second.reseed(43210.25f);
    first.reseed(43210.125f);
    QVERIFY(first.next() != second.next());
}

void PlatformTest::floorToInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("overflows");
    QTest::addColumn<int>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addRow("lowest draw") << 1.0 << false << 1;
    QTest::addRow("highest draw") << double(std::nextafter(1.0f, 0.0f)) * 15.0 + 1.0 << false << 15;
    QTest::addRow("negative fraction goes down") << -0.5 << false << -1;
    QTest::addRow("top of the range") << 32767.99 << false << 32767;
    QTest::addRow("bottom of the range") << -32768.0 << false << -32768;
    QTest::addRow("just above") << 32768.0 << true << 0;
    QTest::addRow("just below") << -32768.01 << true << 0;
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
        QVERIFY2(!overflows, "expected an overflow");
        QCOMPARE(int(result), expected);
    } catch (const RuntimeError &error) {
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
    QTest::addRow("inexact is no fault") << 1.0 << 3.0 << false;
    QTest::addRow("division by zero") << 1.0 << 0.0 << true;
    QTest::addRow("invalid operation") << 0.0 << 0.0 << true;
    QTest::addRow("overflow") << 1e308 << 1e-10 << true;
}

void PlatformTest::floatingPointCheck()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(bool, fails);
    platform::clearFloatingPointStatus();
    volatile double a = left;
    volatile double b = right;
    volatile double quotient = a / b;
    Q_UNUSED(quotient);
    bool raised = false;
    try {
        platform::checkFloatingPoint();
    } catch (const RuntimeError &error) {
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
    QCOMPARE(&images.item(1), &one);
    QCOMPARE(&images.item(15), &fifteen);
    for (qint16 missing : {qint16(0), qint16(2), qint16(16), qint16(-1), qint16(32767)}) {
        try {
            images.item(missing);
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
        QVERIFY(insideSet);
        seen.append(box.value());
    });
    insideSet = true;
    box.setValue(1);
    box.setValue(1); // no change, no Click
    box.setValue(0);
    insideSet = false;
    QCOMPARE(seen, (QList<int>{1, 0}));
}

void PlatformTest::userPressTogglesAndRaisesClickOnce_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addRow("mouse") << false;
    QTest::addRow("space bar") << true;
}

void PlatformTest::userPressTogglesAndRaisesClickOnce()
{
    QFETCH(bool, byKeyboard);
    QWidget window;
    auto *box = new platform::CheckBox(&window);
    box->setGeometry(0, 0, 100, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<int> seen;
    box->onClick([&] { seen.append(box->value()); });
    if (byKeyboard) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
    } else {
        QTest::mouseClick(box, Qt::LeftButton);
    }
    QCOMPARE(seen, QList<int>{1});
    QCOMPARE(box->value(), qint16(1));
}

namespace {

// Acts on the input box once it is open: types `text`, then accepts or cancels.
void answerInputBox(const QString &text, bool accept)
{
    QTimer::singleShot(0, [=] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *edit = dialog->findChild<QLineEdit *>();
        QVERIFY(edit);
        QVERIFY(edit->text().isEmpty());
        typeText(edit, text);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

} // namespace

void PlatformTest::inputBoxReturnsTypedTextOrEmptyOnCancel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("expected");
    QTest::addRow("name") << QStringLiteral("Анна") << true << QStringLiteral("Анна");
    QTest::addRow("blanks kept") << QStringLiteral("  Анна ") << true << QStringLiteral("  Анна ");
    QTest::addRow("nothing typed") << QString() << true << QString();
    QTest::addRow("cancelled after typing") << QStringLiteral("Анна") << false << QString();
}

void PlatformTest::inputBoxReturnsTypedTextOrEmptyOnCancel()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, expected);
    platform::DesktopServices services;
    answerInputBox(typed, accept);
    const QString result = services.inputBox(QStringLiteral("Введите своё имя"), QStringLiteral("Имя"));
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
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(caption, font);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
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
    const QString verdict = QStringLiteral("Не верно! Учите историю России,и конечно не забывайте об информатике!!! ");
    QTest::addRow("short") << verdict + QStringLiteral("Анна !") << Qt::LeftToRight;
    QTest::addRow("one word of 32767 letters")
        << verdict + QString(32767, QChar(u'ж')) + QStringLiteral(" !") << Qt::LeftToRight;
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
    QTest::addRow("surrogate pairs across the prefix")
        << verdict + QString(2000, QChar(u'ж')) + QString(3000, QChar(u' ')).replace(u' ', QStringLiteral("\U0001F600"))
        << Qt::LeftToRight;
    QTest::addRow("line breaks inside") << verdict + QStringLiteral("\n") + QString(5000, QChar(u'ж'))
                                        << Qt::LeftToRight;
    // Marks take their direction from what follows them, however far.
    QTest::addRow("marks across the prefix, right to left")
        << verdict + QString(600, QChar(u'!')) + words << Qt::RightToLeft;
}

void PlatformTest::labelShowsTheFirstLinesOfItsWholeCaption()
{
    QFETCH(QString, caption);
    QFETCH(Qt::LayoutDirection, direction);
    platform::Label label;
    label.setLayoutDirection(direction);
    label.resize(225, 41);
    label.setAlignment(platform::Alignment::Centre);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::darkBlue);
    label.setPalette(palette);
    label.setCaption(caption);
    QImage shown(label.size(), QImage::Format_ARGB32_Premultiplied);
    label.render(&shown);
    QCOMPARE(shown, wholeCaptionDrawn(caption, label.size(), label.font(), palette, direction));
}

void PlatformTest::messageBoxIsPlainTextWithOneOkButton_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("markup stays text") << QStringLiteral("Здравствуйте <b>Анна</b> &amp; !");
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
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first(), box.okButton());
    QVERIFY(box.okButton()->isDefault());
    QVERIFY(box.findChildren<QLabel *>().isEmpty()); // no icon
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRect screen = box.screen()->availableGeometry();
    QVERIFY(box.width() <= screen.width() && box.height() <= screen.height());
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
