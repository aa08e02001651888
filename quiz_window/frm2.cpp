// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm2.h"

#include "answer_key.h"
#include "frm2_layout.h"

#include "platform/arithmetic.h"

namespace {

const QString rightAnswerText = QStringLiteral("Верно!Вы умница и хорошо знаете Брондели   России ");
const QString wrongAnswerText
    = QStringLiteral("Не верно! Учите историю России,и конечно не забывайте об информатике!!! ");
const QString afterName = QStringLiteral(" !");

const QString namePrompt = QStringLiteral("Введите своё имя");
const QString nameTitle = QStringLiteral("Имя");
const QString greetingOpening = QStringLiteral("Здравствуйте ");
const QString greetingTail = QStringLiteral(
    " ! Мы рады приветствовать в нашем проекте''. Приложение представляет собой интерактив  ''Тавролин''");

// The portrait number is r * 15 + 1 for r in [0, 1): one of 1 to 15.
constexpr float portraitCount = 15.0f;
constexpr float firstPortrait = 1.0f;

} // namespace

frm2::frm2(platform::Services &services, QWidget *parent)
    : platform::Form(services, frm2Definition(), frm2Controls(), parent)
{
    Check1().onClick([this] { Check1_Click(); });
    Check2().onClick([this] { Check2_Click(); });
    Check3().onClick([this] { Check3_Click(); });
}

void frm2::CheckAgain()
{
}

// Answer check: the typed surname against the key row of the portrait on show.
void frm2::Check2_Click()
{
    if (Check2().value() == 1)
        Check2().setValue(0);
    strAnswer = txtOtv().text();
    if (intPortrait >= 1 && intPortrait <= answerKeyRows)
        blnCorrect = strAnswer == answerKey(intPortrait) ? -1 : 0;
    lblRezult().setCaption((blnCorrect ? rightAnswerText : wrongAnswerText) + strUserName + afterName);
}

// Portrait draw: empty both boxes and show one of the fifteen at random.
void frm2::Check1_Click()
{
    if (Check1().value() == 1)
        Check1().setValue(0);
    txtOtv().setText(QString());
    lblRezult().setCaption(QString());
    services().randomize(services().timeOfDay());
    const float r = services().nextRandom();
    const double x = double(r) * double(portraitCount) + double(firstPortrait);
    platform::checkFloatingPoint();
    intPortrait = platform::floorToInt16(x);
    imgRnd().setPicture(img().item(intPortrait).picture());
}

// Name entry: ask for the name, keep it, greet the user by it.
void frm2::Check3_Click()
{
    if (Check3().value() == 1) {
        Check3().setValue(0);
        strUserName = services().inputBox(namePrompt, nameTitle);
        services().messageBox(greetingOpening + strUserName + greetingTail);
    }
}

void frm2::Form_Load()
{
    CheckAgain();
}
