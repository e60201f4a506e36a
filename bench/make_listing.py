#!/usr/bin/env python3
"""Writes a large assembly listing for timing trimmo: statement groups dense
in one- and two-line rule windows (add of 1, literal stores, loads folded
into compares and pushes, swapped moves, repeated logical tests, floating
loads folded into the operation), between source-line comments and labels,
and, after each block of those, two groups taken in turn from the rule
families' golden listings (three- to thirteen-line windows included).

    bench/make_listing.py OUTPUT [MEGABYTES]
"""
import glob
import os
import sys

GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "optimizer",
                      "golden")


def head(code, mnemonic, typ, reg, operand):
    return ("+ " + chr(code) + "0100012 " + mnemonic.ljust(8) + " " + typ + " "
            + reg.ljust(3) + " " + operand).rstrip(" ")


def line(code, mnemonic, typ, reg, operand, note):
    return head(code, mnemonic, typ, reg, operand) + "\t" + note


FST = "\xfa"


def groups(n):
    v = "[ebp-%d]" % (4 * (n % 64 + 1))
    return [
        ["; %d  total = 0" % (10 * n),
         line(0x9F, "LIT", "L", "eax", "0", "total = 0"),
         line(0xC4, "STO", "L", "eax", v, "")],
        ["; %d  i = i + 1" % (10 * n + 1),
         line(0x81, "ADD", "L", "eax", "1", "i = i + 1"),
         line(0x92, "JMP", " ", "", "L$%d" % n, "")],
        ["; %d  IF i < 10 THEN" % (10 * n + 2),
         line(0x9D, "LOD", "L", "eax", v, "IF i < 10"),
         line(0x87, "CMP", "L", "eax", "10", ""),
         line(0x8F, "Jge", " ", "", "L$%d" % (n + 1), "THEN")],
        ["; %d  PRINT a$" % (10 * n + 3),
         line(0x9D, "LOD", "L", "eax", v, "PRINT a$"),
         line(0xA9, "PSH", "L", "eax", "", ""),
         line(0xAD, "CALL", "L", "", "j$Print@4", "")],
        ["; %d  SWAP" % (10 * n + 4),
         line(0xA0, "MOV", "L", "eax", "ebx", "t = a"),
         line(0xA0, "MOV", "L", "ebx", "eax", "a = t"),
         line(0x82, "AND", "L", "ecx", "edx", "m = m AND k"),
         line(0xA6, "OR", "L", "ecx", "ecx", "test")],
        ["; %d  x = x + y" % (10 * n + 5),
         line(0xD7, "fld", "D", "", "[y]", "x = x + y"),
         line(0xCB, "fadd", FST, FST, FST, ""),
         line(0xE9, "fstp", "D", "", "[x]", "")],
        ["L$%d:" % n],
    ]


def golden_groups():
    """The statement groups of the rule families' golden listings that run to
    the end (no expected stop), so that every rule family's windows occur in
    the benchmark; each group keeps the comment line before it."""
    found = []
    for path in sorted(glob.glob(os.path.join(GOLDEN, "*", "*.asd"))):
        stem = path[:-4]
        if os.path.basename(os.path.dirname(path)) == "engine" or os.path.getsize(path) > 4096:
            continue
        if os.path.exists(stem + ".exit") and open(stem + ".exit").read().strip() != "0":
            continue
        lines = open(path, "rb").read().decode("latin-1").replace("\r", "").split("\n")
        group = []
        for text in lines + [""]:
            if text.startswith("+"):
                group.append(text)
            elif group:
                found.append(group)
                group = []
    return found


def main():
    out = sys.argv[1]
    limit = int(sys.argv[2] if len(sys.argv) > 2 else 40) * 1024 * 1024
    total = 0
    n = 0
    extra = golden_groups()
    with open(out, "wb") as f:
        f.write(b"; generated listing\r\n")
        while total < limit:
            chunk = []
            for g in groups(n):
                chunk.extend(g)
            # Two groups of the other rule families after every block.
            for g in (extra[(2 * n) % len(extra)], extra[(2 * n + 1) % len(extra)]):
                chunk.append("; %d  from the rule families" % n)
                chunk.extend(g)
            data = ("\r\n".join(chunk) + "\r\n").encode("latin-1")
            f.write(data)
            total += len(data)
            n += 1


main()
