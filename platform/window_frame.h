// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QRect;
class QWidget;

namespace platform {

// Places the top-level `window`, not yet shown, so that the centre of its
// frame, the window manager's decoration included, is the centre of `over`,
// keeping the frame inside `within` where it fits, and its top-left corner
// where it does not. Under X11 the window manager is asked for the frame it
// will draw; where it does not tell, the window is placed as if it had none.
void placeCentred(QWidget &window, const QRect &over, const QRect &within);

} // namespace platform
