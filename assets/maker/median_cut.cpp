// SPDX-License-Identifier: GPL-3.0-or-later
#include "median_cut.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Picks a small palette for a set of pixels and finds the nearest entry in it. medianCutPalette
// counts the distinct colours into one list and treats boxes as half-open index ranges that
// together cover it. Splitting a box reorders only the colours inside its own range, so the other
// boxes stay valid. Each final box is averaged into one palette colour.
struct Colour {
    std::array<int, 3> channel; // red, green, blue
    qsizetype count;
};

struct Box {
    qsizetype begin;
    qsizetype end;
};

// The box must not be empty, since both iterators are dereferenced.
int channelRange(const QList<Colour> &colours, Box box, int channel)
{
    const auto [low, high] = std::minmax_element(
        colours.begin() + box.begin, colours.begin() + box.end,
        [channel](const Colour &a, const Colour &b) { return a.channel[channel] < b.channel[channel]; });
    return high->channel[channel] - low->channel[channel];
}

QRgb average(const QList<Colour> &colours, Box box)
{
    std::array<qint64, 3> sum{};
    qint64 total = 0;
    for (qsizetype i = box.begin; i < box.end; ++i) {
        for (int c = 0; c < 3; ++c)
            sum[c] += qint64(colours[i].channel[c]) * colours[i].count;
        total += colours[i].count;
    }
    // Adding half the total rounds to the nearest value: one pixel of 10 and two of 11 give (32 +
    // 1) / 3 = 11, where plain division gives 10.
    const auto mean = [&](int c) { return int((sum[c] + total / 2) / total); };
    return qRgb(mean(0), mean(1), mean(2));
}

} // namespace

QList<QRgb> medianCutPalette(const QList<QRgb> &pixels, int maxColours)
{
    QHash<QRgb, qsizetype> counts;
    for (QRgb pixel : pixels)
        ++counts[pixel | 0xff000000u];
    QList<Colour> colours;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        colours.append({{qRed(it.key()), qGreen(it.key()), qBlue(it.key())}, it.value()});
    // QHash order is random per run; sorting keeps the palette reproducible.
    std::sort(colours.begin(), colours.end(),
              [](const Colour &a, const Colour &b) { return a.channel < b.channel; });

    QList<Box> boxes;
    if (!colours.isEmpty())
        boxes.append({0, colours.size()});
    // Each round splits one box in two. Without any pixels there is no box to pick, so the loop
    // ends at once and the palette is empty.
    while (boxes.size() < maxColours) {
        qsizetype widest = -1;
        int widestChannel = 0;
        int widestRange = 0;
        for (qsizetype b = 0; b < boxes.size(); ++b) {
            for (int c = 0; c < 3; ++c) {
                const int range = channelRange(colours, boxes[b], c);
                // Starting from 0 with a strict comparison, a box with a single colour is never
                // chosen, and ties go to the earlier box and channel.
                if (range > widestRange) {
                    widest = b;
                    widestChannel = c;
                    widestRange = range;
                }
            }
        }
        if (widest < 0)
            break; // every box holds a single colour
        const Box box = boxes[widest];
        std::sort(colours.begin() + box.begin, colours.begin() + box.end,
                  [c = widestChannel](const Colour &a, const Colour &b) {
                      // std::sort is not stable, so colours equal in this channel are ordered by
                      // all three; being distinct, they then have just one possible order.
                      if (a.channel[c] != b.channel[c])
                          return a.channel[c] < b.channel[c];
                      return a.channel < b.channel;
                  });
        qsizetype total = 0;
        for (qsizetype i = box.begin; i < box.end; ++i)
            total += colours[i].count;
        // Moves the split until the left part holds at least half the pixels, yet always leaves
        // one colour on the right. Counts 5, 1, 1, 1 split after the first colour, and 1, 1, 1, 5
        // after the third. Neither half can be empty, as channelRange requires.
        qsizetype split = box.begin + 1;
        for (qsizetype seen = colours[box.begin].count; split < box.end - 1 && seen * 2 < total; ++split)
            seen += colours[split].count;
        boxes[widest] = {box.begin, split};
        boxes.append({split, box.end});
    }

    QList<QRgb> palette;
    for (const Box &box : boxes)
        palette.append(average(colours, box));
    return palette;
}

int nearestIndex(const QList<QRgb> &palette, QRgb colour)
{
    // Ties keep the lowest index. An empty palette also yields 0, so callers must not use the
    // result as an index then.
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(colour);
        const int dg = qGreen(palette[i]) - qGreen(colour);
        const int db = qBlue(palette[i]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}
