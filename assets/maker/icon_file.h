// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Windows icon files whose images are all BMP-coded: a bitmap info header,
// the palette (8-bit only), the colour rows and the AND mask, both bottom-up.
namespace icon_file {

struct Image {
    quint8 width = 0; // 0 stands for 256, as in the file
    quint8 height = 0;
    quint8 colourCount = 0;
    quint8 reserved = 0;
    quint16 planes = 1;
    quint16 bitCount = 0;
    QByteArray bitmap;
};

// `image` is unpremultiplied ARGB32; alpha below 128 counts as transparent in the mask.
Image trueColourImage(const QImage &image);
// The same drawing reduced to a palette of 256 colours.
Image indexedImage(const QImage &image);

QByteArray write(const QList<Image> &images);

struct FormatError {
    QString reason;
};

// Throws FormatError.
QList<Image> read(const QByteArray &file);
// The pixels of a 32-bit image, unpremultiplied ARGB32. Throws FormatError.
QImage decodeTrueColour(const Image &image);

} // namespace icon_file
