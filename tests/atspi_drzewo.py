#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints a running program's accessibility tree as a screen reader reads it
# over AT-SPI, one object a line, tab-separated:
#   path  role  name  showing(1/0)  key binding of its press action  text
# The path is the chain of child indices from the application ("0.11.0.1.3").
# Waits up to 10 s for the application to register. Needs Debian's pyatspi,
# so it runs under /usr/bin/python3.
#   atspi_drzewo.py Frakcik
import sys
import time

import pyatspi


def application(name):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"{name} did not register with the accessibility bus")


def field(text):
    return text.replace("\t", " ").replace("\n", " ")


def key_binding(obj):
    # What a reader announces as the key of a button: the key binding of its
    # press action (Accessibility.Action get_key_binding).
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return ""
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            return action.getKeyBinding(i)
    return ""


def text_of(obj):
    if obj.getRole() != pyatspi.ROLE_TEXT:
        return ""
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def walk(obj, path):
    showing = obj.getState().contains(pyatspi.STATE_SHOWING)
    print("\t".join([path, obj.getRoleName(), field(obj.name or ""), "1" if showing else "0",
                     field(key_binding(obj)), field(text_of(obj))]))
    for i, child in enumerate(obj):
        if child is not None:
            walk(child, f"{path}.{i}")


walk(application(sys.argv[1]), "0")
