// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <random>

class QWidget;

namespace platform {

class RuntimeError;

// The title of the application's message boxes.
inline constexpr QStringView applicationTitle = u"Тавролин";

// What a form takes from the desktop besides its controls: the clock, the
// random source, the two modal dialogs and the report of a run-time error.
// Tests put a scripted implementation in its place.
class Services
{
public:
    virtual ~Services() = default;

    // Seconds since local midnight, with their fraction.
    virtual float timeOfDay() = 0;
    virtual void randomize(float seed) = 0;
    // Uniform in [0, 1).
    virtual float nextRandom() = 0;

    // The typed text, or the empty text when cancelled.
    virtual QString inputBox(const QString &prompt, const QString &title) = 0;
    // Text and one OK button, under applicationTitle.
    virtual void messageBox(const QString &text) = 0;

    // Called once for a run-time error that no handler caught.
    virtual void reportRuntimeError(const RuntimeError &error) = 0;
};

// The top 24 of 32 random bits as a number in [0, 1): they fill a float's
// mantissa exactly, so the result never rounds up to 1.
float unitInterval(std::uint32_t bits);

// Same seed, same sequence.
class RandomGenerator
{
public:
    void reseed(float seed);
    float next();

private:
    std::mt19937 m_engine;
};

// The real thing: system clock, Qt dialogs over the application's window, and
// an error report that ends the program with exit status 1.
class DesktopServices : public Services
{
public:
    // The window that owns the dialogs: they open centred over it. Without one
    // they open centred on the screen.
    void setOwner(QWidget *window) { m_owner = window; }

    float timeOfDay() override;
    void randomize(float seed) override;
    float nextRandom() override;
    QString inputBox(const QString &prompt, const QString &title) override;
    void messageBox(const QString &text) override;
    void reportRuntimeError(const RuntimeError &error) override;

private:
    RandomGenerator m_random;
    QWidget *m_owner = nullptr;
};

} // namespace platform
