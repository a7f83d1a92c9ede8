#!/usr/bin/python3
"""Fails when a source of the windows, the command line or the server holds a text a user may read
that is not marked for translation.

Every string literal is read with the call it is an argument of (through
QStringLiteral, QLatin1String, u"..." and the like). One that looks like words
(a space, a letter beyond ASCII, or a capital first) must be an argument of
tr(), QCoreApplication::translate() or the QT_TR_NOOP family, unless it goes
where no user reads it (a log line, an object name), is a token of a protocol
or a format that machines read (the rules under NOT_WORDS, each with its
reason), is written in both languages at once for readers who cannot ask for
one, or is a name that stays the same in every language (the allow-list
below, each with its reason).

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
# properties, the desktop's ids, and an option's names and value name (the
# programs write their own help; the parser's is never shown).
UNSEEN = {"qWarning", "qDebug", "qInfo", "qCritical", "qFatal", "setObjectName", "findChild", "setProperty",
          "property", "setDesktopFileName", "QT_MESSAGE_PATTERN", "QCommandLineOption",
          "getenv",   # an environment variable's name
          "Prepare"}  # an SQL statement
# Calls whose texts are written in Turkish and English together, for readers
# that have no way to ask for a language (an assistant over MCP).
BOTH_LANGUAGES = {"Bilingual"}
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
    "korvalin-sunucu ": "the command's name",
    "korvalin-sunucu: ": "the command's name",
    "kapalı": "a value of an option, typed by the user",
    "Basliklari": "the end of an operation's name in the API document, the same in every language",
    "Yontemleri": "the end of an operation's name in the API document, the same in every language",
    "Timeout": "a shared response's name in the API document",
    "Busy": "a shared response's name in the API document",
}
# HTTP's methods and the names of its fields (RFC 9110), as the protocol
# writes them in requests and answers.
HTTP_METHODS = {"GET", "HEAD", "POST", "PUT", "DELETE", "CONNECT", "OPTIONS", "TRACE", "PATCH"}
HTTP_FIELDS = {"Accept", "Allow", "Connection", "Date", "ETag", "Host", "Vary"}
# The day and month names of an HTTP date (RFC 9110 §5.6.7), English in
# every language.
HTTP_DATE_NAMES = set("Mon Tue Wed Thu Fri Sat Sun Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split())
# JSON-RPC 2.0's own messages for its error codes (§5.1), which clients
# compare, and the member of the request they name.
JSON_RPC_MESSAGES = {"Parse error: ", "Invalid Request", "Invalid Request: id", "Invalid Request: params",
                     "Method not found: "}
LOOKS_LIKE_WORDS = re.compile(r"\s|[^\x00-\x7f]|^[A-Z]")
_HTTP_FIELD = r"[A-Z][A-Za-z]*(?:-[A-Z][A-Za-z]*)+"  # Content-Length, If-None-Match
_HTTP_TOKEN = "(?:" + "|".join(sorted(HTTP_METHODS | HTTP_FIELDS)) + "|" + _HTTP_FIELD + ")"
NOT_WORDS = [
    re.compile(r"^[a-z][a-z0-9+.-]*://"),                     # an address
    re.compile(r"^[\w@.-]+\.(jpg|ico|png|txt|qm|db|mdb|exe)$"),  # a file's name
    re.compile(r"^[^A-Za-z\u00c0-\u024f]*$"),                 # no letter at all: digits, signs, "%1.%2"
    re.compile(r"^([A-Z_]+=\S*\n?)+$"),                 # systemd's notify lines: "READY=1\nSTATUS="
    # HTTP: a line ended by CR LF (texts for people end in LF alone), the
    # protocol's version, a media type with its parameters, a weak validator,
    # a field's name ("Cache-Control"), and lists of methods or fields as
    # Allow and the CORS fields carry them ("GET, HEAD", ", OPTIONS").
    re.compile(r"\r\n"),
    re.compile(r"^HTTP/(\d\.\d)? ?$"),
    re.compile(r"^[a-z]+/[\w.+-]+(;\s*[\w-]+=[\w.-]+)*$"),
    re.compile(r"^W/"),
    re.compile(r"^[%\d\w:, ]* GMT$"),  # the format of an HTTP date
    re.compile(r"^%\d [KMG]iB$"),  # a size in binary units, written so in every language
    re.compile("^" + _HTTP_FIELD + r"(: )?$"),
    re.compile(r"^(, )?" + _HTTP_TOKEN + r"(, " + _HTTP_TOKEN + r")*$"),
    # A name in CamelCase, as programs name things (an API document's
    # schemas and responses); a sentence is never written so.
    re.compile(r"^(?=.*[a-z])[A-Z][a-z0-9]*([A-Z][a-z0-9]*)+$"),
    # Prometheus's text format: its HELP and TYPE lines, a metric's name in
    # snake_case before its value, a label ("le=\"+Inf\"").
    re.compile(r"^# (HELP|TYPE) [a-z_]+ "),
    re.compile(r"^[a-z][a-z0-9]*(_[a-z0-9]+)+ ?$"),
    re.compile(r'^[,{]?[a-z_]+="'),
]


# A raw string literal's opening: R"delimiter(.
RAW_STRING = re.compile(r'R"([^()\\\s]{0,16})\(')


def raw_string_at(text, i):
    """The opening of a raw string literal at text[i] (its R), with an encoding prefix or none."""
    start = i
    for prefix in ("u8", "u", "U", "L"):
        if text.startswith(prefix, i - len(prefix)):
            start = i - len(prefix)
            break
    if start > 0 and (text[start - 1].isalnum() or text[start - 1] == "_"):
        return None
    return RAW_STRING.match(text, i)


# Escapes read as the characters they stand for; others are kept as written.
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "'": "'"}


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
        raw = raw_string_at(text, i) if c == "R" else None
        if raw:  # R"delimiter( ... )delimiter", read as it stands
            end = text.find(")" + raw.group(1) + '"', raw.end())
            end = n if end < 0 else end
            out.append((line, text[raw.end():end], list(reversed(stack))))
            line += text.count("\n", i, end)
            i = end + len(raw.group(1)) + 2
            continue
        if c == '"':
            j, value = i + 1, []
            while j < n and text[j] != '"':
                if text[j] == "\\":
                    value.append(ESCAPES.get(text[j + 1], text[j:j + 2]))
                    j += 2
                else:
                    value.append(text[j])
                    j += 1
            out.append((line, "".join(value), list(reversed(stack))))
            i = j + 1
            continue
        if c == "(":
            before = text[max(0, i - 80):i]
            m = re.search(r"([A-Za-z_]\w*)\s*$", before)
            # "Type name(...)" declares a variable: its type is the call.
            declared = re.search(r"(?<![\w:.>])([A-Z]\w*)\s+[A-Za-z_]\w*\s*$", before)
            stack.append(declared.group(1) if declared else m.group(1) if m else "")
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
        if not LOOKS_LIKE_WORDS.search(literal) or literal in NAMES or literal in JSON_RPC_MESSAGES:
            continue
        if literal in HTTP_FIELDS or literal in HTTP_METHODS or literal in HTTP_DATE_NAMES:
            continue
        if any(p.search(literal) for p in NOT_WORDS):
            continue
        deciding = next((call for call in calls if call not in WRAPPING), "")
        if deciding in MARKING or deciding in UNSEEN or deciding in BOTH_LANGUAGES:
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
