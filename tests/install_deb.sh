#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package that `cpack -G DEB` makes of this build: its control
# fields and dependencies, its files, and the program unpacked from it
# starting on its own. Nothing is installed on the machine.
#   tests/install_deb.sh BUILD-DIR VERSION
set -uo pipefail
build=$(cd "$1" && pwd)
version=$2

work=$(mktemp -d)
. "$(dirname "$0")/sprawdz.sh"
cleanup() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if ! (cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1; then
    echo "FAIL!  : cpack -G DEB -- $(tail -n 20 "$work/cpack.log")"
    exit 1
fi
arch=$(dpkg --print-architecture)
deb="$work/out/frakcik_${version}_$arch.deb"
check "cpack made frakcik_${version}_$arch.deb" "$([ -f "$deb" ]; echo $?)" "$(ls "$work/out")"
[ -f "$deb" ] || { check_summary; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
check "the package is frakcik $version" \
    "$([ "$(field Package)" = frakcik ] && [ "$(field Version)" = "$version" ]; echo $?)" \
    "$(field Package) $(field Version)"
check "it has a maintainer and a description" \
    "$([ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ]; echo $?)" ""
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
for pkg in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 fonts-liberation; do
    check "it depends on $pkg" "$(grep -qxF "$pkg" <<<"$names"; echo $?)" "$depends"
done
# Qt's own texts in the program's language, and the opener.
recommends=$(field Recommends)
for pkg in qt6-translations-l10n xdg-utils; do
    check "it recommends $pkg" "$(tr ',' '\n' <<<"$recommends" | sed 's/^ *//; s/ .*//' |
        grep -qxF "$pkg"; echo $?)" "$recommends"
done
# The libraries come from dpkg-shlibdeps, with the least versions whose
# symbols the program uses; fonts-liberation is named by the project.
check "the library dependencies carry versions from dpkg-shlibdeps" \
    "$(grep -qE 'libqt6widgets6 \(>= 6\.[0-9.]+\)' <<<"$depends"; echo $?)" "$depends"
recommends=$(field Recommends)
for pkg in xdg-utils qt6-wayland; do
    check "it recommends $pkg" \
        "$(tr ',' '\n' <<<"$recommends" | sed 's/^ *//; s/ .*//' | grep -qxF "$pkg"; echo $?)" \
        "$recommends"
done

dpkg-deb -c "$deb" | awk '{ if ($1 ~ /^l/) print $6, $7, $8; else print $6 }' >"$work/files"
has() { grep -qxF "$1" "$work/files"; }
check "usr/bin/frakcik links to ../lib/frakcik/frakcik" \
    "$(has './usr/bin/frakcik -> ../lib/frakcik/frakcik'; echo $?)" "$(grep bin/ "$work/files")"
for f in ./usr/lib/frakcik/frakcik ./usr/lib/frakcik/Info.txt \
    ./usr/lib/frakcik/Info.en.txt ./usr/lib/frakcik/Info.uk.txt \
    ./usr/share/applications/pl.frakcik.Frakcik.desktop \
    ./usr/share/metainfo/pl.frakcik.Frakcik.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/pl.frakcik.Frakcik.png \
    ./usr/share/icons/hicolor/48x48/apps/pl.frakcik.Frakcik.png \
    ./usr/share/icons/hicolor/256x256/apps/pl.frakcik.Frakcik.png \
    ./usr/share/doc/frakcik/copyright; do
    check "it holds ${f#./}" "$(has "$f"; echo $?)" ""
done
stray=$(grep -vE '^\./usr/(bin/|bin/frakcik -> .*|lib/|lib/frakcik/.*|share/|share/(applications|metainfo|icons)/.*|share/doc/|share/doc/frakcik/|share/doc/frakcik/copyright)?$' \
    "$work/files")
check "it holds nothing else (no tests, no benchmarks)" "$([ -z "$stray" ]; echo $?)" "$stray"

# Unpacked, as dpkg would lay it out: the entries validate, and the program
# starts through its link and stays up.
root="$work/root"
dpkg-deb -x "$deb" "$root"
check "the packaged program is stripped" \
    "$(file -b "$root/usr/lib/frakcik/frakcik" | grep -q ', stripped'; echo $?)" \
    "$(file -b "$root/usr/lib/frakcik/frakcik")"
out=$(desktop-file-validate "$root/usr/share/applications/pl.frakcik.Frakcik.desktop" 2>&1)
check "desktop-file-validate accepts the packaged entry" "$([ $? -eq 0 ] && [ -z "$out" ]; echo $?)" "$out"
out=$(appstreamcli validate --no-net "$root/usr/share/metainfo/pl.frakcik.Frakcik.metainfo.xml" 2>&1)
check "appstreamcli validate --no-net accepts the packaged metainfo" "$?" "$out"

# Frakcik's licence: the copyright file in Debian's machine-readable form,
# pointing to Debian's copy of the GPL, and the AppStream licence.
copyright="$root/usr/share/doc/frakcik/copyright"
check "the copyright file gives Frakcik under GPL-3+ and points to common-licenses/GPL-3" \
    "$(grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        "$copyright" && grep -qx 'License: GPL-3+' "$copyright" &&
        grep -qF '/usr/share/common-licenses/GPL-3' "$copyright"; echo $?)" "$(head -n 8 "$copyright")"
license=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' \
    "$root/usr/share/metainfo/pl.frakcik.Frakcik.metainfo.xml")
check "the metainfo names the licence GPL-3.0-or-later" \
    "$([ "$license" = GPL-3.0-or-later ]; echo $?)" "$license"

QT_QPA_PLATFORM=offscreen "$root/usr/bin/frakcik" >"$work/stdout" 2>"$work/stderr" &
pid=$!
# Up once it rests in its event loop: its platform plug-in loaded, and no
# processor time used while it is looked at for a fifth of a second.
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat" 2>/dev/null; }
at_rest() {
    local before
    grep -q '/libqoffscreen\.so' "/proc/$pid/maps" 2>/dev/null || return 1
    before=$(ticks)
    sleep 0.2
    [ -n "$before" ] && [ "$(ticks)" = "$before" ]
}
within 10 at_rest
rested=$?
check "the unpacked program starts, comes to rest in its event loop and stays up" \
    "$([ "$rested" -eq 0 ] && kill -0 "$pid" 2>/dev/null; echo $?)" \
    "$(head -c 300 "$work/stderr")"
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
pid=

check_summary
