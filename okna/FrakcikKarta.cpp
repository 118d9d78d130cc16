// SPDX-License-Identifier: GPL-3.0-or-later
// frakcik-karta.exe: worksheets from the Windows command line. frakcik.exe is
// a window program, which cmd neither waits for nor prints from; this console
// program beside it takes the same --karta-pracy options, prints the same
// lines and returns the same status.

#include "WierszPolecen.h"

int main(int argc, char** argv) {
    return karty::wierszPolecen(argc, argv);
}
