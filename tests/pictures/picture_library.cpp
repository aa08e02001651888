// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_library.h"

// Turns a picture's name into its Qt resource path.
QString picturePath(const QString &name)
{
    return QStringLiteral(":/pictures/") + name;
}
