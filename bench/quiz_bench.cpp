// SPDX-License-Identifier: GPL-3.0-or-later
// In-process figures of the quiz window: creation, the portrait draw and the
// answer check, each timed over many repetitions on the real window.
//
// quiz_bench                    prints the table rows
// quiz_bench --first-creation   prints the time of the first frm2 made in a
//                               fresh process, in milliseconds

#include "statistics.h"

#include "quiz_window/answer_key.h"
#include "quiz_window/frm2.h"
#include "scripted_services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <random>

namespace {

constexpr int firstCreationRuns = 10;
constexpr int freshWindows = 10;
constexpr int drawRounds = 40;
constexpr int checkPresses = 400;
constexpr int longNameLength = 32767;

double millisecondsOf(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void press(platform::CheckBox &button)
{
    QTest::mouseClick(&button, Qt::LeftButton);
}

bool showsPortrait(const frm2 &window, int n)
{
    return window.imgRnd().picture().cacheKey() == window.img().item(qint16(n)).picture().cacheKey();
}

// Both runs of the nested Click draw, so both get the number for `portrait`.
// What the press leaves to be painted elsewhere in the window is painted
// after the timer stops, so that it never adds to the next press.
double timeDraw(ScriptedServices &services, frm2 &window, int portrait)
{
    services.randoms = {randomForPortrait(portrait), randomForPortrait(portrait)};
    QElapsedTimer timer;
    timer.start();
    press(window.Check1());
    window.imgRnd().repaint();
    const double ms = millisecondsOf(timer);
    if (!showsPortrait(window, portrait))
        qFatal("the draw did not show portrait %d", portrait);
    QCoreApplication::processEvents();
    return ms;
}

double timeCheck(frm2 &window, const QString &expectedEnd)
{
    QElapsedTimer timer;
    timer.start();
    press(window.Check2());
    window.lblRezult().repaint();
    const double ms = millisecondsOf(timer);
    if (!window.lblRezult().caption().endsWith(expectedEnd))
        qFatal("the verdict line does not end with the name");
    QCoreApplication::processEvents();
    return ms;
}

void show(frm2 &window)
{
    window.start();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the quiz window was not exposed");
}

// Each round shows the fifteen portraits in a shuffled order, never the same
// portrait twice running, as a user pressing again and again would see them.
std::vector<int> drawOrder()
{
    std::mt19937 random(20240601);
    std::vector<int> order;
    std::vector<int> round(answerKeyRows);
    for (int r = 0; r < drawRounds; ++r) {
        std::iota(round.begin(), round.end(), 1);
        std::shuffle(round.begin(), round.end(), random);
        if (!order.empty() && order.back() == round.front())
            std::swap(round.front(), round.back());
        order.insert(order.end(), round.begin(), round.end());
    }
    return order;
}

void reportFirstCreation()
{
    std::vector<double> samples;
    for (int run = 0; run < firstCreationRuns; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-creation")});
        if (!child.waitForFinished(30000) || child.exitCode() != 0)
            qFatal("the first-creation run failed: %s", child.readAllStandardError().constData());
        samples.push_back(child.readAllStandardOutput().trimmed().toDouble());
    }
    const Summary s = summarise(samples);
    printRow("creation, first in a process", format("%.2f ms", s.median), spreadOf(s, "%.2f"), "report", "");
}

// Windows made one after another in one process; each then shows every
// portrait once, the first time that window shows it.
void reportCreationAndFirstDraw()
{
    std::vector<double> creation, firstDraw;
    for (int i = 0; i < freshWindows; ++i) {
        ScriptedServices services;
        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<frm2>(services);
        creation.push_back(millisecondsOf(timer));
        show(*window);
        for (int n = 1; n <= answerKeyRows; ++n)
            firstDraw.push_back(timeDraw(services, *window, n));
    }
    const Summary c = summarise(creation);
    printRow("creation, again in the same process", format("%.2f ms", c.median), spreadOf(c, "%.2f"), "report", "");
    const Summary d = summarise(firstDraw);
    printRow(
        "draw, a portrait's first showing in a window", format("%.3f ms", d.median), spreadOf(d, "%.3f"), "report", "");
}

void reportDraw()
{
    ScriptedServices services;
    frm2 window(services);
    show(window);
    for (int n = 1; n <= answerKeyRows; ++n)
        timeDraw(services, window, n);

    std::vector<double> all;
    std::map<int, std::vector<double>> byPortrait;
    for (int n : drawOrder()) {
        const double ms = timeDraw(services, window, n);
        all.push_back(ms);
        byPortrait[n].push_back(ms);
    }
    std::vector<double> medians;
    int slowest = 1;
    for (const auto &[n, samples] : byPortrait) {
        medians.push_back(summarise(samples).median);
        if (medians.back() >= *std::max_element(medians.begin(), medians.end()))
            slowest = n;
    }
    const Summary s = summarise(all);
    const Summary m = summarise(medians);
    printRow("draw, Check1 to portrait painted", format("%.3f ms", s.median),
        spreadOf(s, "%.3f") + "; portraits' medians " + format("%.3f", m.min) + "-" + format("%.3f", m.max)
            + " (slowest: " + std::to_string(slowest) + ")",
        "<= 3 ms", verdict(s.median <= 3.0));
}

void reportCheck(const QString &name, const std::string &figure)
{
    ScriptedServices services;
    frm2 window(services);
    show(window);
    services.nameAnswers = {name};
    press(window.Check3());
    services.randoms = {randomForPortrait(1), randomForPortrait(1)};
    press(window.Check1());
    window.txtOtv().setText(answerKey(1).toString());
    QCoreApplication::processEvents();

    const QString expectedEnd = name + QStringLiteral(" !");
    for (int i = 0; i < 10; ++i)
        timeCheck(window, expectedEnd);
    std::vector<double> samples;
    for (int i = 0; i < checkPresses; ++i)
        samples.push_back(timeCheck(window, expectedEnd));
    const Summary s = summarise(samples);
    printRow(figure, format("%.3f ms", s.median), spreadOf(s, "%.3f"), "<= 1 ms", verdict(s.median <= 1.0));
}

// A name as long as a text box takes in one go, of letters only, or of words.
QString longName(bool words)
{
    const QString piece = words ? QStringLiteral("Анастасия ") : QStringLiteral("Анастасия");
    QString name;
    while (name.size() < longNameLength)
        name += piece;
    name.truncate(longNameLength);
    return name;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--first-creation"))) {
        ScriptedServices services;
        QElapsedTimer timer;
        timer.start();
        frm2 window(services);
        std::printf("%.3f\n", millisecondsOf(timer));
        return 0;
    }

    reportFirstCreation();
    reportCreationAndFirstDraw();
    reportDraw();
    reportCheck(QStringLiteral("Анна"), "check, short name");
    reportCheck(longName(false), "check, 32767-letter name");
    reportCheck(longName(true), "check, 32767-character name of words");
    return 0;
}
