# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model, which std::thread and Qt need). Used for Qt itself and for Frakcik.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(FRAKCIK_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${FRAKCIK_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FRAKCIK_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${FRAKCIK_MINGW}-windres)
# Libraries and headers come from the MinGW sysroot and the prefixes given in
# CMAKE_PREFIX_PATH (the cross-built Qt), programs from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${FRAKCIK_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
