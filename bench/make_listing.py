#!/usr/bin/env python3
"""Writes a large assembly listing for timing trimmo.

    bench/make_listing.py OUTPUT [MEGABYTES] [--dense | --one-group]

Ordinary mode: statement groups with a few one- and two-line rule windows
(add of 1, literal stores, loads folded into compares and pushes, swapped
moves, repeated logical tests, floating loads folded into the operation),
between source-line comments and labels, and after each block of those two
groups taken in turn from the rule families' golden listings.

Dense mode: most instruction lines start a window that some rule fires on.
The groups are those of the golden listings on which a rule fires (every
family, the long call windows and the string-call fusion among them), each
followed by a group of one- and two-line windows that fire; bench/fire_count
measures the share of start lines.

One-group mode: the lines of the ordinary mode's groups, all in one statement
group (no pass-through line between them), for the time of one huge group.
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


def short_firing_group(n):
    """One- and two-line windows that fire, one after another: increments and
    decrements from adds and subtracts of 1, a literal 0 made an exclusive-or,
    a literal stored, a load pushed, a literal compared. The last line starts
    no window, so it is a jump."""
    v = "[ebp-%d]" % (4 * (n % 64 + 1))
    return [
        line(0x81, "ADD", "L", "eax", "1", "i = i + 1"),
        line(0xC6, "SUB", "L", "ebx", "1", "j = j - 1"),
        line(0x9F, "LIT", "L", "ecx", "0", "k = 0"),
        line(0x81, "ADD", "I", "dx", "-1", "w = w - 1"),
        line(0x9F, "LIT", "L", "eax", "%d" % (n % 1000), "total = %d" % (n % 1000)),
        line(0xC4, "STO", "L", "eax", v, ""),
        line(0xC6, "SUB", "L", "esi", "-1", "s = s + 1"),
        line(0x9D, "LOD", "L", "eax", v, "PRINT t"),
        line(0xA9, "PSH", "L", "eax", "", ""),
        line(0x81, "ADD", "B", "al", "1", "b = b + 1"),
        line(0x9F, "LIT", "L", "edx", "0", "m = 0"),
        line(0x92, "JMP", " ", "", "L$%d" % n, ""),
    ]


def golden_groups(firing_only=False):
    """The statement groups of the rule families' golden listings that run to
    the end (no expected stop), so that every rule family's windows occur in
    the benchmark; with firing_only, only the groups on which a rule fires
    (a report line before the group in the expected output)."""
    found = []
    for path in sorted(glob.glob(os.path.join(GOLDEN, "*", "*.asd"))):
        stem = path[:-4]
        if os.path.basename(os.path.dirname(path)) == "engine" or os.path.getsize(path) > 4096:
            continue
        if os.path.exists(stem + ".exit") and open(stem + ".exit").read().strip() != "0":
            continue
        fired = reports_per_group(stem + ".ase") if firing_only else None
        lines = open(path, "rb").read().decode("latin-1").replace("\r", "").split("\n")
        group = []
        count = 0
        for text in lines + [""]:
            if text.startswith("+"):
                group.append(text)
            elif group:
                if fired is None or (count < len(fired) and fired[count] > 0):
                    found.append(group)
                count += 1
                group = []
    return found


def reports_per_group(ase):
    """The number of report lines in front of each statement group of an
    expected output."""
    counts = []
    reports = 0
    in_group = False
    for text in open(ase, "rb").read().decode("latin-1").replace("\r", "").split("\n"):
        is_record = text.startswith("+") or (text.startswith("-") and "\t" in text)
        if text.startswith("- ") and "\t" not in text and not in_group:
            reports += 1
        elif is_record:
            if not in_group:
                counts.append(reports)
                reports = 0
            in_group = True
            continue
        in_group = False
    return counts


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    mode = ([a for a in sys.argv[1:] if a.startswith("--")] or ["--ordinary"])[0]
    out = args[0]
    limit = int(args[1] if len(args) > 1 else 40) * 1024 * 1024
    total = 0
    n = 0
    extra = golden_groups(firing_only=(mode == "--dense"))
    with open(out, "wb") as f:
        f.write(b"; generated listing\r\n")
        while total < limit:
            chunk = []
            if mode == "--dense":
                for g in extra[(3 * n) % len(extra):(3 * n) % len(extra) + 3]:
                    chunk.append("; %d  from the rule families" % n)
                    chunk.extend(g)
                    chunk.append("; %d  short windows" % n)
                    chunk.extend(short_firing_group(n))
            else:
                for g in groups(n):
                    chunk.extend(g if mode == "--ordinary" else [t for t in g if t[0] == "+"])
                # Two groups of the other rule families after every block.
                for g in (extra[(2 * n) % len(extra)], extra[(2 * n + 1) % len(extra)]):
                    if mode == "--ordinary":
                        chunk.append("; %d  from the rule families" % n)
                    chunk.extend(g)
            data = ("\r\n".join(chunk) + "\r\n").encode("latin-1")
            f.write(data)
            total += len(data)
            n += 1
        if mode == "--one-group":
            f.write(b"; end\r\n")



main()
