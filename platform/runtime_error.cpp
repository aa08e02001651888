// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime_error.h"

namespace platform {

// Inserts the description last, so a percent sequence inside it stays untouched.
QString RuntimeError::message() const
{
    return QStringLiteral("Ошибка выполнения %1: %2").arg(int(m_code)).arg(m_description);
}

} // namespace platform
