// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Rendering of the picture sources. A source may use the shared pieces kept in
// the parts folder (each file there holds one <defs> block): their content is
// placed in front of the source's own, so <use xlink:href="#piece"/> finds them.
namespace svg_scene {

struct RenderError {
    QString file;
    QString reason;
};

// The whole file. Throws RenderError.
QByteArray readFile(const QString &path);

// Renders `source` at `size`, transparent where nothing is drawn.
// `partsDir` may be empty. Throws RenderError.
QImage render(const QString &source, QSize size, const QString &partsDir);

// Renders the collage and puts portrait NN into every element "medallion-NN"
// of it: the portrait's element "medallion-frame" (or, lacking one, the whole
// portrait) fills the medallion's bounds, clipped to the inscribed ellipse.
QImage renderCollage(const QString &collage, QSize size, const QString &portraitsDir);

} // namespace svg_scene
