// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRgb>

// Reduces `pixels` (opaque colours, repeats allowed) to at most `maxColours`
// colours by median cut. The result depends only on the input, not on its order.
QList<QRgb> medianCutPalette(const QList<QRgb> &pixels, int maxColours);

// Index of the palette colour closest to `colour`.
int nearestIndex(const QList<QRgb> &palette, QRgb colour);
