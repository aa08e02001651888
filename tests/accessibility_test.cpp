// SPDX-License-Identifier: GPL-3.0-or-later
// The window as assistive technology reads it: every text there, every control
// named, and nothing that tells which portrait is on show.
#include "expected_texts.h"
#include "quiz_fixture.h"

#include <QAccessible>
#include <QRegularExpression>

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString wholeText(QAccessibleInterface *iface)
{
    QAccessibleTextInterface *text = iface->textInterface();
    return text ? text->text(0, text->characterCount()) : QString();
}

// The objects that `relation` ties to `iface`.
QList<QObject *> related(QAccessibleInterface *iface, QAccessible::Relation relation)
{
    QList<QObject *> objects;
    for (const auto &[other, kind] : iface->relations(relation))
        if (kind == relation)
            objects.append(other->object());
    return objects;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT
private slots:
    void labelReadsItsCaption_data();
    void labelReadsItsCaption();
    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void nothingTellsWhichPortraitIsShown();
};

void AccessibilityTest::labelReadsItsCaption_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addRow("a caption") << QStringLiteral("Введите фамилию") << QStringLiteral("Результат");
    QTest::addRow("from empty to a verdict") << QString() << expected::wrongText + QStringLiteral("Аня !");
    QTest::addRow("to a verdict with a name of 32767 letters") << expected::wrongText
            + QStringLiteral("Аня !") << expected::rightText + QString(32767, QChar(u'ж')) + QStringLiteral(" !");
    QTest::addRow("to empty") << expected::rightText + QStringLiteral("Аня !") << QString();
}

// As a screen reader reads a label: static text whose name and text are its
// caption, before and after the caption changes. (The events that announce a
// change reach only a live screen reader; the tests of the real program hear them.)
void AccessibilityTest::labelReadsItsCaption()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QWidget window;
    auto *label = new platform::Label(&window);
    label->setGeometry(10, 10, 225, 41);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    label->setCaption(first);

    QAccessibleInterface *iface = accessible(label);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), first);
    QVERIFY(iface->textInterface());
    QCOMPARE(iface->textInterface()->characterCount(), first.size());
    QCOMPARE(wholeText(iface), first);
    QVERIFY(!iface->state().focusable);

    label->setCaption(second);
    QCOMPARE(iface->text(QAccessible::Name), second);
    QCOMPARE(wholeText(iface), second);

    // A character on show has its place inside the label, and that place leads back to it.
    QAccessibleTextInterface *text = iface->textInterface();
    const QRect shown = QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
    for (int offset : {0, 5}) {
        if (offset >= second.size())
            continue;
        const QRect place = text->characterRect(offset);
        QVERIFY2(shown.contains(place.center()), qPrintable(QStringLiteral("character %1").arg(offset)));
        QCOMPARE(text->offsetAtPoint(place.center()), offset);
    }
    // What falls below the label is not on screen.
    if (second.size() > 1000)
        QVERIFY(text->characterRect(int(second.size()) - 1).isEmpty());
}

void AccessibilityTest::everyControlIsNamed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("labelledBy");
    QTest::addColumn<QString>("labelFor");
    const QString none;
    QTest::addRow("window") << "frm2" << QAccessible::Window << "Тавролин" << none << none << none;
    QTest::addRow("Label1") << "Label1" << QAccessible::StaticText << "Введите фамилию" << none << none << "txtOtv";
    QTest::addRow("txtOtv") << "txtOtv" << QAccessible::EditableText << "Введите фамилию"
                            << "Введите фамилию  с заглавной буквы"
                            << "Label1" << none;
    QTest::addRow("Label2") << "Label2" << QAccessible::StaticText << "Результат" << none << none << "lblRezult";
    QTest::addRow("lblRezult") << "lblRezult" << QAccessible::StaticText << none << none << "Label2" << none;
    QTest::addRow("Check1") << "Check1" << QAccessible::Button << "Выбери картинку" << none << none << none;
    QTest::addRow("Check2") << "Check2" << QAccessible::Button << "Проверь себя" << none << none << none;
    QTest::addRow("Check3") << "Check3" << QAccessible::Button << "Регистрация"
                            << "Зарегистрируйтесь в нашем проекте." << none << none;
}

// A label names the control after it in the tab order, through Qt's relations.
void AccessibilityTest::everyControlIsNamed()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, labelledBy);
    QFETCH(QString, labelFor);
    QuizFixture quiz;
    QWidget *widget = control == u"frm2" ? &quiz.window : quiz.window.findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *iface = accessible(widget);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    const auto namesOf = [](const QList<QObject *> &objects) {
        QStringList names;
        for (QObject *object : objects)
            names.append(object->objectName());
        return names.join(u' ');
    };
    QCOMPARE(namesOf(related(iface, QAccessible::Label)), labelledBy);
    QCOMPARE(namesOf(related(iface, QAccessible::Labelled)), labelFor);
}

// No name, description, value or text anywhere in the window holds a surname
// of the key, a picture's name or a number, whichever portrait is on show.
void AccessibilityTest::nothingTellsWhichPortraitIsShown()
{
    QuizFixture quiz;
    static const QRegularExpression pictureName(
        QStringLiteral("portrait|picture|img|jpg|:/|\\d"), QRegularExpression::CaseInsensitiveOption);
    for (int n = 1; n <= 15; ++n) {
        quiz.draw(n);
        QVERIFY(quiz.showsPortrait(n));
        QList<QAccessibleInterface *> pending{accessible(&quiz.window)};
        int objects = 0;
        while (!pending.isEmpty()) {
            QAccessibleInterface *iface = pending.takeFirst();
            ++objects;
            QStringList texts{wholeText(iface)};
            for (QAccessible::Text type : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                     QAccessible::Help, QAccessible::Accelerator})
                texts.append(iface->text(type));
            for (const QString &text : texts) {
                const QString where
                    = QStringLiteral("portrait %1, %2: %3").arg(n).arg(iface->object()->objectName(), text);
                QVERIFY2(!text.contains(pictureName), qPrintable(where));
                for (const QString &surname : expected::surnames)
                    QVERIFY2(!text.contains(surname, Qt::CaseInsensitive), qPrintable(where));
            }
            for (int i = 0; i < iface->childCount(); ++i)
                pending.append(iface->child(i));
        }
        QCOMPARE(objects, 1 + 28); // the window and its twenty-eight controls
    }
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
