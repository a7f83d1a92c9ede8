#!/usr/bin/env python3
"""Writes N generated plates, one a line, for the command-line benchmark.

Mostly well-formed Istanbul plates of every shape, with some lower case,
extra blanks, other provinces and malformed lines mixed in. Fixed seed."""
import random
import sys

LETTERS = "ABCDEFGHIJKLMNOPRSTUVYZ"


def plate(rng):
    roll = rng.random()
    if roll < 0.03:
        return "%02d %s %d" % (rng.randint(1, 81), "".join(rng.choices(LETTERS, k=3)), rng.randint(10, 99))
    if roll < 0.05:
        return rng.choice(["", "34", "34 1234", "34ABCD12", "3 4 a b 1 2", "34 ab' 12"])
    letters = rng.randint(1, 3)
    digits = {1: rng.choice([4, 5]), 2: rng.choice([3, 4]), 3: 2}[letters]
    group = "".join(rng.choices(LETTERS, k=letters))
    number = "".join(rng.choices("0123456789", k=digits))
    text = "34 %s %s" % (group, number)
    if rng.random() < 0.1:
        text = text.lower()
    return text


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
    rng = random.Random(34)
    out = sys.stdout
    for _ in range(count):
        out.write(plate(rng) + "\n")


if __name__ == "__main__":
    main()
