// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_file.h"

#include "median_cut.h"

#include <QDataStream>
#include <QIODevice>
#include <QHash>

namespace icon_file {
namespace {

// Turns ARGB32 drawings into the bytes of an icon file and back. trueColourImage and indexedImage
// each build one complete bitmap (header, colour rows, mask), sharing the helpers below for
// everything but the colours. write puts a directory in front of a list of such bitmaps. read
// takes the directory apart again but leaves the bitmaps unexamined, and decodeTrueColour turns a
// 32-bit one back into pixels. Every stream is switched to little-endian before its first value,
// because QDataStream defaults to big-endian.
constexpr int infoHeaderSize = 40;
constexpr int directoryEntrySize = 16;
constexpr int opaqueAlpha = 128;

// Bitmap rows are padded to a multiple of four bytes. At 1 bit per pixel a width of 48 gives (48 +
// 31) / 32 = 2 units, so 8 bytes where 6 hold the pixels.
int rowBytes(int width, int bitCount)
{
    return (width * bitCount + 31) / 32 * 4;
}

void writeInfoHeader(QDataStream &out, QSize size, int bitCount)
{
    // The size field covers the colour rows and the mask but not the palette. For 16x16 at 32 bits
    // that is 64 * 16 + 4 * 16 = 1088 bytes.
    const int colourBytes = rowBytes(size.width(), bitCount) * size.height();
    const int maskBytes = rowBytes(size.width(), 1) * size.height();
    out << quint32(infoHeaderSize) << qint32(size.width())
        << qint32(2 * size.height()) // colour rows and mask rows
        << quint16(1) << quint16(bitCount) << quint32(0) // BI_RGB
        << quint32(colourBytes + maskBytes) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
}

void writeMask(QDataStream &out, const QImage &image)
{
    QByteArray row(rowBytes(image.width(), 1), '\0');
    for (int y = image.height() - 1; y >= 0; --y) {
        // Bits are only ever switched on below, so the previous row has to be wiped first.
        row.fill('\0');
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A set bit marks a transparent pixel, with the leftmost pixel in the highest bit: x =
            // 10 sets 0x80 >> 2 = 0x20 in byte 1.
            if (qAlpha(pixels[x]) < opaqueAlpha)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        // Raw, because streaming the QByteArray itself would put a length in front of the data.
        out.writeRawData(row.constData(), int(row.size()));
    }
}

Image directoryEntry(QSize size, int bitCount, QByteArray bitmap)
{
    Image entry;
    // One byte per side: 256 wraps to 0, which readers take as 256 again. Sides must lie between 1
    // and 256 for this to be reversible.
    entry.width = quint8(size.width() & 0xff);
    entry.height = quint8(size.height() & 0xff);
    entry.bitCount = quint16(bitCount);
    entry.bitmap = std::move(bitmap);
    return entry;
}

} // namespace

Image trueColourImage(const QImage &image)
{
    // The scan lines are read as QRgb below, which only fits a 32-bit format. The assertion
    // vanishes in release builds, so callers must convert beforehand, as makeIcon does.
    Q_ASSERT(image.format() == QImage::Format_ARGB32);
    QByteArray bitmap;
    QDataStream out(&bitmap, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    writeInfoHeader(out, image.size(), 32);
    // Rows run from the bottom up and pixels are stored blue first. Four bytes per pixel always
    // end on a four-byte boundary, so no padding is needed.
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out << quint8(qBlue(pixels[x])) << quint8(qGreen(pixels[x])) << quint8(qRed(pixels[x]))
                << quint8(qAlpha(pixels[x]));
    }
    writeMask(out, image);
    return directoryEntry(image.size(), 32, bitmap);
}

Image indexedImage(const QImage &image)
{
    Q_ASSERT(image.format() == QImage::Format_ARGB32);
    // Only pixels the mask lets through take part in the quantisation, so colours hidden under
    // transparency use up no palette entries.
    QList<QRgb> opaque;
    for (int y = 0; y < image.height(); ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(pixels[x]) >= opaqueAlpha)
                opaque.append(pixels[x]);
        }
    }
    // Entry 0 stays black for the masked pixels, so drawing them XORs nothing.
    const QList<QRgb> quantised = medianCutPalette(opaque, 255);
    // With at most 255 quantised colours the palette never exceeds 256 entries, and quantised
    // colour i sits at palette index i + 1.
    const QList<QRgb> palette = QList<QRgb>{qRgb(0, 0, 0)} + quantised;

    QByteArray bitmap;
    QDataStream out(&bitmap, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    writeInfoHeader(out, image.size(), 8);
    // The header leaves the number of used colours at 0, which means the full 256 for 8 bits, so
    // unused entries must be written too.
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < palette.size() ? palette[i] : 0;
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
    // Remembers the index of each distinct colour, so the linear palette search runs once per
    // colour and not once per pixel.
    QHash<QRgb, quint8> indexOf;
    // Every pixel byte is overwritten in each row, so unlike the mask row this needs no clearing;
    // the padding bytes keep their initial zero.
    QByteArray row(rowBytes(image.width(), 8), '\0');
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(pixels[x]) < opaqueAlpha) {
                row[x] = 0;
                continue;
            }
            const QRgb colour = pixels[x] | 0xff000000u;
            auto found = indexOf.constFind(colour);
            // The search covers only the quantised colours, and the 1 skips the reserved entry. An
            // opaque black pixel therefore never lands on index 0. An opaque pixel also guarantees
            // that the list searched is not empty.
            if (found == indexOf.constEnd())
                found = indexOf.insert(colour, quint8(1 + nearestIndex(quantised, colour)));
            row[x] = char(*found);
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    writeMask(out, image);
    return directoryEntry(image.size(), 8, bitmap);
}

QByteArray write(const QList<Image> &images)
{
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    // Offsets count from the start of the file, and the first bitmap follows the 6-byte header and
    // the directory: two images start at 6 + 2 * 16 = 38.
    quint32 offset = 6 + directoryEntrySize * quint32(images.size());
    for (const Image &image : images) {
        out << image.width << image.height << image.colourCount << image.reserved << image.planes
            << image.bitCount << quint32(image.bitmap.size()) << offset;
        offset += quint32(image.bitmap.size());
    }
    // Must go through the images in the same order as the directory loop, or the offsets point at
    // the wrong bitmaps.
    for (const Image &image : images)
        out.writeRawData(image.bitmap.constData(), int(image.bitmap.size()));
    return file;
}

QList<Image> read(const QByteArray &file)
{
    QDataStream in(file);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 reserved, type, count;
    in >> reserved >> type >> count;
    if (in.status() != QDataStream::Ok || reserved != 0 || type != 1 || count == 0)
        throw FormatError{QStringLiteral("not an icon file")};
    QList<Image> images;
    for (int i = 0; i < count; ++i) {
        Image image;
        quint32 bytes, offset;
        in >> image.width >> image.height >> image.colourCount >> image.reserved >> image.planes
            >> image.bitCount >> bytes >> offset;
        // The sum is taken in 64 bits; in 32 bits a large offset plus a large length could wrap
        // around and pass the test.
        if (in.status() != QDataStream::Ok || qint64(offset) + bytes > file.size())
            throw FormatError{QStringLiteral("icon directory entry %1 points outside the file").arg(i + 1)};
        image.bitmap = file.mid(offset, bytes);
        images.append(image);
    }
    return images;
}

QImage decodeTrueColour(const Image &image)
{
    const int width = image.width == 0 ? 256 : image.width;
    const int height = image.height == 0 ? 256 : image.height;
    // Covers the header and the colour rows, for 16x16 40 + 4 * 16 * 16 = 1064 bytes. The mask is
    // neither required nor read, since the alpha bytes already carry the transparency.
    const qsizetype needed = infoHeaderSize + qsizetype(4) * width * height;
    if (image.bitCount != 32 || image.bitmap.size() < needed)
        throw FormatError{QStringLiteral("no 32-bit image of %1x%2 pixels").arg(width).arg(height)};
    QImage pixels(width, height, QImage::Format_ARGB32);
    const auto *bgra = reinterpret_cast<const uchar *>(image.bitmap.constData()) + infoHeaderSize;
    // The first stored row is the bottom one, so y counts down while bgra moves forward.
    for (int y = height - 1; y >= 0; --y) {
        auto *line = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        for (int x = 0; x < width; ++x, bgra += 4)
            line[x] = qRgba(bgra[2], bgra[1], bgra[0], bgra[3]);
    }
    return pixels;
}

} // namespace icon_file
