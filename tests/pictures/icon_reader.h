// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QtEndian>

// Reads icon files independently of the code that writes them.
struct IconEntry {
    int width = 0; // as stored: 0 means 256
    int height = 0;
    int colourCount = 0;
    int reserved = 0;
    int planes = 0;
    int bitCount = 0;
    quint32 bytes = 0;
    quint32 offset = 0;
    QByteArray image;

    int pixelSize() const { return width == 0 ? 256 : width; }
};

// The caller makes sure that two bytes are there from this position on; nothing is checked here.
inline quint16 word(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

inline quint32 dword(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

// Empty when the directory does not fit the file.
inline QList<IconEntry> readIconDirectory(const QByteArray &file)
{
    QList<IconEntry> entries;
    if (file.size() < 6)
        return entries;
    // The count is in bytes 4 and 5 of the six-byte header, which the size check above has made
    // sure of.
    const int count = word(file, 4);
    for (int i = 0; i < count; ++i) {
        // Entries of 16 bytes follow the header, so entry 2 starts at byte 38. One entry cut short
        // discards the whole list.
        const qsizetype at = 6 + 16 * i;
        if (at + 16 > file.size())
            return {};
        IconEntry entry;
        // Through quint8 because char may be signed: a stored 200 would otherwise become -56.
        entry.width = quint8(file[at]);
        entry.height = quint8(file[at + 1]);
        entry.colourCount = quint8(file[at + 2]);
        entry.reserved = quint8(file[at + 3]);
        entry.planes = word(file, at + 4);
        entry.bitCount = word(file, at + 6);
        entry.bytes = dword(file, at + 8);
        entry.offset = dword(file, at + 12);
        // Added in 64 bits, as a large offset plus a length could wrap round in 32 and seem to
        // fit.
        if (qint64(entry.offset) + entry.bytes > file.size())
            return {};
        entry.image = file.mid(entry.offset, entry.bytes);
        entries.append(entry);
    }
    return entries;
}

inline int rowBytes(int width, int bitCount)
{
    // Rows are padded to a multiple of four bytes: 48 pixels take 48 bytes at 8 bits, and 8 bytes,
    // not 6, at 1 bit.
    return (width * bitCount + 31) / 32 * 4;
}

inline bool maskBit(const IconEntry &entry, int x, int y)
{
    const int size = entry.pixelSize();
    const qsizetype colourTable = entry.bitCount == 8 ? 256 * 4 : 0;
    // The mask follows the 40-byte header, the colour table if there is one, and the colour rows.
    // For 48 pixels at 32 bits that is 40 + 192 * 48 = 9256.
    const qsizetype mask = 40 + colourTable + qsizetype(rowBytes(size, entry.bitCount)) * size;
    // Rows are stored bottom first, so y = 0 is the last one.
    const qsizetype at = mask + qsizetype(rowBytes(size, 1)) * (size - 1 - y) + x / 8;
    // The leftmost pixel is the highest bit: x = 10 is bit 0x20 of the row's second byte.
    return quint8(entry.image[at]) & (0x80 >> (x % 8));
}

// The colour and alpha of each pixel, top row first, as the bitmap stores them.
inline QImage decodeIconImage(const IconEntry &entry)
{
    // The image is taken to be square; the stored height is not used.
    const int size = entry.pixelSize();
    QImage image(size, size, QImage::Format_ARGB32);
    const qsizetype pixels = 40 + (entry.bitCount == 8 ? 256 * 4 : 0);
    for (int y = 0; y < size; ++y) {
        const qsizetype row = pixels + qsizetype(rowBytes(size, entry.bitCount)) * (size - 1 - y);
        for (int x = 0; x < size; ++x) {
            // At 32 bits the pixel holds its own colour. Otherwise its byte is an index into the
            // table after the header: index 3 is at byte 52.
            const char *bgra = entry.bitCount == 32
                ? entry.image.constData() + row + 4 * x
                : entry.image.constData() + 40 + 4 * quint8(entry.image[row + x]);
            // The mask decides only where the pixels have no alpha of their own; a set bit means
            // transparent.
            const int alpha = entry.bitCount == 32 ? quint8(bgra[3]) : (maskBit(entry, x, y) ? 0 : 255);
            image.setPixel(x, y, qRgba(quint8(bgra[2]), quint8(bgra[1]), quint8(bgra[0]), alpha));
        }
    }
    return image;
}
