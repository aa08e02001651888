// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

enum class ChromaSampling { Full444, Half420 };

struct JpegError {
    QString reason;
};

// Baseline JFIF, Y Cb Cr in one interleaved scan. `image` is opaque.
// Throws JpegError.
QByteArray encodeJpeg(const QImage &image, ChromaSampling sampling);
