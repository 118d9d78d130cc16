# SPDX-License-Identifier: GPL-3.0-or-later
# The tools and libraries that only some tests need. A plain configure leaves
# out the tests whose tools are missing, saying which and why; with
# FRAKCIK_REQUIRE_ALL_TESTS (./test.sh and the presets) a missing one stops
# the configure, named with the Debian package that brings it, so nothing is
# left out there.
#
# A new tool joins with one line here, then its tests name it:
#     frakcik_tool(ORCA "Orca (orca)" PROGRAM orca)
# and in tests/CMakeLists.txt, for tests/orca_x11.sh in a private Xvfb,
#     frakcik_x11_test(orca_x11 ORCA XDOTOOL)
# or, for any other test, frakcik_needs(orca_x11 ORCA) and if(orca_x11).

option(FRAKCIK_REQUIRE_ALL_TESTS
       "Stop the configure when a tool that some tests need is missing, instead of leaving them out"
       OFF)
# Tools taken as missing although the machine has them, as on a machine
# without them: a program is not looked for, a library's package not found.
# tests/narzedzia.sh configures once with each tool here missing.
set(FRAKCIK_MISSING_TOOLS "" CACHE STRING "Tools to take as missing (names of frakcik_tool below)")

# frakcik_tool(NAME DESCRIPTION PROGRAM name... | FOUND variable)
# Finds a program (NAME is then its path), or takes the result of a find
# done beforehand; DESCRIPTION says what it is and which package brings it.
function(frakcik_tool name description kind)
    set_property(GLOBAL APPEND PROPERTY FRAKCIK_TOOLS ${name})
    if(name IN_LIST FRAKCIK_MISSING_TOOLS)
        set(found FALSE)
    elseif(kind STREQUAL "PROGRAM")
        find_program(FRAKCIK_TOOL_${name} NAMES ${ARGN} PATHS /usr/libexec /usr/lib/at-spi2-core)
        set(found "${FRAKCIK_TOOL_${name}}")
    elseif(kind STREQUAL "FOUND")
        set(found "${${ARGV3}}")
    else()
        message(FATAL_ERROR "frakcik_tool(${name}): PROGRAM or FOUND, not ${kind}")
    endif()
    if(found)
        set(FRAKCIK_HAVE_${name} TRUE PARENT_SCOPE)
    else()
        set(FRAKCIK_HAVE_${name} FALSE PARENT_SCOPE)
        if(FRAKCIK_REQUIRE_ALL_TESTS)
            message(FATAL_ERROR "${description} is missing, and FRAKCIK_REQUIRE_ALL_TESTS is on "
                                "(./test.sh installs it; a plain configure leaves out its tests)")
        endif()
    endif()
    set(FRAKCIK_TOOL_DESCRIPTION_${name} "${description}" PARENT_SCOPE)
endfunction()

# frakcik_find_package(TOOL PACKAGE ARGS...): find_package(PACKAGE ARGS...),
# unless TOOL is taken as missing: then the package is not found, and no
# target of it exists, as on a machine without it.
macro(frakcik_find_package tool package)
    if(${tool} IN_LIST FRAKCIK_MISSING_TOOLS)
        set(CMAKE_DISABLE_FIND_PACKAGE_${package} ON)
    endif()
    find_package(${package} ${ARGN})
endmacro()

# frakcik_needs(RESULT TOOL...): RESULT is true when every tool is there;
# otherwise the configure says that RESULT's tests are left out, and why.
function(frakcik_needs result)
    set(missing)
    foreach(tool ${ARGN})
        if(NOT DEFINED FRAKCIK_HAVE_${tool})
            message(FATAL_ERROR "frakcik_needs(${result}): no frakcik_tool(${tool})")
        endif()
        if(NOT FRAKCIK_HAVE_${tool})
            list(APPEND missing "${FRAKCIK_TOOL_DESCRIPTION_${tool}}")
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " missing)
        message(STATUS "Left out: ${result}, which needs ${missing}")
        set(${result} FALSE PARENT_SCOPE)
    else()
        set(${result} TRUE PARENT_SCOPE)
    endif()
endfunction()

# The X server and the tools that drive the program in it.
frakcik_tool(XVFB "Xvfb (xvfb)" PROGRAM Xvfb)
frakcik_tool(XAUTH "xauth (xauth)" PROGRAM xauth)
frakcik_tool(XDPYINFO "xdpyinfo (x11-utils)" PROGRAM xdpyinfo)
frakcik_tool(XPROP "xprop (x11-utils)" PROGRAM xprop)
frakcik_tool(XWININFO "xwininfo (x11-utils)" PROGRAM xwininfo)
frakcik_tool(XDOTOOL "xdotool (xdotool)" PROGRAM xdotool)
frakcik_tool(XCLIP "xclip (xclip)" PROGRAM xclip)
frakcik_tool(IMPORT "ImageMagick's import (imagemagick)" PROGRAM import)
# A screen reader's view: a session bus, the accessibility bus and pyatspi.
frakcik_tool(DBUS "dbus-run-session (dbus)" PROGRAM dbus-run-session)
frakcik_tool(ATSPI "the accessibility bus (at-spi2-core)" PROGRAM at-spi-bus-launcher)
# A screen reader speaking: Orca, its speech server and voice, and the
# locales it speaks in, made for the test alone.
frakcik_tool(ORCA "Orca (orca)" PROGRAM orca)
frakcik_tool(SPEECHD "speech-dispatcher (speech-dispatcher)" PROGRAM speech-dispatcher)
frakcik_tool(ESPEAK "espeak-ng (espeak-ng)" PROGRAM espeak-ng)
frakcik_tool(LOCALEDEF "localedef (libc-bin)" PROGRAM localedef)
# A PDF read back: its text with positions, its images, its pages as pictures.
frakcik_tool(POPPLER "pdftotext, pdfimages and pdftoppm (poppler-utils)" PROGRAM pdftotext)
# Python, for what a shell test cannot do quickly (counting a screen's pixels).
frakcik_tool(PYTHON3 "Python 3 (python3)" PROGRAM python3)
# Debian's own python3, whatever else is first on PATH, as the test runs it.
set(pyatspi_found FALSE)
if(EXISTS /usr/bin/python3 AND NOT PYATSPI IN_LIST FRAKCIK_MISSING_TOOLS)
    execute_process(COMMAND /usr/bin/python3 -c "import pyatspi"
                    RESULT_VARIABLE pyatspi_status OUTPUT_QUIET ERROR_QUIET)
    if(pyatspi_status EQUAL 0)
        set(pyatspi_found TRUE)
    endif()
endif()
frakcik_tool(PYATSPI "Python's pyatspi (python3-pyatspi)" FOUND pyatspi_found)
# GTK's theme, for the dark desktop.
frakcik_find_package(GTK3_THEME Qt6QGtk3ThemePlugin CONFIG QUIET PATHS ${Qt6Gui_DIR}
                     NO_DEFAULT_PATH)
frakcik_tool(GTK3_THEME "Qt's GTK theme (qt6-gtk-platformtheme)" FOUND
             Qt6QGtk3ThemePlugin_FOUND)
# The installed tree and the Debian package.
frakcik_tool(DESKTOP_FILE_VALIDATE "desktop-file-validate (desktop-file-utils)" PROGRAM
             desktop-file-validate)
frakcik_tool(APPSTREAMCLI "appstreamcli (appstream)" PROGRAM appstreamcli)
frakcik_tool(FILE "file (file)" PROGRAM file)
frakcik_tool(DPKG_SHLIBDEPS "dpkg-shlibdeps (dpkg-dev)" PROGRAM dpkg-shlibdeps)
# Wayland: weston, its clipboard, and what the test's input method is built
# from.
frakcik_tool(WESTON "weston (weston)" PROGRAM weston)
frakcik_tool(WL_PASTE "wl-paste (wl-clipboard)" PROGRAM wl-paste)
frakcik_tool(WAYLAND_SCANNER "wayland-scanner (libwayland-bin)" PROGRAM wayland-scanner)
frakcik_find_package(PKG_CONFIG PkgConfig QUIET)
frakcik_tool(PKG_CONFIG "pkg-config (pkg-config)" FOUND PKG_CONFIG_FOUND)
if(PKG_CONFIG_FOUND AND NOT WAYLAND_CLIENT IN_LIST FRAKCIK_MISSING_TOOLS)
    pkg_check_modules(WAYLAND_CLIENT QUIET IMPORTED_TARGET wayland-client)
endif()
if(PKG_CONFIG_FOUND AND NOT WAYLAND_PROTOCOLS IN_LIST FRAKCIK_MISSING_TOOLS)
    pkg_check_modules(WAYLAND_PROTOCOLS QUIET wayland-protocols)
endif()
frakcik_tool(WAYLAND_CLIENT "the Wayland client library (libwayland-dev)" FOUND
             WAYLAND_CLIENT_FOUND)
frakcik_tool(WAYLAND_PROTOCOLS "the Wayland protocols (wayland-protocols)" FOUND
             WAYLAND_PROTOCOLS_FOUND)
# The timings.
frakcik_find_package(BENCHMARK benchmark QUIET)
frakcik_tool(BENCHMARK "Google Benchmark (libbenchmark-dev)" FOUND benchmark_FOUND)
frakcik_find_package(XCB_DAMAGE X11 QUIET COMPONENTS xcb)
find_path(XCB_DAMAGE_INCLUDE xcb/damage.h)
find_library(XCB_DAMAGE_LIB xcb-damage)
set(xcb_damage_found FALSE)
if(X11_xcb_FOUND AND XCB_DAMAGE_INCLUDE AND XCB_DAMAGE_LIB)
    set(xcb_damage_found TRUE)
endif()
frakcik_tool(XCB_DAMAGE "xcb and its DAMAGE extension (libxcb1-dev, libxcb-damage0-dev)" FOUND
             xcb_damage_found)

# A private X server, as scripts/xvfb.sh starts it.
set(FRAKCIK_XSERVER XVFB XAUTH XDPYINFO XPROP)

# Every tool's name, for tests/narzedzia.sh.
get_property(tools GLOBAL PROPERTY FRAKCIK_TOOLS)
set(FRAKCIK_TOOLS_SEEN "${tools}" CACHE INTERNAL "The tools that some tests need")
