// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows_resources.h"

#include <QDataStream>
#include <QIODevice>

namespace windows_resources {
namespace {

// Produces the pieces that turn an icon's images into Windows resources: the file names, the group
// directory and the script statements. The three must agree on the numbering, firstIconId plus the
// image's position, which makeWindowsResources also uses when it writes the image files.
constexpr int rtIcon = 3;
constexpr int rtGroupIcon = 14;
constexpr int iconGroupId = 1;

} // namespace

QString iconImageFileName(int id)
{
    return QStringLiteral("icon-%1.bin").arg(id);
}

QString iconGroupFileName()
{
    return QStringLiteral("icon-group-%1.bin").arg(iconGroupId);
}

QByteArray iconGroup(const QList<icon_file::Image> &images)
{
    QByteArray group;
    QDataStream out(&group, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const icon_file::Image &image = images[i];
        // Same fields as an icon file's directory entry, except that the last is a 16-bit resource
        // number instead of a 32-bit file offset.
        out << image.width << image.height << image.colourCount << image.reserved << image.planes
            << image.bitCount << quint32(image.bitmap.size()) << quint16(firstIconId + i);
    }
    return group;
}

QByteArray resourceScript(const QByteArray &scriptTemplate, qsizetype imageCount)
{
    // Numeric types keep the images and the group exactly as written here;
    // the ICON statement would renumber them.
    QByteArray statements = "LANGUAGE 0, 0\n";
    for (qsizetype i = 0; i < imageCount; ++i) {
        const int id = firstIconId + int(i);
        // The first image gives the statement 30001 3 "icon-30001.bin".
        statements += QStringLiteral("%1 %2 \"%3\"\n").arg(id).arg(rtIcon).arg(iconImageFileName(id)).toUtf8();
    }
    // No newline at the end, since the one after the marker in the template remains.
    statements += QStringLiteral("%1 %2 \"%3\"").arg(iconGroupId).arg(rtGroupIcon).arg(iconGroupFileName()).toUtf8();
    // replace changes the array in place, so it needs a copy of the const template.
    QByteArray script = scriptTemplate;
    return script.replace("@ICON_RESOURCES@", statements);
}

} // namespace windows_resources
