// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the program's pictures from their SVG sources; run by the build.
//   picture_maker portrait <out.jpg> <width>x<height> <4:2:0|4:4:4> <source.svg> <parts-dir>
//   picture_maker collage <out.jpg> <width>x<height> <4:2:0|4:4:4> <collage.svg> <portraits-dir>
//   picture_maker icon <out.ico> <source.svg> [<small-source.svg>]
//   picture_maker icon-png <out.png> <size> <icon.ico>
//   picture_maker windows-resources <out.rc> <icon.ico> <template.rc>
// Every output is written whole or not at all; a failure prints one line
// naming the file at fault and exits non-zero.
#include "icon_file.h"
#include "jpeg_file.h"
#include "svg_scene.h"
#include "windows_resources.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>
#include <map>

using svg_scene::readFile;
using svg_scene::RenderError;

namespace {

constexpr int maxJpegSide = 65535;

struct UsageError {
};

// The icon's images in directory order: the 8-bit ones first for old
// displays, then 32-bit with alpha; large to small within each.
struct IconLayoutEntry {
    int size;
    int bitCount;
};
constexpr IconLayoutEntry iconLayout[] = {
    {48, 8}, {32, 8}, {24, 8}, {16, 8},
    {256, 32}, {128, 32}, {64, 32}, {48, 32}, {32, 32}, {24, 32}, {16, 32},
};
// Up to this size the icon is drawn from the simplified source, if there is one.
constexpr int smallIconLimit = 24;

void writeFile(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        throw RenderError{path, file.errorString()};
}

RenderError sizeError(const QString &out, const QString &size)
{
    return RenderError{out, QStringLiteral("cannot make a picture of %1 pixels").arg(size)};
}

QSize parseSize(const QString &text, const QString &out)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    bool widthOk = false;
    bool heightOk = false;
    const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(&widthOk), parts[1].toInt(&heightOk)) : QSize();
    if (!widthOk || !heightOk)
        throw UsageError{};
    if (size.width() < 1 || size.height() < 1 || size.width() > maxJpegSide || size.height() > maxJpegSide)
        throw sizeError(out, text);
    return size;
}

ChromaSampling parseSampling(const QString &text)
{
    if (text == QLatin1String("4:2:0"))
        return ChromaSampling::Half420;
    if (text == QLatin1String("4:4:4"))
        return ChromaSampling::Full444;
    throw UsageError{};
}

void makeJpeg(const QStringList &args, bool collage)
{
    if (args.size() != 5)
        throw UsageError{};
    const QString &out = args[0];
    const QSize size = parseSize(args[1], out);
    const ChromaSampling sampling = parseSampling(args[2]);
    const QString &source = args[3];
    const QString &companions = args[4]; // the parts folder, or for the collage the portraits folder
    const QImage drawing = collage ? svg_scene::renderCollage(source, size, companions)
                                   : svg_scene::render(source, size, companions);
    if (drawing.isNull())
        throw sizeError(out, args[1]);
    QImage flat(size, QImage::Format_RGB888);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, drawing);
    try {
        writeFile(out, encodeJpeg(flat, sampling));
    } catch (const JpegError &error) {
        throw RenderError{out, error.reason};
    }
}

void makeIcon(const QStringList &args)
{
    if (args.size() != 2 && args.size() != 3)
        throw UsageError{};
    const QString &out = args[0];
    const QString &source = args[1];
    const QString smallSource = args.value(2, source);
    std::map<int, QImage> drawings;
    QList<icon_file::Image> images;
    for (const IconLayoutEntry &entry : iconLayout) {
        QImage &drawing = drawings[entry.size];
        if (drawing.isNull()) {
            const QSize size(entry.size, entry.size);
            drawing = svg_scene::render(entry.size <= smallIconLimit ? smallSource : source, size, QString())
                          .convertToFormat(QImage::Format_ARGB32);
        }
        images.append(entry.bitCount == 8 ? icon_file::indexedImage(drawing) : icon_file::trueColourImage(drawing));
    }
    writeFile(out, icon_file::write(images));
}

QList<icon_file::Image> readIcon(const QString &path)
{
    try {
        return icon_file::read(readFile(path));
    } catch (const icon_file::FormatError &error) {
        throw RenderError{path, error.reason};
    }
}

void makeIconPng(const QStringList &args)
{
    if (args.size() != 3)
        throw UsageError{};
    const QString &out = args[0];
    bool sizeOk = false;
    const int size = args[1].toInt(&sizeOk);
    if (!sizeOk)
        throw UsageError{};
    const QString &icon = args[2];
    for (const icon_file::Image &image : readIcon(icon)) {
        if (image.bitCount != 32 || (image.width == 0 ? 256 : image.width) != size)
            continue;
        QImage pixels;
        try {
            pixels = icon_file::decodeTrueColour(image);
        } catch (const icon_file::FormatError &error) {
            throw RenderError{icon, error.reason};
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!pixels.save(&buffer, "PNG"))
            throw RenderError{out, QStringLiteral("cannot encode PNG")};
        writeFile(out, png);
        return;
    }
    throw RenderError{icon, QStringLiteral("holds no 32-bit image of %1x%1 pixels").arg(size)};
}

void makeWindowsResources(const QStringList &args)
{
    if (args.size() != 3)
        throw UsageError{};
    const QString &out = args[0];
    const QList<icon_file::Image> images = readIcon(args[1]);
    const QString &scriptTemplate = args[2];
    const QByteArray templateText = readFile(scriptTemplate);
    if (!templateText.contains("@ICON_RESOURCES@"))
        throw RenderError{scriptTemplate, QStringLiteral("has no line @ICON_RESOURCES@")};

    const QDir outDir = QFileInfo(out).dir();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int id = windows_resources::firstIconId + int(i);
        writeFile(outDir.filePath(windows_resources::iconImageFileName(id)), images[i].bitmap);
    }
    writeFile(outDir.filePath(windows_resources::iconGroupFileName()), windows_resources::iconGroup(images));
    // Written last and always anew, so whatever compiles it sees the new images.
    writeFile(out, windows_resources::resourceScript(templateText, images.size()));
}

// What QtSvg says about a drawing is worth seeing when the picture is made;
// the rest of Qt's chatter (and anything once a step has failed) only hides
// the one line that matters.
QStringList drawingWarnings;

void collectDrawingWarnings(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QLatin1String(context.category).startsWith(QLatin1String("qt.svg")))
        drawingWarnings.append(message);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build step has no display
    qInstallMessageHandler(collectDrawingWarnings);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(2);
    const QString command = app.arguments().value(1);
    try {
        if (command == QLatin1String("portrait"))
            makeJpeg(args, false);
        else if (command == QLatin1String("collage"))
            makeJpeg(args, true);
        else if (command == QLatin1String("icon"))
            makeIcon(args);
        else if (command == QLatin1String("icon-png"))
            makeIconPng(args);
        else if (command == QLatin1String("windows-resources"))
            makeWindowsResources(args);
        else
            throw UsageError{};
    } catch (const UsageError &) {
        std::fprintf(stderr, "usage:\n"
                     "  picture_maker portrait <out.jpg> <width>x<height> <4:2:0|4:4:4> <source.svg> <parts-dir>\n"
                     "  picture_maker collage <out.jpg> <width>x<height> <4:2:0|4:4:4> <collage.svg> <portraits-dir>\n"
                     "  picture_maker icon <out.ico> <source.svg> [<small-source.svg>]\n"
                     "  picture_maker icon-png <out.png> <size> <icon.ico>\n"
                     "  picture_maker windows-resources <out.rc> <icon.ico> <template.rc>\n");
        return 2;
    } catch (const RenderError &error) {
        std::fprintf(stderr, "%s: error: %s\n", qPrintable(QDir::toNativeSeparators(error.file)),
                     qPrintable(error.reason));
        return 1;
    }
    for (const QString &warning : std::as_const(drawingWarnings))
        std::fprintf(stderr, "warning: %s\n", qPrintable(warning));
    return 0;
}
