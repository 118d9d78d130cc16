# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack for each generator: the installer's name tells it apart from
# the portable zip.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
elseif(CPACK_GENERATOR STREQUAL "ZIP")
    # The zip's one folder is Frakcik\, without the version: a portable copy
    # unpacked over the last one keeps its place and its shortcuts. CPack
    # names the zip after that folder (Frakcik.zip); scripts/windows.sh gives
    # it the version in its name.
    set(CPACK_PACKAGE_FILE_NAME Frakcik)
endif()
