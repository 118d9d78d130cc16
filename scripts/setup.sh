#!/usr/bin/env bash
# Installs whatever Frakcik needs that this Debian machine lacks, then
# configures and builds the program into build/. Sourced by run.sh and test.sh.
set -euo pipefail

frakcik_packages=(
    g++ cmake ninja-build qt6-base-dev libgl-dev fonts-liberation
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libbenchmark-dev libxcb1-dev libxcb-damage0-dev
    xvfb xauth x11-utils xdotool xclip imagemagick
    dbus at-spi2-core python3-pyatspi
    qt6-gtk-platformtheme
    desktop-file-utils appstream dpkg-dev file
    clang-14 libclang-rt-14-dev
    qt6-wayland weston wl-clipboard wayland-protocols libwayland-dev libwayland-bin pkg-config
)

# The Windows cross build and its test under Wine (scripts/windows.sh).
frakcik_windows_packages=(
    g++-mingw-w64-x86-64-posix cmake ninja-build qt6-base-dev dpkg-dev
    qt6-translations-l10n nsis zip unzip wine wine64 wixl msitools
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

frakcik_build() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$root/build"
}
