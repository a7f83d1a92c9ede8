#!/usr/bin/python3
"""One table of odd lines asked at every door: the command line (--json, a
plate a line on standard input), the HTTP batch, the one-plate address and
the assistants' tool (MCP). Each door must give the same answer object for
the same line. MCP carries text only (JSON strings), so lines that are not
UTF-8 are asked at the other three."""
import json
import re
import subprocess
import sys
import urllib.parse
import urllib.request

SORGU, SUNUCU = sys.argv[1], sys.argv[2]

LINES = [
    b"34 GMA 12", b"34 gma 12", b"34 gia 12", b"34 GIA 12", b"34 g\xc4\xb0a 12", b"34 g\xc4\xb1a 12",
    b"34 tig 12", b"34 AB 1234", b"34 AB 1234567890", b"34 AB 12345678901234567890", b"34 TZG 12",
    b"06 ABC 123", b"99 ABC 12", b"fb 1907", b"34 FB 1907", b"gma12", b"  34   GMA   12  ", b"34-GMA-12",
    b"34\tGMA\t12", b"", b" ", b"34", b"ABC", b"\"34 GMA 12\"", b"34 \"GMA\" 12", b"34\\GMA 12",
    b"34 GMA 12\x01", b"\x7f34 GMA 12", b"34 \xc3\x87A 12", b"34 \xf0\x9d\x90\x80BC 12", b"\xf0\x9f\x9a\x97",
    b"34 ABC 12 \xe2\x80\x94", b"\xef\xbb\xbf34 GMA 12", b"34 \xef\xbb\xbfGMA 12",
    b"\xff", b"34 GMA \xc3\x28", b"\xed\xa0\x80", b"34 \xc0\xaf 12", b"34 A" + b"B" * 300 + b" 12",
]


def sorgu_answers(lines):
    out = subprocess.run([SORGU, "--json"], input=b"\n".join(lines) + b"\n", capture_output=True, check=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def start_server():
    server = subprocess.Popen([SUNUCU, "--port", "0", "--erisim-kaydi", "kapali"], stdout=subprocess.PIPE, text=True)
    match = re.search(r"http://\S+/", server.stdout.readline())
    return server, match.group(0)


def batch_answers(base, lines):
    request = urllib.request.Request(base + "api/v1/plakalar", data=b"\n".join(lines) + b"\n",
                                     headers={"Content-Type": "text/plain"})
    try:
        with urllib.request.urlopen(request) as response:
            return [json.loads(line) for line in response.read().splitlines()]
    except urllib.error.HTTPError as error:  # the whole batch refused
        return [{"http": error.code}] * len(lines)


def plate_answer(base, line):
    url = base + "api/v1/plaka?q=" + urllib.parse.quote_from_bytes(line, safe="")
    try:
        with urllib.request.urlopen(url) as response:
            return json.loads(response.read())
    except urllib.error.HTTPError as error:
        return {"http": error.code, "body": error.read().decode("utf-8", "replace")}


def mcp_answers(lines):
    messages = [{"jsonrpc": "2.0", "id": 0, "method": "initialize",
                 "params": {"protocolVersion": "2025-06-18", "capabilities": {},
                            "clientInfo": {"name": "kapilar", "version": "1"}}},
                {"jsonrpc": "2.0", "method": "notifications/initialized"}]
    for i, line in enumerate(lines, 1):
        messages.append({"jsonrpc": "2.0", "id": i, "method": "tools/call",
                         "params": {"name": "plaka_sorgula", "arguments": {"plaka": line.decode("utf-8")}}})
    text = "".join(json.dumps(m, ensure_ascii=False) + "\n" for m in messages).encode("utf-8")
    out = subprocess.run([SUNUCU, "--mcp"], input=text, capture_output=True, check=True).stdout
    replies = {}
    for reply in map(json.loads, out.splitlines()):
        if reply.get("id"):
            replies[reply["id"]] = reply["result"]["structuredContent"]
    return [replies[i] for i in range(1, len(lines) + 1)]


def is_text(line):
    try:
        line.decode("utf-8")
        return True
    except UnicodeDecodeError:
        return False


def main():
    cli = sorgu_answers(LINES)
    server, base = start_server()
    try:
        batch = batch_answers(base, LINES)
        single = [plate_answer(base, line) for line in LINES]
    finally:
        server.terminate()
        server.wait(10)
    text_lines = [line for line in LINES if is_text(line)]
    mcp = dict(zip(text_lines, mcp_answers(text_lines)))
    agree = 0
    for line, answer, from_batch, from_plate in zip(LINES, cli, batch, single):
        doors = {"batch": from_batch, "plaka": from_plate}
        if line in mcp:
            doors["mcp"] = mcp[line]
        differing = {door: got for door, got in doors.items() if got != answer}
        if differing:
            print("DIFFERS", repr(line), "command line:", json.dumps(answer, ensure_ascii=False))
            for door, got in differing.items():
                print("   ", door + ":", json.dumps(got, ensure_ascii=False))
        else:
            agree += 1
    print(f"{agree} of {len(LINES)} lines: the same answer at every door")
    return 0 if agree == len(LINES) else 1


if __name__ == "__main__":
    sys.exit(main())
