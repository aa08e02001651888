// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A static library using the pictures, as the window library does.
QString picturePath(const QString &name);
