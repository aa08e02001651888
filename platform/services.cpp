// SPDX-License-Identifier: GPL-3.0-or-later
#include "services.h"

#include "message_box.h"
#include "runtime_error.h"

#include <QApplication>
#include <QInputDialog>
#include <QTime>

#include <bit>
#include <cstdio>
#include <cstdlib>

namespace platform {

float unitInterval(std::uint32_t bits)
{
    return float(bits >> 8) * 0x1p-24f;
}

void RandomGenerator::reseed(float seed)
{
    m_engine.seed(std::bit_cast<std::uint32_t>(seed));
}

float RandomGenerator::next()
{
    return unitInterval(std::uint32_t(m_engine()));
}

float DesktopServices::timeOfDay()
{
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
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

void DesktopServices::messageBox(const QString &text)
{
    MessageBox box(text, QApplication::activeWindow());
    box.exec();
}

void DesktopServices::reportRuntimeError(const RuntimeError &error)
{
    const QString message = error.message();
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::fflush(stderr);
    MessageBox box(message, QApplication::activeWindow());
    box.exec();
    // The program ends here: nothing of the failed action goes on.
    std::_Exit(EXIT_FAILURE);
}

} // namespace platform
