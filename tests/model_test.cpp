// SPDX-License-Identifier: GPL-3.0-or-later
// Long random runs of presses, typing and dialog answers, checked after every
// step against a model of the window written from its behaviour alone.
#include "expected_texts.h"
#include "quiz_fixture.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

// Texts a user may type or paste, the right surnames among them.
QStringList texts()
{
    QStringList list = expected::surnames;
    // QString's == compares code units, with no case folding or Unicode normalisation, so a
    // lower-case or decomposed spelling is a different text from its twin and a padded surname is
    // no match.
    list << QString() << QStringLiteral("   ") << QStringLiteral("пушкин") << QStringLiteral("Горбачев")
         << QStringLiteral("Горбаче\u0308в") << QStringLiteral("Cтaлин") << QStringLiteral("Анна")
         << QStringLiteral(" Анна ") << QStringLiteral("<b>жирный</b> &amp; %1 %n \\n")
         << QStringLiteral("\t\u0001\u007f\u200b") << QStringLiteral("שלום עולם مرحبا")
         << QStringLiteral("\U0001F600\U0001F3DB\uFE0F") << QString(QChar(0xD800)) // a lone surrogate
         << QString(40000, QChar(u'ж')) << QString(20000, QChar(u' ')) + QStringLiteral("Пушкин");
    return list;
}

// What the window should hold after the steps so far. The defaults describe a window nobody has
// pressed yet, and the fields carry over from step to step, since a run never starts afresh.
struct Model {
    qint16 intPortrait = 0;
    QString strAnswer;
    QString strUserName;
    // -1 for right and 0 for wrong. Before the first draw a check leaves it at 0, so the verdict
    // is the wrong one.
    qint16 blnCorrect = 0;
    QString answerBox;
    QString verdictLine;
    QString lastGreeting;
};

} // namespace

class ModelTest : public QObject
{
    Q_OBJECT
private slots:
    void randomRunsAgreeWithTheModel_data();
    void randomRunsAgreeWithTheModel();
};

void ModelTest::randomRunsAgreeWithTheModel_data()
{
    QTest::addColumn<quint32>("seed");
    // Fixed seeds make a run repeatable: a failing row goes through the same steps each time.
    for (quint32 seed : {1u, 2u, 3u, 20270101u})
        QTest::addRow("seed %u", seed) << seed;
}

void ModelTest::randomRunsAgreeWithTheModel()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const QStringList pool = texts();
    QuizFixture quiz;
    Model model;

    for (int step = 0; step < 400; ++step) {
        // A text is drawn at each step, even when the action has no use for it. Adding, dropping
        // or reordering calls to the generator changes the whole run that a seed stands for.
        const QString text = pool[random.bounded(int(pool.size()))];
        QString action;
        switch (random.bounded(4)) {
        case 0: {
            action = QStringLiteral("draw");
            // A multiple of 2^-24 from 0 up to just below 1, which a float holds exactly.
            const float r = float(random.bounded(1 << 24)) * 0x1p-24f;
            // Two values are queued, but the model uses only the second, so a portrait taken from
            // the first would soon disagree.
            quiz.services.randoms = {float(random.bounded(1 << 24)) * 0x1p-24f, r};
            QuizFixture::press(quiz.window.Check1());
            // Gives 1 to 15: r = 0 yields 1, r = 0.5 yields floor(8.5) = 8, and the largest r
            // stays just below 16. A draw clears the answer box and the verdict line, but keeps
            // the last answer, its result and the name.
            model.intPortrait = qint16(std::floor(double(r) * 15.0 + 1.0));
            model.answerBox.clear();
            model.verdictLine.clear();
            break;
        }
        case 1:
            action = QStringLiteral("type");
            quiz.window.txtOtv().setText(text);
            model.answerBox = text;
            break;
        case 2:
            action = QStringLiteral("check");
            QuizFixture::press(quiz.window.Check2());
            // Typing alone changes only the box; the answer is taken over at the check.
            model.strAnswer = model.answerBox;
            // Portraits count from 1 and the list from 0, so portrait 1 goes with surnames[0]. The
            // guard keeps index -1 from being used before the first draw.
            if (model.intPortrait >= 1)
                model.blnCorrect = model.strAnswer == expected::surnames[model.intPortrait - 1] ? -1 : 0;
            // The name is the one known at this moment; a later name step leaves the line on show
            // as it is.
            model.verdictLine = (model.blnCorrect ? expected::rightText : expected::wrongText) + model.strUserName
                + QStringLiteral(" !");
            break;
        case 3:
            action = QStringLiteral("name");
            quiz.services.nameAnswers = {text};
            QuizFixture::press(quiz.window.Check3());
            // An empty name is stored and greeted like any other.
            model.strUserName = text;
            model.lastGreeting = QStringLiteral("Здравствуйте ") + text + expected::greetingTail;
            break;
        }

        const QString where = QStringLiteral("step %1 (%2)").arg(step).arg(action);
        const frm2::State state = quiz.window.state();
        QVERIFY2(state.intPortrait == model.intPortrait, qPrintable(where));
        QVERIFY2(state.strAnswer == model.strAnswer, qPrintable(where));
        QVERIFY2(state.strUserName == model.strUserName, qPrintable(where));
        QVERIFY2(state.blnCorrect == model.blnCorrect, qPrintable(where));
        QVERIFY2(quiz.window.txtOtv().text() == model.answerBox, qPrintable(where));
        QVERIFY2(quiz.window.lblRezult().caption() == model.verdictLine, qPrintable(where));
        QVERIFY2(
            model.intPortrait == 0 ? quiz.window.imgRnd().picture().isNull() : quiz.showsPortrait(model.intPortrait),
            qPrintable(where));
        // The list of greetings is never cleared here, and last() may not be called on an empty
        // list, hence the empty string until the first name step.
        QVERIFY2((quiz.services.messageBoxes.isEmpty() ? QString() : quiz.services.messageBoxes.last())
                == model.lastGreeting,
            qPrintable(where));
        QVERIFY2(quiz.services.errors.isEmpty(), qPrintable(where));
        QVERIFY2(
            quiz.window.Check1().value() == 0 && quiz.window.Check2().value() == 0 && quiz.window.Check3().value() == 0,
            qPrintable(where));
        // What is on show gets painted, whatever it holds.
        if (step % 25 == 0)
            quiz.window.grab();
    }
}

QTEST_MAIN(ModelTest)
#include "model_test.moc"
