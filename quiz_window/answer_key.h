// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <QtGlobal>

// Row n is the surname of the person in portrait n, rows 1 to 15.
inline constexpr qint16 answerKeyRows = 15;
QStringView answerKey(qint16 row);
