// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpeg_file.h"

#include <turbojpeg.h>

#include <memory>

namespace {

// Compresses an image to JPEG through the TurboJPEG C API, turning its error codes into JpegError.
constexpr int quality = 90;

struct HandleDeleter {
    void operator()(void *handle) const { tjDestroy(handle); }
};

} // namespace

QByteArray encodeJpeg(const QImage &image, ChromaSampling sampling)
{
    // Matches TJPF_RGB below. Qt pads rows to four bytes, so the compressor is given bytesPerLine
    // rather than three times the width.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const std::unique_ptr<void, HandleDeleter> compressor(tjInitCompress());
    if (!compressor)
        throw JpegError{QString::fromLocal8Bit(tjGetErrorStr2(nullptr))};
    // A null pointer makes tjCompress2 allocate the buffer itself; it belongs to us afterwards and
    // must go back through tjFree, on failure too.
    unsigned char *jpeg = nullptr;
    unsigned long jpegSize = 0;
    const int subsampling = sampling == ChromaSampling::Half420 ? TJSAMP_420 : TJSAMP_444;
    // No TJFLAG_PROGRESSIVE: the result stays baseline sequential.
    if (tjCompress2(compressor.get(), rgb.constBits(), rgb.width(), int(rgb.bytesPerLine()),
                    rgb.height(), TJPF_RGB, &jpeg, &jpegSize, subsampling, quality,
                    TJFLAG_ACCURATEDCT) != 0) {
        tjFree(jpeg);
        throw JpegError{QString::fromLocal8Bit(tjGetErrorStr2(compressor.get()))};
    }
    QByteArray result(reinterpret_cast<const char *>(jpeg), qsizetype(jpegSize));
    tjFree(jpeg);
    return result;
}
