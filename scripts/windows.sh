#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Frakcik for 64-bit Windows and packs it into build-windows/:
# a portable zip and an NSIS installer. Installs what is missing, builds Qt
# for MinGW once from Debian's own qtbase source and keeps it under
# ~/.cache/frakcik (FRAKCIK_CACHE moves that folder), so later runs take
# seconds. With a code-signing certificate in the environment (docs/windows.md,
# "Signing") it signs frakcik.exe, frakcik-karta.exe, both installers and
# the uninstaller.
# Safe to run again at any time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/setup.sh"

# The build of Qt, the toolchain and everything that shapes the DLLs goes
# into the cache key, so a change to any of them builds a new Qt.
qt_flags=(-release -shared -xplatform win32-g++ -nomake tests -nomake examples
    -no-opengl -no-dbus -no-feature-vulkan -no-feature-tabletevent
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-printsupport
    -no-feature-concurrent -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg
    -qt-freetype -qt-harfbuzz -no-pkg-config)
toolchain=$root/packaging/windows/mingw-w64-x86_64.cmake
host_cmake_dir=/usr/lib/$(gcc -dumpmachine)/cmake
cache_root=${FRAKCIK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/frakcik}
out=$root/build-windows

qt_cache_key_text() {
    echo "qt6-base $qt_version"
    echo "flags ${qt_flags[*]}"
    sha256sum <"$toolchain"
    dpkg-query -W g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev \
        binutils-mingw-w64-x86-64 cmake
    x86_64-w64-mingw32-g++-posix --version | head -n1
}

# Debian's qtbase source of the host Qt's version, through an apt setup of
# our own that adds deb-src entries for the Debian archives the machine
# already uses; the system's sources stay as they are.
fetch_qt_source() {
    local work=$1 apt=$1/apt
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /debian\.org/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
            "$f" >"$apt/sources.list.d/$(basename "$f")"
    done
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        sed -n 's/^deb \(.*debian\.org.*\)/deb-src \1/p' >"$apt/sources.list"
    local opts=(-o "Dir::Etc::SourceList=$apt/sources.list"
        -o "Dir::Etc::SourceParts=$apt/sources.list.d"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
        -o "APT::Sandbox::User=root")
    apt-get "${opts[@]}" update -q
    (cd "$2" && apt-get "${opts[@]}" source -q --download-only "qt6-base=$qt_version")
}

# The Debian source files of that Qt (.dsc and its tarballs, as downloaded),
# kept in the cache beside its build: they are what the Windows packages'
# Qt DLLs were built from, and go beside the packages. A build cached before
# they were kept gets them fetched once.
qt_source_files() {
    local dir=$qt_prefix/source
    if ! ls "$dir"/*.dsc >/dev/null 2>&1; then
        local work=$qt_prefix.source-work
        rm -rf "$work" && mkdir -p "$work/files"
        fetch_qt_source "$work" "$work/files" >"$work/source.log" 2>&1 ||
            { tail -n 20 "$work/source.log" >&2; return 1; }
        rm -rf "$dir" && mv "$work/files" "$dir" && rm -rf "$work"
    fi
    qt_dsc=$(ls "$dir"/*.dsc)
}

# Notices of code inside the shipped Qt DLLs that lies outside Qt's 3rdparty
# folder: Unicode's data and SipHash (Qt6Core), the image scaling code from
# Imlib2 (BSD-2-Clause), the X11 region code and the Adobe Glyph List
# (Qt6Gui), each with Qt's attribution file. Read from the kept source, so
# older caches get them too.
qt_extra_notices() {
    local dir=$qt_prefix/licences/qtbase
    [ -f "$dir/.complete" ] && return 0
    local tarball top
    tarball=$(ls "$qt_prefix"/source/*.orig.tar.* | head -n1)
    rm -rf "$dir" && mkdir -p "$dir"
    tar -xf "$tarball" -C "$dir" --strip-components=2 --wildcards \
        '*/src/corelib/text/UNICODE_LICENSE.txt' '*/src/corelib/text/qt_attribution.json' \
        '*/src/corelib/tools/LICENSE.siphash' '*/src/corelib/tools/qt_attribution.json' \
        '*/src/gui/painting/*_LICENSE.txt' '*/src/gui/painting/qt_attribution.json' \
        '*/src/gui/text/AGLFN_LICENSE.txt' '*/src/gui/text/qt_attribution.json'
    touch "$dir/.complete"
}

# Builds Qt for MinGW into the cache unless it is there already; sets qt_prefix.
qt_for_windows() {
    qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    mkdir -p "$cache_root"
    local key_text key
    key_text=$(qt_cache_key_text)
    key=$(sha256sum <<<"$key_text" | cut -c1-16)
    qt_prefix=$cache_root/qt-mingw-${qt_version%%+*}-$key
    exec 9>"$cache_root/qt-mingw.lock"
    flock 9
    if [ -f "$qt_prefix/.complete" ]; then
        echo "Qt for Windows: cached in $qt_prefix"
        qt_source_files
        qt_extra_notices
        return 0
    fi
    local work=$qt_prefix.work
    local kept=$cache_root/source-$key
    rm -rf "$work" "$kept"
    # Source files already fetched for this key survive a failed build.
    [ -d "$qt_prefix/source" ] && mv "$qt_prefix/source" "$kept"
    rm -rf "$qt_prefix"
    mkdir -p "$qt_prefix"
    [ -d "$kept" ] && mv "$kept" "$qt_prefix/source"
    mkdir -p "$work"
    echo "Qt for Windows: building Qt $qt_version into $qt_prefix (log in $work)"
    local start=$SECONDS
    qt_source_files
    dpkg-source -x "$qt_dsc" "$work/qt6-base" >"$work/source.log" 2>&1 ||
        { tail -n 20 "$work/source.log" >&2; return 1; }
    local src=$work/qt6-base
    mkdir -p "$work/build"
    (cd "$work/build" && "$src/configure" -prefix "$qt_prefix" "${qt_flags[@]}" \
        -qt-host-path /usr -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir") >"$work/configure.log" 2>&1 ||
        { tail -n 30 "$work/configure.log" >&2; return 1; }
    echo "Qt for Windows: configured in $((SECONDS - start)) s"
    cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
        { tail -n 30 "$work/build.log" >&2; return 1; }
    cmake --install "$work/build" >"$work/install.log" 2>&1 ||
        { tail -n 30 "$work/install.log" >&2; return 1; }
    # Where the DLLs' source comes from, for the licence notes in the packages.
    {
        echo "Debian source package: qt6-base $qt_version"
        echo "Configured with: ${qt_flags[*]}"
    } >"$qt_prefix/frakcik-qt-source.txt"
    # The licence texts of Qt and of the libraries built into its DLLs.
    mkdir -p "$qt_prefix/licences/3rdparty"
    cp -r "$src/LICENSES" "$qt_prefix/licences/qt"
    cp "$src/debian/copyright" "$qt_prefix/licences/debian-copyright"
    (cd "$src/src/3rdparty" && find . -maxdepth 3 -type f \( -iname '*licen[cs]e*' \
        -o -iname 'copying*' -o -iname 'notice*' -o -name qt_attribution.json \) -print0 |
        xargs -0 cp --parents -t "$qt_prefix/licences/3rdparty")
    qt_extra_notices
    echo "$key_text" >"$qt_prefix/frakcik-cache-key.txt"
    touch "$qt_prefix/.complete"
    rm -rf "$work"
    echo "Qt for Windows: built in $((SECONDS - start)) s"
}

# The exact source of the packages' Qt DLLs and how it was configured, in
# build-windows/qt-source/, to be published with the packages.
qt_source_beside_packages() {
    local dir=$out/qt-source
    rm -rf "$dir" && mkdir -p "$dir"
    cp "$qt_prefix"/source/* "$dir/"
    {
        echo "The Qt DLLs in Frakcik's Windows packages were built from Debian's source"
        echo "package qt6-base $qt_version (the .dsc and tarballs in this folder, as"
        echo "Debian publishes them; \"dpkg-source -x $(basename "$qt_dsc")\" unpacks them)."
        echo
        echo "Configured, in an empty build folder, with:"
        echo "  <source>/configure -prefix <prefix> ${qt_flags[*]} -qt-host-path /usr --"
        echo "      -DCMAKE_TOOLCHAIN_FILE=mingw-w64-x86_64.cmake"
        echo "      -DQT_HOST_PATH_CMAKE_DIR=$host_cmake_dir"
        echo "then built and installed with cmake --build and cmake --install."
        echo
        echo "The toolchain file (Frakcik's packaging/windows/mingw-w64-x86_64.cmake):"
        sed 's/^/  /' "$toolchain"
        echo
        echo "Compilers: $(x86_64-w64-mingw32-g++-posix --version | head -n1)"
    } >"$dir/README.txt"
}

# The MSI of a build: its install rules' files, listed by wixl-heat, and
# packaging/windows/frakcik.wxs.in as CMake filled it in; then what wixl
# cannot write, set in its tables (msi_tables).
frakcik_msi() {
    local build=$1 stage=$1/msi
    rm -rf "$stage"
    cmake --install "$build" --prefix "$stage/Frakcik" >/dev/null
    cp "$root/resources/frakcik.ico" "$build/frakcik.wxs" "$build/frakcik-proces.dll" "$stage/"
    # wixl takes file names relative to its folder.
    (cd "$stage" && find Frakcik -type f | sort |
        wixl-heat -p Frakcik/ --component-group Pliki --var var.Zrodlo \
            --directory-ref INSTALLDIR --win64 >pliki.wxs &&
        wixl -a x64 -D Zrodlo=Frakcik -D Win64=yes -o frakcik.msi frakcik.wxs pliki.wxs)
    msi_tables "$stage/frakcik.msi"
    mv "$stage/frakcik.msi" "$2"
}

# wixl 0.101 has no conditions on components, crashes on a letter outside
# ASCII in a message or a shortcut's name, puts a custom action "before
# InstallValidate" at the very start (where INSTALLDIR is not yet known),
# one "after AppSearch" and the major upgrade's removal at the very end, and
# keeps public properties out of SecureCustomProperties: msibuild sets all
# that in the built tables. The practice entry is "Frakcik — Ćwiczenia" with
# LANGUAGE=pl or an installing user in Polish (LANGID 1045), "Frakcik —
# Вправи" with uk (1058), else "Frakcik — Practice"; the policy value only
# with LANGUAGE.
msi_tables() {
    local pl='(LANGUAGE="pl" OR (NOT LANGUAGE AND UserLanguageID=1045))'
    local uk='(LANGUAGE="uk" OR (NOT LANGUAGE AND UserLanguageID=1058))'
    # A component whose condition is false is left as it is, even by a
    # removal: each holds while removing everything.
    local all='REMOVE="ALL"'
    local q=(
        "UPDATE Component SET Condition = 'LANGUAGE OR $all' WHERE Component = 'Jezyk'"
        "UPDATE Component SET Condition = '$pl OR $all' WHERE Component = 'SkrotPl'"
        "UPDATE Component SET Condition = '$uk OR $all' WHERE Component = 'SkrotUk'"
        "UPDATE Component SET Condition = '(NOT $pl AND NOT $uk) OR $all' WHERE Component = 'SkrotEn'"
        "UPDATE Shortcut SET Name = 'FRAKPL~1|Frakcik — Ćwiczenia' WHERE Shortcut = 'CwiczeniaPl'"
        "UPDATE Shortcut SET Name = 'FRAKEN~1|Frakcik — Practice' WHERE Shortcut = 'CwiczeniaEn'"
        "UPDATE Shortcut SET Name = 'FRAKUK~1|Frakcik — Вправи' WHERE Shortcut = 'CwiczeniaUk'"
        "UPDATE LaunchCondition SET Description = 'Frakcik is installed by its NSIS installer: remove that one first (Settings, Apps). / Frakcik jest zainstalowany instalatorem NSIS: najpierw go usuń (Ustawienia, Aplikacje).' WHERE Condition = 'Installed OR (NOT FRAKCIKNSIS AND NOT FRAKCIKNSISUSER)'"
        # The folder read back at once after AppSearch, before the costing
        # sets the folders (wixl puts it at the end).
        "UPDATE InstallExecuteSequence SET Sequence = 51 WHERE Action = 'FrakcikFolder'"
        # The old version is removed right after InstallValidate, as
        # MajorUpgrade asks: with custom actions in the sequence wixl moves it
        # after InstallFinalize, where Wine's removal of the old version then
        # unregisters the upgrade code the new one shares (no downgrade found).
        "UPDATE InstallExecuteSequence SET Sequence = 1401 WHERE Action = 'RemoveExistingProducts'"
        # After CostFinalize, where INSTALLDIR has its final value.
        "UPDATE InstallExecuteSequence SET Sequence = 1399 WHERE Action = 'FrakcikNieUruchomiony'"
    )
    local secure
    secure=$(msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^SecureCustomProperties\t//p')
    q+=("UPDATE Property SET Value = '$secure;LANGUAGE;INSTALLDIR;FRAKCIKNSIS;FRAKCIKNSISUSER;FRAKCIKFOLDER' WHERE Property = 'SecureCustomProperties'")
    # wixl leaves the database's code page neutral, where libmsi crashes on
    # any letter outside ASCII: UTF-8 first.
    printf '\r\n\r\n65001\t_ForceCodepage\r\n' >"${1%/*}/_ForceCodepage.idt"
    msibuild "$1" -i "${1%/*}/_ForceCodepage.idt" || return 1
    local one
    for one in "${q[@]}"; do
        msibuild "$1" -q "$one" || { echo "msibuild: $one" >&2; return 1; }
    done
}

# Code signing is on when a certificate is given (scripts/windows_sign.sh
# reads it from the environment). makensis finds the signing command in
# FRAKCIK_NSIS_SIGN and signs the uninstaller with it as it writes it into
# the installer (packaging/windows/NSIS.template.in).
signing_setup() {
    if [ -n "${FRAKCIK_SIGN_PKCS12:-}${FRAKCIK_SIGN_CERT:-}" ]; then
        export FRAKCIK_NSIS_SIGN=$root/scripts/windows_sign.sh
        echo "Frakcik for Windows: signing with ${FRAKCIK_SIGN_PKCS12:-$FRAKCIK_SIGN_CERT}"
    else
        unset FRAKCIK_NSIS_SIGN
    fi
}
signing() { [ -n "${FRAKCIK_NSIS_SIGN:-}" ]; }

# The built programs (frakcik.exe, the worksheets' console program and the
# installers' frakcik-proces.dll) as they are packed: stripped here rather than by CPack (whose stripping would
# break a signature, and which the MSI's plain install did not do), then
# signed. Unsigned, each also loses a signature left from an earlier signed
# run in the same build folder, before it is stripped.
pack_ready_program() {
    local exe strip
    strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$1/CMakeCache.txt")
    for exe in "$1/frakcik.exe" "$1/frakcik-karta.exe" "$1/frakcik-proces.dll"; do
        if osslsigncode extract-signature -in "$exe" -out "$exe.signature" >/dev/null 2>&1; then
            osslsigncode remove-signature -in "$exe" -out "$exe.unsigned" >/dev/null &&
                mv "$exe.unsigned" "$exe"
        fi
        rm -f "$exe.signature"
        "$strip" "$exe"
        if signing; then "$FRAKCIK_NSIS_SIGN" "$exe"; fi
    done
}

# Frakcik against that Qt, then the zip and the installer from its install
# rules (packaging/windows/Windows.cmake).
frakcik_for_windows() {
    local build=$out/build start=$SECONDS
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DFRAKCIK_WERROR=ON -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DFRAKCIK_BUNDLE_RUNTIME=ON >/dev/null
    cmake --build "$build"
    # The web page shown with the signature is the program's own.
    FRAKCIK_SIGN_URL=$(sed -n 's/^FRAKCIK_WWW:STRING=//p' "$build/CMakeCache.txt")
    export FRAKCIK_SIGN_URL
    local signed_in=$SECONDS
    pack_ready_program "$build"
    signed_in=$((SECONDS - signed_in))
    rm -rf "$build/cpack"
    (cd "$build" && cpack -D CPACK_STRIP_FILES=OFF -B "$build/cpack" >/dev/null)
    local version
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    zip=$out/frakcik-$version-windows-x64.zip
    installer=$out/frakcik-$version-windows-x64-setup.exe
    cp "$build/cpack/Frakcik.zip" "$zip"
    cp "$build/cpack/${installer##*/}" "$out/"
    msi=$out/frakcik-$version-windows-x64.msi
    frakcik_msi "$build" "$msi"
    if signing; then
        local from=$SECONDS
        "$FRAKCIK_NSIS_SIGN" "$installer"
        "$FRAKCIK_NSIS_SIGN" "$msi"
        echo "Frakcik for Windows: frakcik.exe, the installer and the MSI signed and" \
            "verified in $((signed_in + SECONDS - from)) s (the uninstaller by makensis)"
    fi
    qt_source_beside_packages
    policy_beside_packages
    # What an administrator checks a download against (sha256sum -c, or
    # PowerShell's Get-FileHash).
    (cd "$out" && find policy -type f | LC_ALL=C sort |
        xargs sha256sum "${zip##*/}" "${installer##*/}" "${msi##*/}" >SHA256SUMS)
    echo "Frakcik for Windows: built and packed in $((SECONDS - start)) s"
    ls -l "$zip" "$installer" "$msi" "$out/SHA256SUMS"
}

# The machine's language for an administrator to deploy, beside the
# packages: the Group Policy template (Frakcik.admx with its English and
# Polish texts) and a ready .reg file for each language.
policy_beside_packages() {
    local dir=$out/policy l
    rm -rf "$dir" && mkdir -p "$dir"
    cp -r "$root/packaging/windows/policy/." "$dir/"
    for l in pl en uk; do
        printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Frakcik]\r\n"Language"="%s"\r\n' \
            "$l" | iconv -f UTF-8 -t UTF-16 >"$dir/frakcik-language-$l.reg"
    done
}

# For the Wine test's upgrade and downgrade: the installer of the same
# program configured as an older version (build-windows/build-1.00/),
# unsigned, so that the Wine test also installs unsigned packages.
older_installer() {
    local build=$out/build-1.00
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DFRAKCIK_VERSION=1.00 \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DFRAKCIK_BUNDLE_RUNTIME=ON >/dev/null
    cmake --build "$build" >/dev/null
    rm -rf "$build/cpack"
    (cd "$build" && env -u FRAKCIK_NSIS_SIGN cpack -G NSIS -B "$build/cpack" >/dev/null)
    older=$build/cpack/frakcik-1.00-windows-x64-setup.exe
    older_msi=$build/frakcik-1.00-windows-x64.msi
    (unset FRAKCIK_NSIS_SIGN && frakcik_msi "$build" "$older_msi")
    [ -f "$older" ]
}

mode=${1:-all}
case $mode in
qt)
    frakcik_install_missing "${frakcik_windows_packages[@]}"
    qt_for_windows
    ;;
all | test | screenshots)
    frakcik_install_missing "${frakcik_windows_packages[@]}"
    qt_for_windows
    # The test signs with a throw-away certificate of its own, whatever the
    # environment holds: packages from "test" are for testing only.
    if [ "$mode" = test ]; then
        "$root/tests/windows_signing.sh" certificate "$out/signing-test"
        unset FRAKCIK_SIGN_CERT FRAKCIK_SIGN_KEY FRAKCIK_SIGN_TIMESTAMP
        export FRAKCIK_SIGN_PKCS12=$out/signing-test/signer.p12 \
            FRAKCIK_SIGN_CA=$out/signing-test/ca.pem
        FRAKCIK_SIGN_PASS=$(cat "$out/signing-test/password")
        export FRAKCIK_SIGN_PASS
    fi
    signing_setup
    frakcik_for_windows
    # test: both packages under Wine; screenshots: the same, leaving the
    # window's pictures in docs/.
    case $mode in
    test)
        "$root/tests/windows_pakiety.sh" "$zip" "$out"
        "$root/tests/windows_signing.sh" check "$FRAKCIK_SIGN_CA" "$zip" "$installer" "$msi"
        # The published files against their checksums.
        (cd "$out" && sha256sum --quiet -c SHA256SUMS) ||
            { echo "FAIL!  : SHA256SUMS does not match the files beside it"; exit 1; }
        echo "PASS   : SHA256SUMS matches the packages and the policy files beside them"
        older_installer
        # The same version's MSI built and signed once more.
        frakcik_msi "$out/build" "$out/build/frakcik-rebuilt.msi"
        if signing; then "$FRAKCIK_NSIS_SIGN" "$out/build/frakcik-rebuilt.msi"; fi
        FRAKCIK_OLDER_INSTALLER=$older FRAKCIK_MSI=$msi FRAKCIK_OLDER_MSI=$older_msi \
            FRAKCIK_POLICY=$out/policy FRAKCIK_REBUILT_MSI=$out/build/frakcik-rebuilt.msi \
            "$root/tests/windows_wine.sh" "$zip" "$installer"
        "$root/tests/windows_mowa.sh" "$zip"
        ;;
    screenshots) "$root/tests/windows_wine.sh" "$zip" "$installer" "$root/docs" ;;
    esac
    ;;
*) echo "usage: $0 [all|qt|test|screenshots]" >&2; exit 2 ;;
esac
