#!/usr/bin/env python3
"""korvalin-sorgu --tsv read back by the tools people read TSV with.

Odd lines (quotes where a csv reader looks for them, tabs, carriage
returns, control bytes, bytes that are not UTF-8, letters outside the basic
plane, backslashes) go through the program; Python's csv module (dialect
excel-tab), pandas and cut must each read four cells a line, one row a
line, and the first cell, unescaped as the manual page says, must give the
input line back byte for byte.

    tsv_readers_test.py path/to/korvalin-sorgu
"""
import csv
import io
import re
import subprocess
import sys
import unittest

SORGU = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin/korvalin-sorgu"

LINES = [
    b"34 GMA 12",
    b'"34 GMA 12',
    b'"34 GMA 12"',
    b'34 "GMA" 12',
    b'"',
    b'""',
    b'"""',
    b'" \t "',
    b"\t34 GMA 12",
    b"34 GMA 12\t",
    b"34 A\rB 12",
    b"34 A\\ 12\\",
    b"34 A\x01\x1f\x7f 12",
    b"34 A\xff\xc3 12",
    b"\xef\xbb\xbf34 GMA 12",
    "34 a\U0001F600 12".encode(),
    "34 şişli 12".encode(),
    b"34 AB " + b"7" * 40,
    b"   ",
    b"",
    b"NA",
    b"nan",
    b"#34 GMA 12",
    b"'34 GMA 12",
    b"34-GMA-12",
]

ESCAPE = re.compile(r"\\(\\|t|r|x[0-9a-f]{2})")


def unescape(cell):
    """The bytes a cell stands for: \\\\, \\t, \\r and \\xHH undone."""
    out = bytearray()
    last = 0
    for match in ESCAPE.finditer(cell):
        out += cell[last:match.start()].encode()
        code = match.group(1)
        out += {"\\": b"\\", "t": b"\t", "r": b"\r"}.get(code) or bytes([int(code[1:], 16)])
        last = match.end()
    out += cell[last:].encode()
    return bytes(out)


class TsvReaders(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # The first line is a plain plate: a byte-order mark at the very
        # start of the input would be dropped, one on a later line is kept.
        cls.output = subprocess.run([SORGU, "--tsv"], input=b"\n".join(LINES) + b"\n",
                                    capture_output=True, check=True).stdout
        cls.text = cls.output.decode("utf-8")  # always UTF-8

    def check_rows(self, rows, reader):
        self.assertEqual(len(rows), len(LINES), reader)
        for line, row in zip(LINES, rows):
            with self.subTest(reader=reader, line=line):
                self.assertEqual(len(row), 4)
                self.assertEqual(unescape(row[0]), line)
        self.assertEqual(rows[0][1:], ["İSTANBUL", "KAĞITHANE", "İSTANBUL"])

    def test_python_csv_module(self):
        rows = list(csv.reader(io.StringIO(self.text, newline=""), dialect="excel-tab"))
        self.check_rows(rows, "csv")

    def test_pandas(self):
        import pandas  # Debian's python3-pandas
        frame = pandas.read_csv(io.BytesIO(self.output), sep="\t", header=None, dtype=str,
                                keep_default_na=False, encoding="utf-8")
        self.check_rows(frame.values.tolist(), "pandas")

    def test_cut(self):
        cells = []
        for field in range(1, 6):
            out = subprocess.run(["cut", "-f", str(field)], input=self.output, capture_output=True,
                                 check=True).stdout.decode("utf-8")
            cells.append(out.split("\n")[:-1])
        self.assertTrue(all(cell == "" for cell in cells[4]), "a fifth cell")
        self.check_rows([list(row) for row in zip(*cells[:4])], "cut")


if __name__ == "__main__":
    unittest.main()
