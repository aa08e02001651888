// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology is told of the controls that Qt does not know:
// the form is a frame under its caption, a label is static text under its
// caption, and a text box is named by its label (see Form::labelOf).
#include <QString>

namespace platform {

class Label;

// Tells assistive technology that the label's caption is no longer `old`, so
// that a screen reader reads out the new one.
void captionChanged(Label &label, const QString &old);

} // namespace platform
