// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace platform {

// Every control call leaves the floating-point status clear, so that the
// check after a computation sees only the flags of that computation.
void clearFloatingPointStatus();

// Throws RuntimeError::FloatingPoint when an invalid operation, a division by
// zero or an overflow has been flagged since the status was last cleared.
void checkFloatingPoint();

// The floor of `value` as a 16-bit integer; RuntimeError::Overflow outside
// -32768..32767 and for NaN.
qint16 floorToInt16(double value);

} // namespace platform
