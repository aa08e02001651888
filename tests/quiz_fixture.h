// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz_window/frm2.h"
#include "scripted_services.h"

#include <QTest>

// The quiz window on scripted services, started and shown as at program start.
struct QuizFixture {
    ScriptedServices services;
    frm2 window{services};

    QuizFixture()
    {
        window.start();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the quiz window was not exposed");
    }

    // A press with the mouse, as the user makes it.
    static void press(platform::CheckBox &button) { QTest::mouseClick(&button, Qt::LeftButton); }

    void draw(int portrait)
    {
        services.randoms = {randomForPortrait(portrait), randomForPortrait(portrait)};
        press(window.Check1());
    }
    void check(const QString &answer)
    {
        window.txtOtv().setText(answer);
        press(window.Check2());
    }
    void giveName(const QString &name)
    {
        services.nameAnswers = {name};
        press(window.Check3());
    }

    // The picture the portrait frame shows is portrait n's own.
    bool showsPortrait(int n) const
    {
        const QPixmap &shown = window.imgRnd().picture();
        return !shown.isNull() && shown.cacheKey() == window.img().item(qint16(n)).picture().cacheKey();
    }
};
