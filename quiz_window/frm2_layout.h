// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/layout.h"

#include <span>

// The quiz window's stored definition: the window, then its controls in the
// stored order, which is also their stacking order.
const platform::FormSpec &frm2Definition();
std::span<const platform::ControlSpec> frm2Controls();
