#!/usr/bin/python3
"""Fails when a translation catalogue (.ts) is not what lupdate makes of the
sources, or holds an entry that is unfinished, obsolete or vanished.

lupdate runs over the sources into a copy of each catalogue, as
`cmake --build build --target update_translations` would into the tree: a
text marked since the last update shows as a difference (and, there, as
unfinished), a text no longer in the sources as vanished.

  check_catalogues.py --lupdate LUPDATE --include DIR --sources LIST --options 'OPT;OPT' TS...
"""
import argparse
import difflib
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def unfinished_entries(path):
    """(context, source, kind) of every entry whose translation is not done."""
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "obsolete", "vanished", "missing"):
                found.append((name, message.findtext("source"), kind))
            elif not (translation.text or "").strip() and translation.find("numerusform") is None:
                found.append((name, message.findtext("source"), "empty"))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--include", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--options", default="")
    parser.add_argument("catalogues", nargs="+")
    args = parser.parse_args()
    with open(args.sources, encoding="utf-8") as listing:
        sources = [line.strip() for line in listing if line.strip()]
    options = [o for o in args.options.split(";") if o]

    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for catalogue in args.catalogues:
            name = os.path.basename(catalogue)
            copy = os.path.join(work, name)  # the same name: lupdate reads the language from it
            shutil.copyfile(catalogue, copy)
            run = subprocess.run([args.lupdate, "-silent", *options, "-I", args.include, *sources, "-ts", copy],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                print(f"{name}: lupdate failed:\n{run.stdout}{run.stderr}")
                failures += 1
                continue
            with open(catalogue, encoding="utf-8") as f:
                before = f.read()
            with open(copy, encoding="utf-8") as f:
                after = f.read()
            if before != after:
                print(f"{name}: not up to date with the sources; run "
                      "`cmake --build build --target update_translations` and translate what is new:")
                sys.stdout.writelines(difflib.unified_diff(
                    before.splitlines(True), after.splitlines(True), name, name + " (from the sources)"))
                failures += 1
            for context, source, kind in unfinished_entries(copy):
                print(f"{name}: {kind}: {context}: {source!r}")
                failures += 1
            print(f"{name}: {len(list(ET.parse(copy).getroot().iter('message')))} entries checked")
    print("catalogues: " + ("all current and complete" if failures == 0 else f"{failures} problem(s)"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
