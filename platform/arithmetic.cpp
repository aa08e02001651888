// SPDX-License-Identifier: GPL-3.0-or-later
#include "arithmetic.h"

#include "runtime_error.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace platform {

void clearFloatingPointStatus()
{
    std::feclearexcept(FE_ALL_EXCEPT);
}

void checkFloatingPoint()
{
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW))
        throw RuntimeError(RuntimeError::FloatingPoint, QStringLiteral("ошибка вычислений с плавающей точкой"));
}

qint16 floorToInt16(double value)
{
    const double floored = std::floor(value);
    // Written so that NaN fails both comparisons and lands in the error.
    if (!(floored >= std::numeric_limits<qint16>::min() && floored <= std::numeric_limits<qint16>::max()))
        throw RuntimeError(RuntimeError::Overflow, QStringLiteral("переполнение"));
    return static_cast<qint16>(floored);
}

} // namespace platform
