#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The Group Policy template of the machine's language: Frakcik.admx and
# each language's Frakcik.adml are well-formed XML, every text and
# presentation the template names is in each .adml, and the policy writes
# the value the program reads (Language under Software\Policies\Frakcik)
# with exactly the program's languages.
#   tests/windows_zasady.py packaging/windows/policy
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

NS = "{http://schemas.microsoft.com/GroupPolicy/2006/07/PolicyDefinitions}"
folder = pathlib.Path(sys.argv[1])
faults = []


def parse(path):
    try:
        return ET.parse(path).getroot()
    except ET.ParseError as e:
        faults.append(f"{path}: not well-formed XML: {e}")
        return None


admx_path = folder / "Frakcik.admx"
admx = parse(admx_path)
admls = sorted(folder.glob("*/Frakcik.adml"))
if not admls:
    faults.append(f"no */Frakcik.adml in {folder}")
if admx is not None:
    text = admx_path.read_text(encoding="utf-8")
    strings = set(re.findall(r"\$\(string\.([^)]+)\)", text))
    presentations = set(re.findall(r"\$\(presentation\.([^)]+)\)", text))
    policies = admx.findall(f".//{NS}policy")
    keys = {(p.get("key"), e.get("valueName")) for p in policies for e in p.iter(f"{NS}enum")}
    if keys != {(r"Software\Policies\Frakcik", "Language")}:
        faults.append(f"the policy writes {sorted(keys)}, not Software\\Policies\\Frakcik Language")
    values = sorted(s.text for s in admx.iter(f"{NS}string"))
    if values != ["en", "pl", "uk"]:
        faults.append(f"the policy's values are {values}, not en, pl, uk")
    enum_ids = {e.get("id") for e in admx.iter(f"{NS}enum")}
    for adml_path in admls:
        adml = parse(adml_path)
        if adml is None:
            continue
        have = {s.get("id") for s in adml.iter(f"{NS}string")}
        shown = {p.get("id"): p for p in adml.iter(f"{NS}presentation")}
        for missing in sorted(strings - have):
            faults.append(f"{adml_path}: no string {missing}")
        for missing in sorted(presentations - shown.keys()):
            faults.append(f"{adml_path}: no presentation {missing}")
        for p in shown.values():
            for control in p:
                if control.get("refId") not in enum_ids:
                    faults.append(f"{adml_path}: {control.tag} refers to {control.get('refId')}")

for f in faults:
    print("FAIL!  :", f)
print(f"{len(admls)} language files, {len(faults)} faults")
sys.exit(1 if faults else 0)
