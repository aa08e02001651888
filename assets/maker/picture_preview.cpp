// SPDX-License-Identifier: GPL-3.0-or-later
// Renders one picture source to PNG, as the build renders it, for looking at.
//   picture_preview <source.svg> <out.png> <width> <height>
// Portraits pick up the shared parts beside them; collage.svg gets its medallions.
#include "svg_scene.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build step has no display
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: picture_preview <source.svg> <out.png> <width> <height>\n");
        return 2;
    }
    const QFileInfo source(args[1]);
    const QSize size(args[3].toInt(), args[4].toInt());
    try {
        QImage image;
        if (source.fileName() == QLatin1String("collage.svg"))
            image = svg_scene::renderCollage(source.filePath(), size,
                                             source.dir().filePath(QStringLiteral("portraits")));
        else
            image = svg_scene::render(source.filePath(), size,
                                      source.dir().filePath(QStringLiteral("parts")));
        if (!image.save(args[2]))
            throw svg_scene::RenderError{args[2], QStringLiteral("cannot write")};
    } catch (const svg_scene::RenderError &error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(error.file), qPrintable(error.reason));
        return 1;
    }
    return 0;
}
