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
                              (\x0A ends a line; exit and console become
                              the case's side files)
    cut                       the run stops at this group: the expected
                              output ends before it
    aux TEXT                  the seven aux columns of the input lines that
                              follow in the case ("aux" alone: their line
                              numbers again)
    pass TEXT                 a pass-through line, in the input and (before
                              a cut) in the expected output
    asd TEXT / ase TEXT       a line of the input / of the expected output
                              written exactly as given
    unframed                  the case has no framing lines (see below)

A case without pass, asd, ase or unframed lines is one group framed by the
lines "; case NAME" and "; end of NAME". A case with them is written as given:
its pass lines separate its groups, each group's input lines are numbered
from 1, and a cut ends the expected output before the group it is in (the
lines after it are input only). asd and ase lines hold what the group words
cannot say (a line that is not laid out in columns, an expected line whose
aux columns are no input line's).

LINE is `CODE MNEMONIC TYPE REG OPERAND ; NOTE`: CODE is the code byte in
hexadecimal, MNEMONIC, TYPE and REG are single words, "_" stands for a blank
field, OPERAND is the rest up to " ; " (or "_"), NOTE the text after it. Any
field may use \\xNN for a byte. Input line K carries the line number K right
aligned in its five aux3 columns (unless an aux line gives other columns),
so each expected copy shows which input line it was made from.

The first line of every listing is a pass-through comment that names the
description it was rendered from.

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


def listings(case):
    """The input and expected output lines of a case."""
    if not case["plain"]:
        group = case["parts"][0][1] if case["parts"] else new_group()
        first = "; case " + case["name"]
        last = "; end of " + case["name"]
        asd = [first] + input_lines(group["in"]) + [last]
        ase = [first]
        if not group["cut"]:
            ase += expected_lines(group["in"], group["out"]) + [last]
        return asd, ase
    asd, ase = [], []
    stopped = False
    for kind, part in case["parts"]:
        if kind == "group":
            stopped = stopped or part["cut"]
            asd += input_lines(part["in"])
            if not stopped:
                ase += expected_lines(part["in"], part["out"])
        elif kind == "pass":
            asd.append(part)
            if not stopped:
                ase.append(part)
        elif kind == "asd":
            asd.append(part)
        elif not stopped:
            ase.append(part)
    return asd, ase


def emit(out, folder, case, source):
    name = case["name"]
    head = "; rendered from " + source + ": do not edit"
    asd, ase = listings(case)
    asd, ase = [head] + asd, [head] + ase
    out.lines(os.path.join(folder, name + ".asd"), asd, "\n")
    out.lines(os.path.join(folder, name + ".ase"), ase, "\r\n")
    for suffix in ("exit", "console"):
        path = os.path.join(folder, name + "." + suffix)
        if case[suffix] is not None:
            out.put(path, case[suffix].encode("latin-1"))
        else:
            out.drop(path)


def new_group():
    return {"in": [], "out": [], "cut": False}


def current_group(case):
    """The group that group words add to: the last part when it is one."""
    if not case["parts"] or case["parts"][-1][0] != "group":
        case["parts"].append(("group", new_group()))
    return case["parts"][-1][1]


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
            case = {"name": rest.strip(), "parts": [], "exit": None,
                    "console": None, "plain": False, "aux": None}
            cases.append(case)
            continue
        if case is None:
            sys.exit(f"{where}: text before the first case")
        if word in ("pass", "asd", "ase"):
            case["plain"] = True
            case["parts"].append((word, unescape(raw.rstrip("\n").lstrip()[len(word) + 1:])))
            continue
        if word in ("in", "report", "keep", "del", "new", "dead"):
            group = current_group(case)
            if read_group_word(word, rest, group["in"], group["out"], where):
                if word == "in" and case["aux"] is not None:
                    group["in"][-1] = group["in"][-1]._replace(aux=case["aux"])
                continue
        if word == "unframed":
            case["plain"] = True
        elif word == "aux":
            case["aux"] = unescape(raw.rstrip("\n").lstrip()[4:]) or None
        elif word == "exit":
            case["exit"] = unescape(rest.strip())
        elif word == "console":
            case["console"] = unescape(rest.strip())
        elif word == "cut":
            current_group(case)["cut"] = True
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
        source = os.path.basename(folder) + "/" + os.path.basename(path)
        for case in load(path):
            emit(out, folder, case, source)
    for path in out.differing:
        print("differs from its description:", path)
    if out.differing:
        sys.exit(1)


if __name__ == "__main__":
    main()
