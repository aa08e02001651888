// SPDX-License-Identifier: GPL-3.0-or-later
#include "services.h"

#include "message_box.h"
#include "runtime_error.h"
#include "window_frame.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QScreen>
#include <QTime>

#include <bit>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Centred over the owner, frame over frame, or on the screen without one.
// Qt's own placement centres the client areas, and only roughly.
void placeOver(QDialog &dialog, const QWidget *owner)
{
    // The size must be final before placing, because placeCentred reads window.size() and the
    // dialog has not been shown yet.
    dialog.ensurePolished();
    dialog.adjustSize();
    const QRect available = (owner ? owner->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    placeCentred(dialog, owner ? owner->frameGeometry() : available, available);
}

} // namespace

float unitInterval(std::uint32_t bits)
{
    // Dropping 8 bits leaves at most 16777215, which a float holds exactly: 0xFFFFFFFF gives just
    // under 1, and 0x80000000 gives 0.5.
    return float(bits >> 8) * 0x1p-24f;
}

void RandomGenerator::reseed(float seed)
{
    // Seeds with the float's bit pattern, not its value, so 0.25 and 0.75 give different sequences
    // where a cast to integer would make both 0.
    m_engine.seed(std::bit_cast<std::uint32_t>(seed));
}

float RandomGenerator::next()
{
    return unitInterval(std::uint32_t(m_engine()));
}

float DesktopServices::timeOfDay()
{
    // A float has 24 significant bits, so late in the day the milliseconds are rounded to steps of
    // 8.
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

void DesktopServices::randomize(float seed)
{
    m_random.reseed(seed);
}

float DesktopServices::nextRandom()
{
    return m_random.next();
}

QString DesktopServices::inputBox(const QString &prompt, const QString &title)
{
    QInputDialog dialog(m_owner);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    placeOver(dialog, m_owner);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

void DesktopServices::messageBox(const QString &text)
{
    MessageBox box(text, m_owner);
    placeOver(box, m_owner);
    box.exec();
}

void DesktopServices::reportRuntimeError(const RuntimeError &error)
{
    const QString message = error.message();
    // Written before the box opens, so the line is out while the box still waits for the user.
    // std::_Exit runs no destructors or exit handlers.
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::fflush(stderr);
    MessageBox box(message, m_owner);
    placeOver(box, m_owner);
    box.exec();
    // The program ends here: nothing of the failed action goes on.
    std::_Exit(EXIT_FAILURE);
}

} // namespace platform
