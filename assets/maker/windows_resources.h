// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "icon_file.h"

// The program icon as Windows resources: each image of the icon file becomes an
// RT_ICON resource numbered from firstIconId, and icon group 1 lists them in
// the file's order.
namespace windows_resources {

constexpr int firstIconId = 30001;

QString iconImageFileName(int id);
QString iconGroupFileName();

QByteArray iconGroup(const QList<icon_file::Image> &images);

// `scriptTemplate` with its line "@ICON_RESOURCES@" replaced by the statements
// that include the files named above.
QByteArray resourceScript(const QByteArray &scriptTemplate, qsizetype imageCount);

} // namespace windows_resources
