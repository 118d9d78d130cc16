#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a Windows program's file says of itself, read without Windows.

    pe_info.py FILE              the version resource and the header's
                                 minimum Windows version, one "key=value"
                                 a line
    pe_info.py FILE ICON.ico     also whether every picture of the icon
                                 file lies in FILE (the resource compiler
                                 copies them as they are)
"""

import struct
import sys


def main():
    data = open(sys.argv[1], "rb").read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe : pe + 4] != b"PE\0\0":
        sys.exit("not a PE file")
    optional = pe + 24
    # The same offsets in PE32 and PE32+ for these fields.
    major_os, minor_os = struct.unpack_from("<HH", data, optional + 40)
    major_sub, minor_sub = struct.unpack_from("<HH", data, optional + 48)
    print("OperatingSystemVersion=%d.%d" % (major_os, minor_os))
    print("SubsystemVersion=%d.%d" % (major_sub, minor_sub))

    fixed = data.find(struct.pack("<I", 0xFEEF04BD))
    if fixed >= 0:
        file_ms, file_ls, prod_ms, prod_ls = struct.unpack_from("<IIII", data, fixed + 8)
        four = lambda ms, ls: "%d.%d.%d.%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
        print("FILEVERSION=" + four(file_ms, file_ls))
        print("PRODUCTVERSION=" + four(prod_ms, prod_ls))
    for key in ("CompanyName", "FileDescription", "FileVersion", "ProductName",
                "ProductVersion", "LegalCopyright", "OriginalFilename"):
        name = (key + "\0").encode("utf-16-le")
        at = data.find(name)
        if at < 0:
            continue
        at += len(name)
        at += (4 - at % 4) % 4  # the value starts on a 32-bit boundary
        end = at
        while data[end : end + 2] != b"\0\0":
            end += 2
        print("%s=%s" % (key, data[at:end].decode("utf-16-le")))

    if len(sys.argv) > 2:
        ico = open(sys.argv[2], "rb").read()
        count = struct.unpack_from("<H", ico, 4)[0]
        found = []
        for i in range(count):
            w, h, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", ico, 6 + 16 * i)
            side = w or 256
            if ico[offset : offset + size] in data:
                found.append(str(side))
        print("icons=" + " ".join(sorted(found, key=int)))


main()
