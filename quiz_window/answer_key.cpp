// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_key.h"

#include <array>

namespace {

// Keeps the surnames in portrait order and serves them by one-based row, so row 1 reads index 0.
constexpr std::array<QStringView, answerKeyRows> surnames{
    u"Пушкин",
    u"Гагарин",
    u"Чапаев",
    u"Ломоносов",
    u"Столыпин",
    u"Ахматова",
    u"Андропов",
    u"Сталин",
    u"Курчатов",
    u"Врангель",
    u"Горбачёв",
    u"Пожарский",
    u"Кутузов",
    u"Менделеев",
    u"Суворов",
};

} // namespace

QStringView answerKey(qint16 row)
{
    // Checked in debug builds only; callers must keep to the range themselves.
    Q_ASSERT(row >= 1 && row <= answerKeyRows);
    return surnames[row - 1];
}
