#!/usr/bin/env python3
"""The manual pages in every language, as man and the programs see them.

Every page in packaging/ has its English twin in packaging/en/ and its
Turkish twin in packaging/tr/, and the other way round; every page formats
without a groff warning and lexgrog reads its NAME line (what mandb indexes);
each command line's pages list in OPTIONS (SEÇENEKLER in Turkish) exactly the
options its --help names, in Turkish and in English; and, from a tree that
`cmake --install` made, man finds the English page under an English message
locale, the Turkish page under a Turkish one and the page in man1 under every
other locale.

  manual_test.py SOURCE_DIR BUILD_DIR CMAKE PROGRAM...
"""

import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

failures = []


def fail(message):
    failures.append(message)
    print("FAIL " + message)


def run(command, env=None):
    return subprocess.run(command, capture_output=True, text=True, env=env)


def quiet_environment(**settings):
    """The environment without any locale or manual-path setting, plus these."""
    env = {name: value for name, value in os.environ.items()
           if not name.startswith("LC_") and name not in ("LANG", "LANGUAGE", "MANPATH", "MANOPT", "MANWIDTH")}
    env.update(settings)
    return env


def rendered(page):
    """The page as text, on lines long enough that no option is broken."""
    return run(["groff", "-k", "-man", "-Tutf8", "-rLL=300n", "-rHY=0", "-P-cbou", str(page)]).stdout


def page_options(page):
    """The options the OPTIONS section gives an entry: the words with dashes
    on its tag lines (groff sets a tag at the section's indent, 7)."""
    options, inside = set(), False
    for line in rendered(page).splitlines():
        if line and not line[0].isspace():
            inside = line.strip() in ("OPTIONS", "SEÇENEKLER")
        elif inside and re.match(r" {7}-", line):
            options.update(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", line))
    return options


def help_options(program):
    """The options the program's --help lists, in Turkish and in English
    (their names are the same: only the texts change)."""
    options = set()
    for settings in ({"LANG": "C.UTF-8"}, {"LANG": "en_US.UTF-8"}):
        result = run([program, "--help"], env=quiet_environment(**settings))
        if result.returncode != 0:
            fail(f"{program} --help under {settings}: status {result.returncode}")
        for line in result.stdout.splitlines():
            match = re.match(r"\s+((?:-[a-z], )?--[a-z][a-z-]*)", line)
            if match:
                options.update(re.findall(r"--?[a-z][a-z-]*", match.group(1)))
    if not options:
        fail(f"{program} --help lists no option")
    return options


def main():
    source, build, cmake = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3]
    programs = sys.argv[4:]
    packaging = source / "packaging"
    languages = ("en", "tr")
    pages = sorted(path.name for path in packaging.glob("*.1"))
    translated = {language: sorted(path.name for path in (packaging / language).glob("*.1")) for language in languages}
    for language in languages:
        if translated[language] != pages:
            fail(f"packaging/ has the pages {pages}, packaging/{language}/ has {translated[language]}")
    if not pages:
        fail("no manual page in packaging/")

    every_page = [packaging / name for name in pages]
    every_page += [packaging / language / name for language in languages for name in translated[language]]
    for page in every_page:
        where = page.relative_to(source)
        warnings = run(["groff", "-k", "-man", "-Tutf8", "-ww", "-z", str(page)]).stderr
        if warnings:
            fail(f"{where}: groff warns: {warnings.strip()}")
        whatis = run(["lexgrog", str(page)])
        if whatis.returncode != 0 or f'"{page.stem} - ' not in whatis.stdout:
            fail(f"{where}: lexgrog finds no NAME line for {page.stem}: {whatis.stdout.strip()}")

    for program in programs:
        name = Path(program).name
        wanted = help_options(program)
        for page in [packaging / f"{name}.1"] + [packaging / language / f"{name}.1" for language in languages]:
            if not page.exists():
                continue
            listed = page_options(page)
            where = page.relative_to(source)
            if wanted - listed:
                fail(f"{where} has no entry for {' '.join(sorted(wanted - listed))}, which {name} --help lists")
            if listed - wanted:
                fail(f"{where} lists {' '.join(sorted(listed - wanted))}, which {name} --help does not")

    # man-db picks the directory by the message locale: en_US, then en (or
    # tr_TR, then tr), then the pages without a language. It needs the locales themselves, which
    # localedef makes here (LOCPATH) without touching the system.
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        installed = run([cmake, "--install", str(build), "--prefix", str(work / "usr")])
        if installed.returncode != 0:
            fail(f"cmake --install: {installed.stderr.strip()}")
        locales = work / "locale"
        locales.mkdir()
        for locale in ("en_US", "en_GB", "tr_TR", "de_DE"):
            made = run(["localedef", "-i", locale, "-f", "UTF-8", str(locales / f"{locale}.UTF-8")])
            if made.returncode != 0:
                fail(f"localedef {locale}.UTF-8: {made.stderr.strip()}")
        manuals = work / "usr" / "share" / "man"
        cases = [  # the settings, and where man is to find the page
            ({"LANG": "en_US.UTF-8"}, "en/man1"),
            ({"LANG": "en_GB.UTF-8"}, "en/man1"),
            ({"LANG": "de_DE.UTF-8", "LANGUAGE": "en:de"}, "en/man1"),
            ({"LANG": "tr_TR.UTF-8"}, "tr/man1"),
            ({"LC_MESSAGES": "tr_TR.UTF-8"}, "tr/man1"),
            ({"LANG": "tr_TR.UTF-8", "LC_MESSAGES": "en_US.UTF-8"}, "en/man1"),
            # The locale's own language before LANGUAGE's: this reader's
            # programs speak English, the manual Turkish.
            ({"LANG": "tr_TR.UTF-8", "LANGUAGE": "en:tr"}, "tr/man1"),
            ({"LANG": "de_DE.UTF-8"}, "man1"),
            ({"LANG": "C.UTF-8"}, "man1"),
            ({}, "man1"),
        ]
        for name in pages:
            for settings, folder in cases:
                # MANPATH, not -M: man-db looks into the language folders
                # only of the manual paths MANPATH or its configuration names.
                env = quiet_environment(LOCPATH=str(locales), MANPATH=str(manuals), **settings)
                found = run(["man", "-w", Path(name).stem], env=env)
                expected = str(manuals / folder / f"{name}.gz")
                if found.stdout.strip() != expected or found.stderr:
                    fail(f"man -w {Path(name).stem} under {settings or 'no locale'}: "
                         f"{(found.stdout + found.stderr).strip()}, not {expected}")

    if failures:
        print(f"manual_test: {len(failures)} check(s) failed")
        return 1
    print(f"manual_test: {len(every_page)} pages, the options of {len(programs)} programs, "
          f"man under {len(cases)} locale settings")
    return 0


if __name__ == "__main__":
    sys.exit(main())
