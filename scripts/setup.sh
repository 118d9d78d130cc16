#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages Frakcik needs and the two builds into build/: the
# program alone for run.sh, everything for test.sh. Sourced by run.sh, test.sh
# and scripts/windows.sh.
set -euo pipefail

# What building and running the program needs (./run.sh): the compiler and
# CMake, Qt with its translation tools and its own texts, the form's fonts,
# the plug-in for Wayland desktops, the desktop's opener (help and links) and
# xdpyinfo, with which run.sh asks the X display first.
frakcik_program_packages=(
    g++ cmake ninja-build qt6-base-dev libgl-dev fonts-liberation
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    qt6-wayland xdg-utils x11-utils
)

# What the tests add (./test.sh): Google Benchmark and xcb-damage for the
# timings, Xvfb and the X tools that drive the program, the accessibility bus
# and pyatspi, GTK's theme, the desktop files' validators and the Debian
# package tools, clang for the fuzzers, weston and the Wayland client pieces
# (and python3, which counts the pixels of weston's output).
frakcik_test_packages=(
    libbenchmark-dev libxcb1-dev libxcb-damage0-dev
    xvfb xauth xdotool xclip imagemagick
    dbus at-spi2-core python3-pyatspi
    orca speech-dispatcher espeak-ng locales
    qt6-gtk-platformtheme
    desktop-file-utils appstream dpkg-dev file
    clang-14 libclang-rt-14-dev
    weston wl-clipboard wayland-protocols libwayland-dev libwayland-bin pkg-config python3
    poppler-utils
)

# The Windows cross build and its test under Wine (scripts/windows.sh).
frakcik_windows_packages=(
    g++-mingw-w64-x86-64-posix cmake ninja-build qt6-base-dev dpkg-dev
    qt6-translations-l10n nsis zip unzip wine wine64 wixl msitools osslsigncode
    xvfb xauth x11-utils xdotool xclip imagemagick fonts-liberation
)

frakcik_install_missing() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo -n)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    # Another installer may hold dpkg's lock for a while.
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 \
        install -y -q "${missing[@]}"
}

# The program alone (./run.sh): build/ is configured without the tests when
# it holds no build yet; a build that ./test.sh made there is kept as it is,
# and only the program is brought up to date in it.
frakcik_build_program() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    if [ ! -f "$root/build/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DBUILD_TESTING=OFF >/dev/null
    fi
    cmake --build "$root/build" --target frakcik
}

# The program and every test (./test.sh): build/ through the default preset,
# which turns a build of the program alone into the whole one, requires every
# tool a test needs and makes warnings errors.
frakcik_build_all() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    (cd "$root" && cmake --preset default >/dev/null)
    cmake --build "$root/build"
}
