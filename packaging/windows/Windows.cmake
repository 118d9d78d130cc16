# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages: a portable zip and an NSIS installer (cpack in the
# build folder), both holding one flat folder: frakcik.exe with its help
# files, and, with FRAKCIK_BUNDLE_RUNTIME, the Qt and MinGW DLLs, the plug-ins,
# Qt's own translations and the licences that come with them.

# The help files (one per language), with Windows line ends and a byte-order
# mark, without which Notepad before Windows 10 (and Wine's) reads UTF-8 as
# the ANSI code page.
install(CODE "
    string(ASCII 239 187 191 bom)
    set(folder \"${CMAKE_CURRENT_BINARY_DIR}/windows-help\")
    file(REMOVE_RECURSE \"\${folder}\")
    foreach(name ${FRAKCIK_HELP})
        file(READ \"${FRAKCIK_HELP_DIR}/\${name}\" text)
        string(REPLACE \"\\n\" \"\\r\\n\" text \"\${text}\")
        file(WRITE \"\${folder}/\${name}\" \"\${bom}\${text}\")
    endforeach()
    file(GLOB frakcik_help \"\${folder}/*\")
    file(INSTALL \${frakcik_help} DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")")

# Frakcik's own licence, the GPL 3 or later: its text and the copyright file.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/COPYING DESTINATION . RENAME COPYING.txt)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION licences
        RENAME frakcik-copyright.txt)

option(FRAKCIK_BUNDLE_RUNTIME "Put the Qt and MinGW DLLs into the Windows packages" OFF)
if(FRAKCIK_BUNDLE_RUNTIME)
    install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME DESTINATION .)
    # Qt looks for plug-ins in folders beside the program as well.
    install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms)
    install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION styles)
    if(MINGW)
        foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
            execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
            if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
                message(FATAL_ERROR "The compiler does not know where ${dll} is")
            endif()
            install(FILES ${path} DESTINATION .)
        endforeach()
    endif()
    # Qt's DLLs and Debian's MinGW run-time carry their debugging information,
    # which a pupil's machine has no use for (a third of their size).
    if(CMAKE_STRIP)
        install(CODE "
            file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${dlls}
                            COMMAND_ERROR_IS_FATAL ANY)")
    endif()
    # Signed as they are packed, when scripts/windows.sh signs (it sets
    # FRAKCIK_NSIS_SIGN): every DLL the packages ship, Qt's and MinGW's
    # too, after stripping, which would break a signature.
    install(CODE "
        if(DEFINED ENV{FRAKCIK_NSIS_SIGN})
            file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
            foreach(dll \${dlls})
                execute_process(COMMAND \"\$ENV{FRAKCIK_NSIS_SIGN}\" \"\${dll}\"
                                COMMAND_ERROR_IS_FATAL ANY)
            endforeach()
        endif()")

    # Qt's own texts (the buttons of the message boxes) for the program's
    # languages. With the DLLs beside the program, Qt takes the program's
    # folder as its prefix and reads translations\ there.
    set(FRAKCIK_QT_TRANSLATIONS /usr/share/qt6/translations
        CACHE PATH "Folder of Qt's own qtbase_*.qm catalogues")
    foreach(lang pl en uk)
        set(qm ${FRAKCIK_QT_TRANSLATIONS}/qtbase_${lang}.qm)
        if(EXISTS ${qm})
            install(FILES ${qm} DESTINATION translations)
        endif()
    endforeach()

    # Where the Qt DLLs' source comes from and the licence texts of Qt and
    # of what it has built in, as scripts/windows.sh leaves them beside Qt.
    set(qt_source ${QT6_INSTALL_PREFIX}/frakcik-qt-source.txt)
    if(NOT EXISTS ${qt_source})
        message(FATAL_ERROR "No licence notes beside Qt in ${QT6_INSTALL_PREFIX}:"
                            " build Qt with scripts/windows.sh")
    endif()
    install(FILES ${qt_source} DESTINATION licences RENAME qt-source.txt)
    # Of Qt's bundled code, only what these DLLs hold.
    install(DIRECTORY ${QT6_INSTALL_PREFIX}/licences/ DESTINATION licences
            PATTERN android EXCLUDE PATTERN gradle EXCLUDE PATTERN wasm EXCLUDE
            PATTERN xcb EXCLUDE PATTERN forkfd EXCLUDE PATTERN libpsl EXCLUDE
            PATTERN VulkanMemoryAllocator EXCLUDE PATTERN .complete EXCLUDE
            # libjpeg is only in the JPEG image plug-in, which is not shipped.
            PATTERN libjpeg EXCLUDE)
    # Qt's translations are under the GPL 3 with the Qt exception.
    install(FILES /usr/share/doc/qt6-translations-l10n/copyright
            DESTINATION licences RENAME qt-translations-copyright.txt)
    if(MINGW)
        install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright
                DESTINATION licences RENAME gcc-runtime-copyright.txt)
        install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright
                DESTINATION licences RENAME mingw-w64-winpthreads-copyright.txt)
    endif()
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows/Licencje.txt DESTINATION .)
    set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows/Licencje.txt)
endif()

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME frakcik-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Frakcik)
set(CPACK_PACKAGE_EXECUTABLES frakcik Frakcik)
# The installer is renamed in packaging/windows/CPackOptions.cmake.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows/CPackOptions.cmake)

# The MSI's description (scripts/windows.sh builds it with wixl): Windows
# Installer compares the first three parts of the version, 1.1.0 for 1.01.
set(FRAKCIK_MSI_VERSION ${PROJECT_VERSION_MAJOR}.${FRAKCIK_VERSION_MINOR}.0)
# The product code is a name-based UUID of the upgrade code and the version:
# the same version built (or signed) again is the same product, which
# Windows Installer does not install a second time (1638), and Intune's or
# a script's detection by product code holds for a version.
set(FRAKCIK_MSI_UPGRADE_CODE 69EFC3BA-B8BC-4C7E-940E-C7D0472DE656)
string(UUID FRAKCIK_MSI_PRODUCT NAMESPACE ${FRAKCIK_MSI_UPGRADE_CODE}
       NAME "Frakcik ${FRAKCIK_MSI_VERSION}" TYPE SHA1 UPPER)
string(REPLACE "ó" "o" FRAKCIK_MSI_VENDOR "${CPACK_PACKAGE_VENDOR}")
string(REPLACE "ł" "l" FRAKCIK_MSI_VENDOR "${FRAKCIK_MSI_VENDOR}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows/frakcik.wxs.in frakcik.wxs @ONLY)

# The installer is the project's own (NSIS.template.in beside this file).
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows)
set(CPACK_FRAKCIK_NSIS_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows)
set(CPACK_FRAKCIK_MSI_UPGRADE_CODE ${FRAKCIK_MSI_UPGRADE_CODE})
set(CPACK_FRAKCIK_VERSION4 ${PROJECT_VERSION_MAJOR}.${FRAKCIK_VERSION_MINOR}.0.0)
set(CPACK_NSIS_PACKAGE_NAME Frakcik)
set(CPACK_NSIS_DISPLAY_NAME Frakcik)
# A 64-bit installer for a 64-bit program: it installs into the 64-bit
# Program Files and needs no 32-bit Windows layer.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME frakcik.exe)
set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_SOURCE_DIR}/resources/frakcik.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_CURRENT_SOURCE_DIR}/resources/frakcik.ico)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_URL_INFO_ABOUT "${FRAKCIK_WWW}")

# frakcik-proces.dll: finds a running Frakcik by its executable's path for
# both installers (the MSI's custom action, NSIS's System::Call). Not
# installed: it goes into the MSI's Binary table and into the installer and
# uninstaller, which unpack it into their temporary folder. Windows API
# alone and without MinGW's run-time DLLs, so it needs nothing beside it.
if(MINGW)
    add_library(frakcik-proces SHARED packaging/windows/proces/FrakcikProces.cpp)
    set_target_properties(frakcik-proces PROPERTIES PREFIX "")
    target_link_libraries(frakcik-proces PRIVATE msi psapi)
    target_compile_options(frakcik-proces PRIVATE -fno-exceptions -fno-rtti)
    target_link_options(frakcik-proces PRIVATE -static -static-libgcc -Wl,--kill-at)
    set(CPACK_FRAKCIK_PROCES_DLL ${CMAKE_CURRENT_BINARY_DIR}/frakcik-proces.dll)
endif()
