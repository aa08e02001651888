// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/runtime_error.h"
#include "platform/services.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// Services whose clock, random numbers and dialog answers come from the test,
// and which record what the window asked of them.
class ScriptedServices : public platform::Services
{
public:
    float time = 43200.5f;
    QList<float> randoms; // the numbers nextRandom gives, in turn
    QStringList nameAnswers; // what the input box returns, in turn

    QList<float> seeds;
    int randomCalls = 0;
    QList<QPair<QString, QString>> inputBoxes; // prompt, title
    QStringList messageBoxes;
    QList<platform::RuntimeError> errors;
    std::function<void()> whileInputBoxOpen;

    float timeOfDay() override { return time; }
    void randomize(float seed) override { seeds.append(seed); }
    float nextRandom() override
    {
        ++randomCalls;
        return randoms.isEmpty() ? 0.0f : randoms.takeFirst();
    }
    QString inputBox(const QString &prompt, const QString &title) override
    {
        inputBoxes.append({prompt, title});
        if (whileInputBoxOpen)
            whileInputBoxOpen();
        return nameAnswers.isEmpty() ? QString() : nameAnswers.takeFirst();
    }
    void messageBox(const QString &text) override { messageBoxes.append(text); }
    void reportRuntimeError(const platform::RuntimeError &error) override { errors.append(error); }
};

// r such that the draw gives portrait n.
inline float randomForPortrait(int n)
{
    return (float(n) - 0.5f) / 15.0f;
}
