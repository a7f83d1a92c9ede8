#!/usr/bin/python3
"""Fails when a source of the windows or the command line holds a text a user may read that is
not marked for translation.

Every string literal is read with the call it is an argument of (through
QStringLiteral, QLatin1String, u"..." and the like). One that looks like words
(a space, a letter beyond ASCII, or a capital first) must be an argument of
tr(), QCoreApplication::translate() or the QT_TR_NOOP family, unless it goes
where no user reads it (a log line, an object name) or is a name that stays
the same in every language (the allow-list below, each with its reason).

  check_marks.py SOURCE...
"""
import re
import sys

# Calls whose texts are translated.
MARKING = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TR_N_NOOP", "QT_TRANSLATE_N_NOOP",
           "Q_DECLARE_TR_FUNCTIONS"}
# Calls that only carry a text to another call, which decides.
WRAPPING = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QString", "fromLatin1", "fromUtf8",
            "fromUtf16", "QStringView", "QByteArrayLiteral", "QLatin1Char"}
# Calls whose texts no user reads: the log, the names of objects and
# properties, the desktop's ids.
UNSEEN = {"qWarning", "qDebug", "qInfo", "qCritical", "qFatal", "setObjectName", "findChild", "setProperty",
          "property", "setDesktopFileName", "QT_MESSAGE_PATTERN",
          "getenv",   # an environment variable's name
          "Prepare"}  # an SQL statement
# Texts that are names and read the same in every language.
NAMES = {
    "Korvalin": "the program's name (window titles, the application's name)",
    "PlakaPortal": "the advertiser's name",
    "MS Sans Serif": "a font family",
    "Microsoft Sans Serif": "a font family",
    "Liberation Sans": "a font family",
    "Arimo": "a font family",
    "Arial": "a font family",
    "FB": "a plate's letters",
    "GS": "a plate's letters",
    "Missing value": "Qt's own error text, read by the command line to word its own",
    "korvalin-sorgu ": "the command's name",
    "korvalin-sorgu: ": "the command's name",
    "korvalin-sorgu --help": "a command to type",
}
LOOKS_LIKE_WORDS = re.compile(r"\s|[^\x00-\x7f]|^[A-Z]")
NOT_WORDS = [
    re.compile(r"^[a-z][a-z0-9+.-]*://"),                     # an address
    re.compile(r"^[\w@.-]+\.(jpg|ico|png|txt|qm|db|mdb|exe)$"),  # a file's name
    re.compile(r"^[^A-Za-z\u00c0-\u024f]*$"),                 # no letter at all: digits, signs, "%1.%2"
    re.compile(r"^([A-Z_]+=[^\s]*(\\n)?)+$"),                 # systemd's notify lines: "READY=1\nSTATUS="
]


def literals(text):
    """(line, literal, the calls it sits in, innermost first) for each string literal."""
    out = []
    stack = []  # for each open parenthesis: the identifier before it
    i, line, n = 0, 1, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            at_line_start = True
            i += 1
            continue
        if at_line_start and c == "#":  # a preprocessor line: #include "…", #define
            while i < n and text[i] != "\n":
                i += 1
            continue
        if not c.isspace():
            at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        if c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c == '"':
            j, value = i + 1, []
            while j < n and text[j] != '"':
                if text[j] == "\\":
                    value.append(text[j:j + 2])
                    j += 2
                else:
                    value.append(text[j])
                    j += 1
            out.append((line, "".join(value), list(reversed(stack))))
            i = j + 1
            continue
        if c == "(":
            m = re.search(r"([A-Za-z_]\w*)\s*$", text[max(0, i - 80):i])
            stack.append(m.group(1) if m else "")
        elif c == ")" and stack:
            stack.pop()
        elif c in ";{}":
            stack.clear()
        i += 1
    return out


def unmarked(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    found = []
    for line, literal, calls in literals(text):
        if not LOOKS_LIKE_WORDS.search(literal) or literal in NAMES:
            continue
        if any(p.search(literal) for p in NOT_WORDS):
            continue
        deciding = next((call for call in calls if call not in WRAPPING), "")
        if deciding in MARKING or deciding in UNSEEN:
            continue
        found.append(f"{path}:{line}: {literal!r} is not marked for translation (in {deciding or 'no call'})")
    return found


def main():
    problems = []
    for path in sys.argv[1:]:
        problems += unmarked(path)
    for problem in problems:
        print(problem)
    print(f"marks: {len(sys.argv) - 1} sources, " +
          ("every text marked" if not problems else f"{len(problems)} unmarked text(s)"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
