#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every version the program shows comes from the project's one version: a
# build configured with another one shows it on the information page, in the
# three help files, the Debian package and the AppStream release.
#   tests/wersja.sh SOURCE-DIR BUILD-DIR VERSION
set -uo pipefail
source=$1
build=$2
version=$3
. "$(dirname "$0")/sprawdz.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! out=$(cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFRAKCIK_VERSION="$version" 2>&1 && cmake --build "$build" --target frakcik tst_informacje 2>&1); then
    echo "FAIL!  : building version $version -- $(tail -n 20 <<<"$out")"
    exit 1
fi

# The information page: tst_informacje of that build reads its label
# against "Wersja " and the version the build was configured with.
out=$(QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANGUAGE= "$build/tests/tst_informacje" \
    controls:wersja 2>&1)
check "the information page of version $version shows \"Wersja $version\"" \
    "$(grep -q '^PASS   : TestInformacje::controls(wersja)' <<<"$out"; echo $?)" \
    "$(grep -A3 FAIL <<<"$out")"

for help in Info.txt:pomoc Info.en.txt:help Info.uk.txt:довідка; do
    file=${help%%:*}
    first=$(head -n1 "$build/$file")
    check "$file starts with \"FRAKCIK $version - ${help#*:}\"" \
        "$([ "$first" = "FRAKCIK $version - ${help#*:}" ]; echo $?)" "$first"
done

release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$build/pl.frakcik.Frakcik.metainfo.xml")
check "the AppStream release is $version" "$([ "$release" = "$version" ]; echo $?)" "$release"

if (cd "$build" && cpack -G DEB -B "$work") >"$work/cpack.log" 2>&1; then
    deb=$(ls "$work"/frakcik_*.deb)
    field=$(dpkg-deb -f "$deb" Version)
    check "the package is frakcik_${version}_*.deb of version $version" \
        "$([[ "$deb" == */frakcik_${version}_*.deb ]] && [ "$field" = "$version" ]; echo $?)" \
        "$deb $field"
    dpkg-deb -x "$deb" "$work/root"
    first=$(head -n1 "$work/root/usr/lib/frakcik/Info.txt")
    check "the packaged Info.txt names version $version" \
        "$([ "$first" = "FRAKCIK $version - pomoc" ]; echo $?)" "$first"
else
    check "cpack -G DEB" 1 "$(tail -n 20 "$work/cpack.log")"
fi

# A version whose minor part has one digit is refused.
out=$(cmake -S "$source" -B "$work/zla" -G Ninja -DFRAKCIK_VERSION=1.1 2>&1)
check "version 1.1 is refused when configuring" \
    "$([ $? -ne 0 ] && grep -q 'two minor digits' <<<"$out"; echo $?)" "$(tail -n 5 <<<"$out")"

check_summary
