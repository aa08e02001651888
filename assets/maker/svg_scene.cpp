// SPDX-License-Identifier: GPL-3.0-or-later
#include "svg_scene.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace svg_scene {
namespace {

// The content between the root element's start tag and its end tag.
QByteArray innerOfRoot(const QByteArray &svg, const QString &path)
{
    const qsizetype root = svg.indexOf("<svg");
    // This is a text search, not a parse: the first '>' after "<svg" is taken as the end of the
    // start tag, so no attribute of the root may contain that character.
    const qsizetype open = root < 0 ? -1 : svg.indexOf('>', root);
    const qsizetype close = svg.lastIndexOf("</svg>");
    // Also catches a missing end tag, where close is -1, and so a self-closing root. An empty root
    // passes and yields no content.
    if (open < 0 || close < open)
        throw RenderError{path, QStringLiteral("no <svg> root element")};
    return svg.mid(open + 1, close - open - 1);
}

QByteArray withSharedParts(const QByteArray &svg, const QString &path, const QString &partsDir)
{
    if (partsDir.isEmpty())
        return svg;
    QByteArray shared;
    const QDir dir(partsDir);
    // Sorting by name keeps the combined text the same on every machine. A folder that doesn't
    // exist lists no files, so the source is then used without additions.
    for (const QString &name : dir.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        const QString partPath = dir.filePath(name);
        // The part's root tag is dropped, so any namespace prefix its content uses must be
        // declared on the source's root as well.
        shared += innerOfRoot(readFile(partPath), partPath);
    }
    const qsizetype root = svg.indexOf("<svg");
    const qsizetype open = root < 0 ? -1 : svg.indexOf('>', root);
    if (open < 0)
        throw RenderError{path, QStringLiteral("no <svg> root element")};
    QByteArray combined = svg;
    combined.insert(open + 1, shared);
    return combined;
}

void loadInto(QSvgRenderer &renderer, const QString &source, const QString &partsDir)
{
    const QByteArray svg = withSharedParts(readFile(source), source, partsDir);
    if (!renderer.load(svg) || !renderer.isValid())
        throw RenderError{source, QStringLiteral("not a valid SVG drawing")};
}

QImage blank(QSize size)
{
    // A new QImage holds undefined pixels, hence the fill. A size that cannot be allocated gives a
    // null image, which makeJpeg tests for after rendering.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RenderError{path, file.errorString()};
    return file.readAll();
}

QImage render(const QString &source, QSize size, const QString &partsDir)
{
    QSvgRenderer renderer;
    loadInto(renderer, source, partsDir);
    QImage image = blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

QImage renderCollage(const QString &collage, QSize size, const QString &portraitsDir)
{
    // The collage and its portraits draw on the same parts folder, the one inside the portraits
    // folder.
    const QString partsDir = QDir(portraitsDir).filePath(QStringLiteral("parts"));
    QSvgRenderer scene;
    loadInto(scene, collage, partsDir);
    QImage image = blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF target(QPointF(0, 0), QSizeF(size));
    scene.render(&painter, target);

    // Element bounds are in the drawing's own units and must be mapped to pixels the way the scene
    // was. With a view box of 0 0 400 300 drawn at 800x600, a medallion at x = 50 that is 40 wide
    // gets a slot at x = 100, 80 wide.
    const QRectF viewBox = scene.viewBoxF();
    const qreal sx = target.width() / viewBox.width();
    const qreal sy = target.height() / viewBox.height();
    for (int n = 1; n <= 15; ++n) {
        const QString id = QStringLiteral("medallion-%1").arg(n, 2, 10, QLatin1Char('0'));
        // The collage may leave out medallions, but one that exists needs its portrait file;
        // otherwise loadInto throws and no collage is returned.
        if (!scene.elementExists(id))
            continue;
        const QRectF b = scene.boundsOnElement(id);
        const QRectF slot((b.x() - viewBox.x()) * sx, (b.y() - viewBox.y()) * sy,
                          b.width() * sx, b.height() * sy);
        const QString source = QDir(portraitsDir).filePath(
            QStringLiteral("portrait%1.svg").arg(n, 2, 10, QLatin1Char('0')));
        QSvgRenderer portrait;
        loadInto(portrait, source, partsDir);
        // Narrowing the view box to the frame makes render stretch just that region over the slot.
        // It has to happen before the portrait is rendered.
        if (portrait.elementExists(QStringLiteral("medallion-frame")))
            portrait.setViewBox(portrait.boundsOnElement(QStringLiteral("medallion-frame")));
        painter.save();
        QPainterPath clip;
        // What the portrait draws outside its frame would land beyond the slot; the ellipse cuts
        // that off along with the corners. The restore below ends the clip with this medallion.
        clip.addEllipse(slot);
        painter.setClipPath(clip);
        portrait.render(&painter, slot);
        painter.restore();
    }
    return image;
}

} // namespace svg_scene
