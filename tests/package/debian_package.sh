#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of this build tree with CPack and checks it the way
# Debian's tools and a desktop would read it: lintian, the file list, the control
# fields, the stripped program, the desktop entry, the AppStream metadata, the
# changelog and the copyright file.
set -u
export LC_ALL=C.UTF-8

cpack_config=${1:?usage: $0 CPACK_CONFIG VERSION BUILD_TYPE SOURCE_DIR}
version=${2:?}
build_type=${3-}
source_dir=${4:?}

if [ "$build_type" != Release ]; then
    echo "skipped: packages are made from the release build, this one is '${build_type:-none}'" \
        "(a sanitized binary would also bring the sanitizer runtimes into the dependencies)"
    exit 77
fi

for tool in cpack lintian dpkg-deb dpkg-parsechangelog appstreamcli desktop-file-validate readelf strings man; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: $tool is missing; scripts/setup-debian.sh installs it"
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
ok() { echo "ok: $*"; }
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
finish() {
    [ "$failures" -eq 0 ] && exit 0
    echo "$failures check(s) failed"
    exit 1
}

readonly app_id=ru.tavrolin.tavrolin
readonly icon_sizes="16 24 32 48 64 128 256"
root="$work/root"

if ! cpack --config "$cpack_config" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack failed"
    finish
fi
deb="$work/out/tavrolin_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    fail "no $(basename "$deb"); cpack made: $(cd "$work/out" && ls -- *.deb 2>/dev/null)"
    finish
fi
ok "built $(basename "$deb")"

# Warnings fail too: groff's complaints about the manual page and most desktop
# entry faults are warnings. Informational tags are shown for the record.
if lintian --fail-on error,warning --display-level '>=info' "$deb" >"$work/lintian.log" 2>&1; then
    ok "lintian: no errors or warnings"
else
    fail "lintian:"
fi
grep -v 'running with root privileges' "$work/lintian.log"

# expect_equal WHAT SEEN EXPECTED
expect_equal() {
    if [ "$2" = "$3" ]; then ok "$1: $2"; else fail "$1: expected '$3', seen '$2'"; fi
}
field() { dpkg-deb --field "$deb" "$1"; }
expect_field() { expect_equal "$1" "$(field "$1")" "$2"; }
expect_field Package tavrolin
expect_field Version "$version"
expect_field Section education
# A package relation is a list split at commas.
relations() { field "$1" | tr ',' '\n' | sed 's/^ *//; s/ *(.*//'; }
for package in fonts-paratype fonts-urw-base35 libqt6widgets6 libc6; do
    if relations Depends | grep -qx "$package"; then
        ok "depends on $package"
    else
        fail "does not depend on $package: $(field Depends)"
    fi
done
if relations Recommends | grep -qx qt6-translations-l10n; then
    ok "recommends qt6-translations-l10n"
else
    fail "does not recommend qt6-translations-l10n: '$(field Recommends)'"
fi
# An English paragraph, then a Russian one.
description=$(field Description | tail -n +2)
english=$(printf '%s\n' "$description" | sed '/^ \.$/,$d')
russian=$(printf '%s\n' "$description" | sed '1,/^ \.$/d')
if printf '%s' "$english" | grep -qP '\p{Latin}' && printf '%s' "$russian" | grep -qP '\p{Cyrillic}' \
    && ! printf '%s' "$russian" | grep -qP '\p{Latin}'; then
    ok "description in English, then Russian"
else
    fail "expected an English paragraph and a Russian one:"
    printf '%s\n' "$description"
fi

# Every regular file of the package, and nothing else.
expected="$work/expected" listed="$work/listed"
{
    echo ./usr/bin/tavrolin
    echo "./usr/share/applications/$app_id.desktop"
    echo "./usr/share/metainfo/$app_id.metainfo.xml"
    for size in $icon_sizes; do echo "./usr/share/icons/hicolor/${size}x$size/apps/tavrolin.png"; done
    echo ./usr/share/icons/hicolor/scalable/apps/tavrolin.svg
    echo ./usr/share/man/man1/tavrolin.1.gz
    echo ./usr/share/doc/tavrolin/copyright
    echo ./usr/share/doc/tavrolin/changelog.gz
} | sort >"$expected"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort >"$listed"
if cmp -s "$expected" "$listed"; then
    ok "the package holds the $(wc -l <"$listed") files expected"
else
    fail "package contents (-expected +listed):"
    diff "$expected" "$listed" | grep '^[<>]' | sed 's/^</-/; s/^>/+/'
fi

dpkg-deb --extract "$deb" "$root"

if readelf --section-headers --wide "$root/usr/bin/tavrolin" | grep -qE '\.symtab|\.debug_'; then
    fail "the program is not stripped"
else
    ok "the program is stripped"
fi

# The program tells the desktop the entry's name (Wayland's app id).
if strings -a "$root/usr/bin/tavrolin" | grep -qx "$app_id"; then
    ok "the program names its desktop entry $app_id"
else
    fail "the program does not name its desktop entry $app_id"
fi

desktop="$root/usr/share/applications/$app_id.desktop"
if desktop-file-validate "$desktop"; then ok "desktop-file-validate"; else fail "desktop-file-validate"; fi
entry() { sed -n "s/^$1=//p" "$desktop"; }
exec_name=$(entry Exec)
if [ -x "$root/usr/bin/${exec_name%% *}" ]; then
    ok "Exec=$exec_name is in /usr/bin"
else
    fail "Exec=$exec_name is not in the package's /usr/bin"
fi
icon=$(entry Icon)
missing=""
for file in $(for size in $icon_sizes; do echo "${size}x$size/apps/$icon.png"; done) "scalable/apps/$icon.svg"; do
    [ -f "$root/usr/share/icons/hicolor/$file" ] || missing="$missing $file"
done
if [ -z "$missing" ]; then
    ok "Icon=$icon is there at $icon_sizes and scalable"
else
    fail "Icon=$icon has no hicolor icon:$missing"
fi
# The scalable icon is the window icon's own drawing, and stands alone.
svg="$root/usr/share/icons/hicolor/scalable/apps/$icon.svg"
if [ -f "$svg" ]; then
    if cmp -s "$svg" "$source_dir/assets/icons/magnifier.svg"; then
        ok "the scalable icon is the window icon's drawing"
    else
        fail "the scalable icon differs from assets/icons/magnifier.svg"
    fi
    # An href or url() to anything but an element of the same file.
    if grep -qE "href=[\"'][^#]|url\\([\"']?[^#]" "$svg"; then
        fail "the scalable icon refers to other files"
    else
        ok "the scalable icon refers to no other file"
    fi
fi

metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
if appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1; then
    ok "appstreamcli validate"
else
    fail "appstreamcli validate:"
    cat "$work/appstream.log"
fi
# The tree as installed: the launchable desktop entry must be found beside it.
if appstreamcli validate-tree --no-net "$root" >"$work/appstream-tree.log" 2>&1; then
    ok "appstreamcli validate-tree"
else
    fail "appstreamcli validate-tree:"
    cat "$work/appstream-tree.log"
fi
component_id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
expect_equal "component id (the desktop entry's name)" "$component_id" "$app_id"
release=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo" | head -n 1)
expect_equal "latest AppStream release" "$release" "$version"

gunzip -c "$root/usr/share/doc/tavrolin/changelog.gz" >"$work/changelog"
changelog_version=$(dpkg-parsechangelog --file "$work/changelog" --show-field Version)
expect_equal "latest changelog entry" "$changelog_version" "$version"

# The machine-readable copyright format, with the whole work under GPL-3+.
copyright="$root/usr/share/doc/tavrolin/copyright"
if head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    && awk -v RS= '/(^|\n)Files: \*\n/ && /\nLicense: GPL-3\+(\n|$)/ { found = 1 } END { exit !found }' "$copyright"; then
    ok "copyright: machine-readable, Files: * under GPL-3+"
else
    fail "copyright: expected the machine-readable format with Files: * under GPL-3+"
fi
if cmp -s "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3; then
    ok "LICENSE is the GNU GPL version 3"
else
    fail "LICENSE differs from the GNU GPL version 3 that Debian ships"
fi

finish
