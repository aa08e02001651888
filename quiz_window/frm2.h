// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/form.h"

// The quiz window: a portrait drawn at random, the surname typed for it
// checked against the answer key, and the user's name asked for and greeted.
class frm2 : public platform::Form
{
    Q_OBJECT
public:
    explicit frm2(platform::Services &services, QWidget *parent = nullptr);

    // Called once from Load; it changes nothing the window reads or shows.
    void CheckAgain();

    // The controls, in their stored order; the shapes are reached by nobody.
    platform::CheckBox &Check3() const { return control<platform::CheckBox>(u"Check3"); }
    platform::CheckBox &Check2() const { return control<platform::CheckBox>(u"Check2"); }
    platform::CheckBox &Check1() const { return control<platform::CheckBox>(u"Check1"); }
    platform::TextBox &txtOtv() const { return control<platform::TextBox>(u"txtOtv"); }
    platform::Image &Image1() const { return control<platform::Image>(u"Image1"); }
    platform::ControlArray<platform::Image> img() const { return controlArray<platform::Image>(u"img"); }
    platform::Image &Image2() const { return control<platform::Image>(u"Image2"); }
    platform::Label &lblRezult() const { return control<platform::Label>(u"lblRezult"); }
    platform::Label &Label2() const { return control<platform::Label>(u"Label2"); }
    platform::Label &Label1() const { return control<platform::Label>(u"Label1"); }
    platform::Image &imgRnd() const { return control<platform::Image>(u"imgRnd"); }

    // The window state, as a copy for whoever wants to look at it.
    struct State {
        qint16 intPortrait;
        QString strAnswer;
        QString strUserName;
        qint16 blnCorrect;
    };
    State state() const { return {intPortrait, strAnswer, strUserName, blnCorrect}; }

private:
    void Check2_Click();
    void Check1_Click();
    void Check3_Click();
    void Form_Load() override;

    qint16 intPortrait = 0; // 0 until the first draw, then 1 to 15
    QString strAnswer; // txtOtv's text at the last check
    QString strUserName; // the name given at the last name entry
    qint16 blnCorrect = 0; // -1 right, 0 wrong: the verdict of the last check after a draw
};
