#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Debian's Orca as it is, with one change: its debug file is written
# line by line, not in blocks, so that a test can follow what Orca says while
# it runs. Arguments are Orca's own; --debug-file is required.
#   orca_zapis.py -u PREFS --debug-file LOG
import builtins
import runpy
import sys

log = sys.argv[sys.argv.index("--debug-file") + 1]
_open = builtins.open


def _open_line_by_line(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _open_line_by_line
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
