#!/usr/bin/env python3
"""Renders golden cases for trimmo from a readable description.

A description file (cases.txt) holds cases; each case becomes NAME.asd (the
input listing) and NAME.ase (the exact expected output), plus NAME.exit and
NAME.console when given, in the description's folder. The script only does
the column layout: what each expected line holds is written by hand in the
description.

    case NAME                 start a case
    # ...                     comment
    in  LINE                  an instruction line of the input group
    report PATTERN            expected report line "- " + PATTERN
    keep K                    expected: input line K unchanged
    del K                     expected: input line K marked deleted
    new K LINE                expected: a new live line that carries the
                              carried-through columns (aux) of input line K
    dead K LINE               the same for a line that a rule made and a
                              later rule marked deleted
    exit N                    expected exit code (default 0)
    console TEXT              text that must appear in the console output
    cut                       the run stops at this group: the expected
                              output ends before it

LINE is `CODE MNEMONIC TYPE REG OPERAND ; NOTE`: CODE is the code byte in
hexadecimal, MNEMONIC, TYPE and REG are single words, "_" stands for a blank
field, OPERAND is the rest up to " ; " (or "_"), NOTE the text after it. Any
field may use \\xNN for a byte. Input line K carries the line number K right
aligned in its five aux3 columns, so each expected copy shows which input
line it was made from.

Every input has a pass-through line before the group and one after it.
Usage: render_cases.py [--check] cases.txt [more.txt ...]
With --check nothing is written: the script lists the case files that
differ from what the descriptions give, and fails if there are any.
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache files among the golden cases
from listing_columns import (expected_lines, input_lines, read_group_word,  # noqa: E402
                             unescape)


class Writer:
    """Writes case files, or in check mode compares them with what exists."""

    def __init__(self, check):
        self.check = check
        self.differing = []

    def put(self, path, data):
        if self.check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                self.differing.append(path)
            return
        with open(path, "wb") as f:
            f.write(data)

    def drop(self, path):
        if not os.path.exists(path):
            return
        if self.check:
            self.differing.append(path)
        else:
            os.remove(path)

    def lines(self, path, lines, end):
        self.put(path, "".join(l + end for l in lines).encode("latin-1"))


def emit(out, folder, case):
    name = case["name"]
    first = "; case " + name
    last = "; end of " + name
    asd = [first] + input_lines(case["in"]) + [last]
    ase = [first]
    if not case["cut"]:
        ase += expected_lines(case["in"], case["out"]) + [last]
    out.lines(os.path.join(folder, name + ".asd"), asd, "\n")
    out.lines(os.path.join(folder, name + ".ase"), ase, "\r\n")
    for suffix in ("exit", "console"):
        path = os.path.join(folder, name + "." + suffix)
        if case[suffix] is not None:
            out.put(path, case[suffix].encode("latin-1"))
        else:
            out.drop(path)


def load(path):
    cases = []
    case = None
    for number, raw in enumerate(open(path, encoding="utf-8"), 1):
        where = f"{path}:{number}"
        text = raw.rstrip("\n")
        if not text.strip() or text.lstrip().startswith("#"):
            continue
        word, _, rest = text.strip().partition(" ")
        if word == "case":
            case = {"name": rest.strip(), "in": [], "out": [], "exit": None,
                    "console": None, "cut": False}
            cases.append(case)
            continue
        if case is None:
            sys.exit(f"{where}: text before the first case")
        if read_group_word(word, rest, case["in"], case["out"], where):
            continue
        if word == "exit":
            case["exit"] = rest.strip()
        elif word == "console":
            case["console"] = unescape(rest.strip())
        elif word == "cut":
            case["cut"] = True
        else:
            sys.exit(f"{where}: unknown word {word!r}")
    names = [c["name"] for c in cases]
    if len(names) != len(set(names)):
        sys.exit(f"{path}: a case name is used twice")
    return cases


def main():
    args = sys.argv[1:]
    check = bool(args) and args[0] == "--check"
    if check:
        args = args[1:]
    if not args:
        sys.exit(__doc__)
    out = Writer(check)
    for path in args:
        folder = os.path.dirname(os.path.abspath(path))
        for case in load(path):
            emit(out, folder, case)
    for path in out.differing:
        print("differs from its description:", path)
    if out.differing:
        sys.exit(1)


if __name__ == "__main__":
    main()
