#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The box of a window's frame in a screenshot of one channel (8 bits a
# pixel, WIDTH pixels a row) in which only the frame's colour is not black:
# the rows with at least ROWS such pixels and the columns with at least
# COLUMNS, printed as "width height left top"; nothing when there are none.
# Counts bytes, so it reads a whole screen at once (awk on ImageMagick's
# text output took 2.5 s a screen).
#   ramka.py WIDTH ROWS COLUMNS < pixels
import sys

width, least_in_row, least_in_column = (int(a) for a in sys.argv[1:4])
pixels = sys.stdin.buffer.read()
height = len(pixels) // width
rows = [y for y in range(height) if width - pixels[y * width:(y + 1) * width].count(0) >= least_in_row]
columns = [x for x in range(width) if height - pixels[x::width].count(0) >= least_in_column]
if rows and columns:
    print(columns[-1] - columns[0] + 1, rows[-1] - rows[0] + 1, columns[0], rows[0])
