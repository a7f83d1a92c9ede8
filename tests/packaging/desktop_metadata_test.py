#!/usr/bin/env python3
"""The desktop entry and the AppStream metainfo, as the build makes them:
valid for desktop-file-validate and appstreamcli (no error, no warning), and
every text a menu or a software centre shows there in both languages.

The desktop entry is written in Turkish, with an [en] twin for each text.
The metainfo is written in English, as AppStream takes a text without a
language to be, with an xml:lang="tr" twin for each text: either way a
Turkish reader and an English reader each get their own.

  desktop_metadata_test.py DESKTOP_ENTRY METAINFO
"""

import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from collections import Counter

failures = []


def fail(message):
    failures.append(message)
    print("FAIL " + message)


# The desktop entry's keys a menu shows, which the entry must have in
# Turkish (no language) and in English.
DESKTOP_TEXTS = ("Name", "GenericName", "Comment", "Keywords")
# The metainfo's elements a software centre shows as text, which it must have
# in English (no language) and in Turkish, as many of each.
METAINFO_TEXTS = ("name", "summary", "p", "li", "caption")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def check_desktop_entry(path):
    result = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
    if result.returncode != 0 or result.stdout or result.stderr:
        fail(f"desktop-file-validate {path}: {(result.stdout + result.stderr).strip()}")

    keys, group = {}, None
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            line = line.rstrip("\n")
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                keys[key] = value
    for key in DESKTOP_TEXTS:
        for name in (key, f"{key}[en]"):
            if not keys.get(name):
                fail(f"the desktop entry has no {name}")
    for name in keys:
        if "[" in name and name.split("[")[1] != "en]":
            fail(f"the desktop entry has {name}: a language the programs do not speak")


def check_metainfo(path):
    result = subprocess.run(["appstreamcli", "validate", "--no-net", path], capture_output=True, text=True)
    problems = [line for line in result.stdout.splitlines() if line.startswith(("E:", "W:"))]
    if result.returncode != 0 or problems:
        fail(f"appstreamcli validate {path}: {result.stdout.strip()} {result.stderr.strip()}")

    root = ElementTree.parse(path).getroot()
    for parent in root.iter():
        languages = {tag: Counter() for tag in METAINFO_TEXTS}
        for child in parent:
            if child.tag in languages:
                if not (child.text or "").strip():
                    fail(f"an empty <{child.tag}> in <{parent.tag}>")
                languages[child.tag][child.get(XML_LANG, "")] += 1
        for tag, counts in languages.items():
            if not counts:
                continue
            if set(counts) != {"", "tr"}:
                fail(f"<{tag}> in <{parent.tag}> is in {sorted(counts)}: not English and Turkish")
            elif counts[""] != counts["tr"]:
                fail(f"<{parent.tag}> has {counts['']} <{tag}> in English and {counts['tr']} in Turkish")


def main():
    check_desktop_entry(sys.argv[1])
    check_metainfo(sys.argv[2])
    if failures:
        print(f"desktop_metadata_test: {len(failures)} check(s) failed")
        return 1
    print("desktop_metadata_test: the desktop entry and the metainfo are valid, every text in both languages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
