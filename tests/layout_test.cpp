// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz window as it opens: every control in its place with its colours,
// font, texts and settings, stacked and tabbed as the layout stores them.
// The tables give the layout's own numbers: twips and 0x00BBGGRR colours.
#include "expected_texts.h"
#include "pictures/icon_reader.h"
#include "quiz_window/frm2.h"
#include "scripted_services.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// There are 1440 twips to the inch, and 1440 / 96 = 15.
constexpr int twipsPerPixel = 15; // at 96 dots per inch

QRect pixels(const QRect &twips)
{
    // Position and size are divided separately. The stored numbers in this test are multiples of
    // 15, so nothing is rounded: Check1's 1320, 240, 2295, 735 become 88, 16, 153, 49.
    return QRect(twips.x() / twipsPerPixel, twips.y() / twipsPerPixel, twips.width() / twipsPerPixel,
        twips.height() / twipsPerPixel);
}

// A stored 0x00BBGGRR colour; 0x800000nn is system colour nn of the desktop.
QColor colour(quint32 stored)
{
    // Red is the lowest byte, the reverse of the usual RGB order: 0x000080FF is red 255, green
    // 128, blue 0.
    if (!(stored & 0x80000000u))
        return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
    // The palette is read at the time of the call. The test tables therefore carry the raw stored
    // numbers, and the conversion is done where the values are compared.
    const QPalette palette = QApplication::palette();
    switch (stored & 0xFF) {
    case 5: // window background
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::Text);
    case 14: // text of selected items
        return palette.color(QPalette::HighlightedText);
    }
    // A system colour that is not listed gives an invalid QColor, which does not equal a colour
    // that a widget or pixel reports. A new table entry with another number needs a case above.
    return {};
}

// Stands for the back colour of a transparent label, which nothing paints.
constexpr quint32 notPainted = 0xFFFFFFFF;

// A stored font as it should be drawn: its stand-in where the system lacks
// it, sized from points at 96 dots per inch.
QString fontText(const QString &family, double points, int weight)
{
    // The family is the one fontOf settles on, while size and weight are those asked for. At 96
    // dots per inch 8.25 points make 11 pixels and 9.75 points make 13.
    const QFont standIn = platform::fontOf({family, points, weight});
    return QStringLiteral("%1, %2 px, weight %3").arg(standIn.family()).arg(qRound(points * 96.0 / 72.0)).arg(weight);
}

// The font a widget is really drawn in, not merely the one it asks for; the
// foundry that tells apart copies of one family ("C059 [UKWN]") is dropped.
QString fontText(const QWidget *widget)
{
    // QFontInfo describes the font that was matched, where widget->font() would just repeat the
    // request. The text has the same form as in the other overload, so the two can be compared as
    // strings.
    const QFontInfo info(widget->font());
    const QString family = info.family().section(QStringLiteral(" ["), 0, 0);
    return QStringLiteral("%1, %2 px, weight %3").arg(family).arg(info.pixelSize()).arg(info.weight());
}

QString windowFont()
{
    return fontText(QStringLiteral("MS Sans Serif"), 8.25, 700);
}

// The controls in their stored order.
const QStringList storedOrder{
    QStringLiteral("Check3"),
    QStringLiteral("Check2"),
    QStringLiteral("Check1"),
    QStringLiteral("txtOtv"),
    QStringLiteral("Image1"),
    QStringLiteral("Shape1"),
    QStringLiteral("img(15)"),
    QStringLiteral("img(14)"),
    QStringLiteral("img(13)"),
    QStringLiteral("img(12)"),
    QStringLiteral("img(11)"),
    QStringLiteral("img(10)"),
    QStringLiteral("img(9)"),
    QStringLiteral("Image2"),
    QStringLiteral("img(8)"),
    QStringLiteral("img(7)"),
    QStringLiteral("img(6)"),
    QStringLiteral("img(5)"),
    QStringLiteral("img(4)"),
    QStringLiteral("img(3)"),
    QStringLiteral("img(2)"),
    QStringLiteral("img(1)"),
    QStringLiteral("Shape3"),
    QStringLiteral("Shape2"),
    QStringLiteral("lblRezult"),
    QStringLiteral("Label2"),
    QStringLiteral("Label1"),
    QStringLiteral("imgRnd"),
};

// The controls that are windows of their own and so lie above all the others.
bool isWindowed(const QString &id)
{
    return id.startsWith(QLatin1String("Check")) || id == QLatin1String("txtOtv");
}

// A control's name, with its index for an element of the portrait set.
QString idOf(const frm2 &window, const QWidget *control)
{
    // The portraits share the object name "img", so the name alone cannot tell them apart; the
    // element is found by comparing addresses. A null pointer, as when nothing has the focus,
    // gives "(none)", so a failed comparison stays readable.
    if (control && control->objectName() == QLatin1String("img")) {
        for (qint16 n = 1; n <= 15; ++n)
            if (&window.img().item(n) == control)
                return QStringLiteral("img(%1)").arg(n);
    }
    return control ? control->objectName() : QStringLiteral("(none)");
}

QWidget *controlOf(const frm2 &window, const QString &id)
{
    // For "img(12)" mid(4) leaves "12)" and chopped(1) leaves "12". This undoes idOf and has to
    // follow the same spelling.
    if (id.startsWith(QLatin1String("img(")))
        return &window.img().item(qint16(id.mid(4).chopped(1).toInt()));
    // An unknown name gives a null pointer, so callers must check the result before using it.
    return window.findChild<QWidget *>(id, Qt::FindDirectChildrenOnly);
}

QList<QWidget *> controlsBottomToTop(const QWidget &window)
{
    // Qt keeps child widgets in stacking order, with raise() moving a widget to the end, so the
    // list runs from the lowest to the topmost.
    return window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

// A desktop palette in which every role has a colour of its own, unlike the
// default one, where several are white or black alike.
QPalette paletteOfDistinctColours()
{
    QPalette palette;
    // Hues spread over 300 degrees, not 360, so the last roles do not come round to the red of the
    // first. The trip through rgb() matters because QColor's equality also compares the colour
    // model, and an HSV colour would not equal the same colour read from a pixel.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        if (role != QPalette::NoRole)
            palette.setColor(
                QPalette::ColorRole(role), QColor(QColor::fromHsv(role * 300 / QPalette::NColorRoles, 120, 180).rgb()));
    }
    return palette;
}

QByteArray builtFile(const QString &name)
{
    QFile file(QStringLiteral(PICTURES_DIR "/") + name);
    // A file that cannot be opened gives an empty array. That ends as a null image further on,
    // which the tests check for before they compare pictures.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The true-colour image of that size in a built icon file, decoded on its own.
QImage builtIconImage(const QString &name, int size)
{
    // An icon file can hold several images of one size at different colour depths, so the size
    // alone does not settle which one is meant. If none has 32 bits and the right size, the result
    // is a null image.
    for (const IconEntry &entry : readIconDirectory(builtFile(name)))
        if (entry.bitCount == 32 && entry.pixelSize() == size)
            return decodeIconImage(entry);
    return {};
}

// A built picture as drawn: a JPEG file whole, or one image of an icon file.
QImage builtPicture(const QString &name, int iconSize)
{
    // An iconSize of 0 marks a plain picture file; any larger value picks the image of that size
    // from an icon file.
    const QImage image = iconSize > 0 ? builtIconImage(name, iconSize) : QImage::fromData(builtFile(name));
    // QImage's equality depends on the format as well as the pixels, so both sides of a comparison
    // must be brought to this one format.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Left and right of each line of ink in `drawn` that is not in `bare`; lines
// are bands of `lineHeight` pixels from the top.
QList<QPair<int, int>> inkMargins(const QImage &bare, const QImage &drawn, qreal lineHeight)
{
    QList<QPair<int, int>> margins;
    // The bands are computed from the line number and not by adding up rounded heights, so a
    // fractional height builds up no error. With 13.5 the first band covers rows 0 to 12 and the
    // second rows 13 to 26, without gap or overlap.
    for (int line = 0; line * lineHeight < drawn.height(); ++line) {
        // These starting values mean "no ink yet": the first differing pixel replaces both, and a
        // band without ink keeps right at -1 and is left out below.
        int left = drawn.width();
        int right = -1;
        for (int y = int(line * lineHeight); y < qMin(drawn.height(), int((line + 1) * lineHeight)); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                // Ink is whatever differs from the picture without text, so the background may be
                // anything. Both images must have the same size, since they are read at the same
                // coordinates.
                if (drawn.pixel(x, y) != bare.pixel(x, y)) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
            }
        }
        // Both margins count empty pixels: in a width of 100, ink from 20 to 79 gives 20 on the
        // left and 100 - 1 - 79 = 20 on the right.
        if (right >= 0)
            margins.append({left, drawn.width() - 1 - right});
    }
    return margins;
}

} // namespace

// Nearly all the tests look at one window that initTestCase opens once, so a test that changes it
// must put it back before it can fail. tabOrder moves the focus and therefore opens a window of
// its own.
class LayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void window();
    void controls_data();
    void controls();
    void buttons_data();
    void buttons();
    void answerBox();
    void labels_data();
    void labels();
    void labelsCentreEachLine_data();
    void labelsCentreEachLine();
    void images_data();
    void images();
    void windowIconAndBackground();
    void shapes_data();
    void shapes();
    void whatShowsThrough_data();
    void whatShowsThrough();
    void stacking();
    void tabOrder_data();
    void tabOrder();

private:
    // The window is built on these services, so they are declared first: members are destroyed in
    // reverse order, and the window goes before them.
    ScriptedServices m_services;
    std::unique_ptr<frm2> m_window;
};

void LayoutTest::initTestCase()
{
    // System colours are told apart only where the desktop's roles differ.
    QApplication::setPalette(paletteOfDistinctColours());
    // The window is built once the palette is set, so it opens under the same system colours that
    // colour() looks up later.
    m_window = std::make_unique<frm2>(m_services);
    m_window->start();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void LayoutTest::window()
{
    const frm2 &window = *m_window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Тавролин"));
    // The client area is 13335 / 15 = 889 by 8475 / 15 = 565 pixels. Equal minimum and maximum
    // sizes are what keep the user from resizing the window.
    const QSize clientArea = pixels(QRect(0, 0, 13335, 8475)).size();
    QCOMPARE(window.size(), clientArea);
    QCOMPARE(window.minimumSize(), clientArea);
    QCOMPARE(window.maximumSize(), clientArea);
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.palette().color(QPalette::Window), colour(0x0000FF00));
    QCOMPARE(window.cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(fontText(&window), windowFont());
}

void LayoutTest::controls_data()
{
    // The name of a row is also the id of the control: the test hands it to controlOf. Renaming a
    // row therefore changes which control is looked up. The other tables of single controls work
    // the same way.
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("toolTip");

    const QByteArray checkBox = "platform::CheckBox";
    const QByteArray textBox = "platform::TextBox";
    const QByteArray label = "platform::Label";
    const QByteArray image = "platform::Image";
    const QByteArray shape = "platform::Shape";
    const QString none;

    QTest::addRow("Check1") << checkBox << QRect(1320, 240, 2295, 735) << true << none;
    QTest::addRow("Check2") << checkBox << QRect(8760, 7440, 1575, 735) << true << none;
    QTest::addRow("Check3") << checkBox << QRect(1560, 7440, 1455, 735) << true
                            << QStringLiteral("Зарегистрируйтесь в нашем проекте.");
    QTest::addRow("txtOtv") << textBox << QRect(840, 6240, 3015, 615) << true
                            << QStringLiteral("Введите фамилию  с заглавной буквы");
    QTest::addRow("Label1") << label << QRect(1080, 6960, 2295, 975) << true << none;
    QTest::addRow("Label2") << label << QRect(8520, 6960, 1815, 495) << true << none;
    QTest::addRow("lblRezult") << label << QRect(7680, 6240, 3375, 615) << true << none;
    QTest::addRow("imgRnd") << image << QRect(600, 1440, 3615, 4455) << true << none;
    QTest::addRow("Image1") << image << QRect(4320, 0, 9060, 5895) << true << none;
    QTest::addRow("Image2") << image << QRect(4680, 6120, 1935, 1095) << true << none;
    QTest::addRow("Shape1") << shape << QRect(1200, 120, 2535, 975) << true << none;
    QTest::addRow("Shape2") << shape << QRect(8280, 7320, 2535, 975) << true << none;
    QTest::addRow("Shape3") << shape << QRect(1080, 7320, 2415, 975) << true << none;
    // The fifteen portraits are stored hidden, but their places are checked all the same, since a
    // hidden widget keeps its geometry.
    QTest::addRow("img(1)") << image << QRect(720, 1440, 3525, 4440) << false << none;
    QTest::addRow("img(2)") << image << QRect(600, 1440, 3270, 4470) << false << none;
    QTest::addRow("img(3)") << image << QRect(720, 1800, 3495, 3525) << false << none;
    QTest::addRow("img(4)") << image << QRect(960, 1800, 3000, 3600) << false << none;
    QTest::addRow("img(5)") << image << QRect(720, 1440, 3060, 4245) << false << none;
    QTest::addRow("img(6)") << image << QRect(600, 1320, 3570, 4695) << false << none;
    QTest::addRow("img(7)") << image << QRect(600, 1320, 3405, 4800) << false << none;
    QTest::addRow("img(8)") << image << QRect(840, 1440, 3345, 4500) << false << none;
    QTest::addRow("img(9)") << image << QRect(840, 1560, 3135, 4335) << false << none;
    QTest::addRow("img(10)") << image << QRect(600, 1560, 3375, 4215) << false << none;
    QTest::addRow("img(11)") << image << QRect(720, 1440, 3255, 4455) << false << none;
    QTest::addRow("img(12)") << image << QRect(600, 1320, 3375, 4695) << false << none;
    QTest::addRow("img(13)") << image << QRect(840, 1560, 3255, 4215) << false << none;
    QTest::addRow("img(14)") << image << QRect(720, 1440, 3405, 4425) << false << none;
    QTest::addRow("img(15)") << image << QRect(600, 1320, 3495, 4335) << false << none;
}

void LayoutTest::controls()
{
    QFETCH(QByteArray, kind);
    QFETCH(QRect, twips);
    QFETCH(bool, visible);
    QFETCH(QString, toolTip);

    const QWidget *control = controlOf(*m_window, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    // The meta-object gives the exact class, so a control of a derived class would not pass.
    QCOMPARE(QByteArray(control->metaObject()->className()), kind);
    QCOMPARE(control->geometry(), pixels(twips));
    // isVisible() is true only if the window itself is shown too, which initTestCase sees to.
    QCOMPARE(control->isVisible(), visible);
    QCOMPARE(control->toolTip(), toolTip);
}

void LayoutTest::buttons_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<quint32>("back");
    QTest::addColumn<quint32>("fore");
    QTest::addColumn<QString>("font");

    // Read with red in the lowest byte, the back colour 0x0080FFFF is a light yellow (255, 255,
    // 128) and the text colour 0x00FF0000 is blue.
    QTest::addRow("Check1") << QStringLiteral("Выбери картинку") << 0x0080FFFFu << 0x00FF0000u << windowFont();
    QTest::addRow("Check2") << QStringLiteral("Проверь себя") << 0x00FF0000u << 0x00FFFFFFu
                            << fontText(QStringLiteral("Century"), 9.75, 700);
    QTest::addRow("Check3") << QStringLiteral("Регистрация") << 0x000080FFu << 0x00FFFFFFu << windowFont();
}

void LayoutTest::buttons()
{
    QFETCH(QString, caption);
    QFETCH(quint32, back);
    QFETCH(quint32, fore);
    QFETCH(QString, font);

    auto *button
        = qobject_cast<platform::CheckBox *>(controlOf(*m_window, QString::fromLatin1(QTest::currentDataTag())));
    // The cast gives null both for a missing control and for one of another class, so this line
    // guards all the reads below.
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->palette().color(QPalette::Button), colour(back));
    QCOMPARE(button->palette().color(QPalette::ButtonText), colour(fore));
    QCOMPARE(fontText(button), font);
    QCOMPARE(button->value(), qint16(0));
    QVERIFY(!button->isDown());
    // The icon pointer belongs to the window's own surface only.
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
}

void LayoutTest::answerBox()
{
    const platform::TextBox &box = m_window->txtOtv();
    QVERIFY(box.text().isEmpty());
    // The mask leaves the vertical alignment out of the comparison.
    QCOMPARE(box.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(box.palette().color(QPalette::Base), colour(0x80000005));
    QCOMPARE(box.palette().color(QPalette::Text), colour(0x80000008));
    QCOMPARE(fontText(&box), fontText(QStringLiteral("MS Sans Serif"), 8.25, 400));
    QCOMPARE(box.echoMode(), QLineEdit::Normal);
    QVERIFY(!box.isReadOnly());
    // A plain QLineEdit stops at 32767 characters, so this limit holds only if the text box sets
    // it itself.
    QCOMPARE(box.maxLength(), std::numeric_limits<int>::max());
    QCOMPARE(box.cursor().shape(), Qt::IBeamCursor);
}

void LayoutTest::labels_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("backStyle");
    QTest::addColumn<quint32>("back");
    QTest::addColumn<quint32>("fore");
    QTest::addColumn<QString>("font");

    const QString captionFont = fontText(QStringLiteral("MS Sans Serif"), 9.75, 700);
    QTest::addRow("Label1") << QStringLiteral("Введите фамилию") << 0 << notPainted << 0x00FF0000u << captionFont;
    QTest::addRow("Label2") << QStringLiteral("Результат") << 0 << notPainted << 0x00C00000u << captionFont;
    // The label starts empty, and its ground is system colour 14, which colour() maps to the
    // desktop's highlighted text.
    QTest::addRow("lblRezult") << QString() << 1 << 0x8000000Eu << 0x00C00000u << windowFont();
}

void LayoutTest::labels()
{
    QFETCH(QString, caption);
    QFETCH(int, backStyle);
    QFETCH(quint32, back);
    QFETCH(quint32, fore);
    QFETCH(QString, font);

    auto *label = qobject_cast<platform::Label *>(controlOf(*m_window, QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(label);
    QCOMPARE(label->caption(), caption);
    QCOMPARE(int(label->backStyle()), backStyle);
    // A transparent label has no ground to compare. The marker must not reach colour() either: its
    // high bit is set, so it would be taken for an unlisted system colour and come back invalid.
    if (back != notPainted)
        QCOMPARE(label->palette().color(QPalette::Window), colour(back));
    QCOMPARE(label->palette().color(QPalette::WindowText), colour(fore));
    QCOMPARE(fontText(label), font);
}

void LayoutTest::labelsCentreEachLine_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption"); // empty: the label's own

    QTest::addRow("Label1") << QStringLiteral("Label1") << QString();
    QTest::addRow("Label2") << QStringLiteral("Label2") << QString();
    // This label is empty when the window opens, so it needs a caption here to have any ink to
    // measure. The rows use whole verdict lines as a check writes them, without a name and with
    // one.
    QTest::addRow("lblRezult, right answer")
        << QStringLiteral("lblRezult") << expected::rightText + QStringLiteral(" !");
    QTest::addRow("lblRezult, wrong answer with a name")
        << QStringLiteral("lblRezult") << expected::wrongText + QStringLiteral("Анна !");
}

// Every line of a caption, as drawn, stands in the middle of its label.
void LayoutTest::labelsCentreEachLine()
{
    QFETCH(QString, control);
    QFETCH(QString, caption);

    auto *label = qobject_cast<platform::Label *>(controlOf(*m_window, control));
    QVERIFY(label);
    const QString own = label->caption();
    label->setCaption(QString());
    // Grabbing from the window puts the same surroundings behind the label in both pictures, so
    // the difference is the text alone, even for a transparent label.
    const QImage bare = m_window->grab(label->geometry()).toImage();
    label->setCaption(caption.isEmpty() ? own : caption);
    const QImage drawn = m_window->grab(label->geometry()).toImage();
    // The caption goes back before the first check, since a failed check leaves the function. The
    // window is shared, and whatShowsThrough counts on an empty lblRezult.
    label->setCaption(own);

    const QList<QPair<int, int>> margins = inkMargins(bare, drawn, QFontMetricsF(label->font()).height());
    // Without this a label that draws nothing would pass, because the loop below would have
    // nothing to look at.
    QVERIFY(!margins.isEmpty());
    for (const auto &[left, right] : margins) {
        // Glyphs' own side bearings put a line a pixel or two off the middle.
        QVERIFY2(std::abs(left - right) <= 3,
            qPrintable(
                QStringLiteral("a line %1 px from the left edge and %2 px from the right").arg(left).arg(right)));
    }
}

void LayoutTest::images_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QString>("picture"); // the built file, or none
    QTest::addColumn<int>("iconSize"); // the image of an icon file shown

    // The frame opens without a picture, and an empty file name in this table asks images() to
    // check for just that.
    QTest::addRow("imgRnd") << true << QString() << 0;
    QTest::addRow("Image1") << true << QStringLiteral("collage.jpg") << 0;
    QTest::addRow("Image2") << true << QStringLiteral("calendar.ico") << 256;
    // The first four portraits keep their own size and the others stretch. The file number is
    // padded to two digits, as in portrait07.jpg.
    for (int n = 1; n <= 15; ++n)
        QTest::addRow("img(%d)", n) << (n > 4) << QStringLiteral("portrait%1.jpg").arg(n, 2, 10, QLatin1Char('0')) << 0;
}

void LayoutTest::images()
{
    QFETCH(bool, stretch);
    QFETCH(QString, picture);
    QFETCH(int, iconSize);

    auto *image = qobject_cast<platform::Image *>(controlOf(*m_window, QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(image);
    QCOMPARE(image->stretch(), stretch);
    if (picture.isEmpty()) {
        QVERIFY(image->picture().isNull());
        return;
    }
    const QImage built = builtPicture(picture, iconSize);
    QVERIFY2(!built.isNull(), qPrintable(picture));
    // The comparison is exact, pixel by pixel, so a picture that was scaled or compressed again on
    // its way into the window would fail.
    QVERIFY2(image->picture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == built,
        qPrintable(QStringLiteral("the picture is not the built %1").arg(picture)));
}

// The window icon is the magnifier; the backpack lies in the window's top-left
// corner at its own size, over the green ground.
void LayoutTest::windowIconAndBackground()
{
    // Asking for three sizes shows that each has its own image in the window icon: one scaled from
    // another size would not match the built one pixel for pixel.
    for (const int size : {256, 128, 64}) {
        const QImage built = builtPicture(QStringLiteral("magnifier.ico"), size);
        QVERIFY(!built.isNull());
        const QImage icon = m_window->windowIcon().pixmap(QSize(size, size)).toImage();
        QVERIFY2(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied) == built,
            qPrintable(QStringLiteral("the window icon at %1 px is not the built magnifier").arg(size)));
    }

    const QImage backpack = builtIconImage(QStringLiteral("backpack.ico"), 64);
    QVERIFY(!backpack.isNull());
    QImage expected(backpack.size(), QImage::Format_RGB32);
    expected.fill(colour(0x0000FF00));
    // The painter is a temporary that ends with this statement, so the drawing is complete before
    // the image is read.
    QPainter(&expected).drawImage(0, 0, backpack);
    // No control reaches into these 64 by 64 pixels, the nearest being Shape1 at x = 80, so the
    // grab shows the window's own background alone.
    const QImage shown = m_window->grab(QRect(QPoint(0, 0), backpack.size())).toImage();
    int worst = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            // The largest deviation of any channel counts, not an average, so a single wrong pixel
            // is enough to fail.
            worst = std::max(
                {worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    // Blending over the ground may round a channel either way.
    QVERIFY2(worst <= 2, qPrintable(QStringLiteral("the background is off the built backpack by %1").arg(worst)));
}

void LayoutTest::shapes_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<quint32>("fill");
    QTest::addColumn<quint32>("border");

    QTest::addRow("Shape1") << 4 << 0x00FF0000u << 0x80000008u;
    QTest::addRow("Shape2") << 2 << 0x00FF0000u << 0x80000008u;
    QTest::addRow("Shape3") << 2 << 0x000080FFu << 0x00FFFFFFu;
}

void LayoutTest::shapes()
{
    QFETCH(int, shape);
    QFETCH(quint32, fill);
    QFETCH(quint32, border);

    auto *control = qobject_cast<platform::Shape *>(controlOf(*m_window, QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(control);
    QCOMPARE(int(control->shape()), shape);
    QCOMPARE(control->fillColour(), colour(fill));
    QCOMPARE(control->borderColour(), colour(border));
}

// Points of the opened window, in pixels, away from every caption and from
// the background picture in the top-left corner.
void LayoutTest::whatShowsThrough_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<quint32>("expected");

    const quint32 green = 0x0000FF00;
    QTest::addRow("bare window") << QPoint(470, 440) << green;
    // The point lies inside imgRnd and also within the places of hidden portraits. Green there
    // shows that an empty frame paints nothing and that the portraits really are out of sight.
    QTest::addRow("empty portrait frame") << QPoint(160, 244) << green;
    // Label1 begins at 72, 464, so this point is 2 pixels in and 4 down, beside the centred text
    // and still above Shape3, which begins at y = 488.
    QTest::addRow("transparent Label1 beside its caption") << QPoint(74, 468) << green;
    QTest::addRow("transparent Label2 beside its caption") << QPoint(570, 468) << green;
    QTest::addRow("empty opaque lblRezult") << QPoint(624, 436) << 0x8000000Eu;
    QTest::addRow("answer box ground") << QPoint(70, 436) << 0x80000005u;
    // Shape1 begins at y = 8 and Check1 at y = 16, so the top edge of the shape can be seen above
    // the button, although the button lies over the shape.
    QTest::addRow("Shape1 border above Check1") << QPoint(164, 8) << 0x80000008u;
}

void LayoutTest::whatShowsThrough()
{
    QFETCH(QPoint, point);
    QFETCH(quint32, expected);
    QCOMPARE(m_window->grab().toImage().pixelColor(point), colour(expected));
}

void LayoutTest::stacking()
{
    QStringList bottomToTop;
    for (const QWidget *control : controlsBottomToTop(*m_window))
        bottomToTop.append(idOf(*m_window, control));
    QStringList sorted = bottomToTop;
    sorted.sort();
    QStringList expectedSorted = storedOrder;
    expectedSorted.sort();
    // Equal sorted lists mean that no control is missing, extra or doubled. The pairs below rely
    // on it: indexOf gives -1 for a missing name, and anything found would count as lying above
    // that.
    QCOMPARE(sorted, expectedSorted);

    // Windowed controls lie above the others; within each group a control
    // earlier in the stored order lies above the later ones.
    for (qsizetype i = 0; i < storedOrder.size(); ++i) {
        for (qsizetype j = 0; j < storedOrder.size(); ++j) {
            const QString &upper = storedOrder[i];
            const QString &lower = storedOrder[j];
            // Within one group the stored order decides, so Check3 must lie above txtOtv. Across
            // groups the windowed control wins whatever the order. Since both orders of a pair
            // come up, a false here just leaves the pair to its mirror image, and a control paired
            // with itself is skipped.
            const bool above = isWindowed(upper) == isWindowed(lower) ? i < j : isWindowed(upper);
            if (above)
                QVERIFY2(bottomToTop.indexOf(upper) > bottomToTop.indexOf(lower),
                    qPrintable(QStringLiteral("%1 should lie above %2").arg(upper, lower)));
        }
    }
}

void LayoutTest::tabOrder_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("focusGoesTo");

    // Both walks start from txtOtv and end there, so they show a closed ring of four stops, with
    // Shift+Tab running through it backwards.
    QTest::addRow("Tab") << Qt::KeyboardModifiers()
                         << QStringList{QStringLiteral("Check1"), QStringLiteral("Check2"), QStringLiteral("Check3"),
                                QStringLiteral("txtOtv")};
    QTest::addRow("Shift+Tab") << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << QStringList{QStringLiteral("Check3"), QStringLiteral("Check2"),
                                      QStringLiteral("Check1"), QStringLiteral("txtOtv")};
}

void LayoutTest::tabOrder()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, focusGoesTo);

    // A window of its own: the first focus is what it opens with.
    ScriptedServices services;
    frm2 window(services);
    window.start();
    QApplication::setActiveWindow(&window);
    // Until the window is active the application has no focus widget, and the first comparison
    // would see "(none)".
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(idOf(window, QApplication::focusWidget()), QStringLiteral("txtOtv"));

    for (const QString &next : focusGoesTo) {
        // The key goes to whichever control has the focus now, so the walk follows the real focus.
        // The comparison after each step stops the test before a key could be sent to nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        QCOMPARE(idOf(window, QApplication::focusWidget()), next);
    }

    // The ring alone would not show a control that takes the focus by a click, so the policy is
    // checked as well: the windowed controls accept Tab and the others accept no focus of any
    // kind.
    for (const QWidget *control : controlsBottomToTop(window)) {
        const QString id = idOf(window, control);
        if (isWindowed(id))
            QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(id));
        else
            QVERIFY2(control->focusPolicy() == Qt::NoFocus, qPrintable(id));
    }
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
