"""The fixed columns of an instruction line, for the scripts that write the
golden listings, and the words that the text case descriptions share: the
one-line field description of a line, and a group written line by line.

An instruction line is: marker, blank, the code byte, seven aux columns,
blank, mnemonic (8 columns), blank, type (1), blank, register (3), blank,
operand (84); the blanks that end this head are dropped, then a TAB and the
note.
"""
import re
import sys
from collections import namedtuple

MNEMONIC_WIDTH, TYPE_WIDTH, REG_WIDTH, OPERAND_WIDTH, AUX_WIDTH = 8, 1, 3, 84, 7

# One instruction line by its fields; `code` is the code byte as a number,
# `aux` the seven aux columns as text.
Rec = namedtuple("Rec", "marker code aux mnemonic type reg operand note")


def fit(text, width):
    """The text padded with blanks, or cut, to exactly `width` columns."""
    return text.ljust(width)[:width]


def numbered_aux(number):
    """aux1 and aux2 blank, aux3 the number right-aligned in its five
    columns: a copy of input line `number` shows which line it came from."""
    return "  " + f"{number:5d}"


def layout(rec):
    """The record as one listing line (head, TAB, note)."""
    head = (rec.marker + " " + chr(rec.code) + fit(rec.aux, AUX_WIDTH) + " "
            + fit(rec.mnemonic, MNEMONIC_WIDTH) + " " + fit(rec.type, TYPE_WIDTH) + " "
            + fit(rec.reg, REG_WIDTH) + " " + fit(rec.operand, OPERAND_WIDTH))
    return head.strip(" ") + "\t" + rec.note.strip(" ")


def numbered_line(rec, marker, number):
    """Input line `number`, or a line made from it, laid out with that
    marker and `number` in its aux3 columns, unless the record has aux
    columns of its own."""
    return layout(rec._replace(marker=marker, aux=rec.aux or numbered_aux(number)))


def unescape(text):
    """\\xNN in a description stands for the byte NN."""
    return re.sub(r"\\x([0-9A-Fa-f]{2})", lambda m: chr(int(m.group(1), 16)), text)


def parse_line(text, where=None):
    """A live record from `CODE MNEMONIC TYPE REG OPERAND ; NOTE`: CODE in
    hexadecimal, MNEMONIC, TYPE and REG single words, "_" a blank field,
    OPERAND the rest up to " ; " (or "_"), NOTE the text after it. Its aux
    columns are left blank for the caller to set."""
    text = text.strip()
    note = ""
    if " ; " in text:
        text, note = text.split(" ; ", 1)
    elif text.endswith(" ;"):
        text = text[:-2]
    parts = text.split(None, 4)
    if len(parts) < 4:
        sys.exit(f"{where or text}: a line needs code, mnemonic, type and register")

    def field(token):
        return "" if token == "_" else unescape(token)

    operand = field(parts[4].strip()) if len(parts) == 5 else ""
    return Rec("+", int(parts[0], 16), "", field(parts[1]), field(parts[2]),
               field(parts[3]), operand, unescape(note))


def read_group_word(word, rest, inputs, out, where=None):
    """Adds one description line of a group to its input records and its
    expected output; False when `word` is none of these:

        in LINE          an instruction line of the input group
        report PATTERN   expected report line "- " + PATTERN
        keep K / del K   expected: input line K unchanged / marked deleted
        new K LINE       expected: a new live line that carries the aux
                         columns of input line K
        dead K LINE      the same for a line that a rule made and a later
                         rule marked deleted
    """
    if word == "in":
        inputs.append(parse_line(rest, where))
    elif word == "report":
        out.append(("report", rest.strip()))
    elif word in ("keep", "del"):
        k = int(rest)
        if not 1 <= k <= len(inputs):
            sys.exit(f"{where or rest}: no input line {k}")
        out.append((word, k))
    elif word in ("new", "dead"):
        source, _, line = rest.strip().partition(" ")
        out.append((word, (int(source), parse_line(line, where))))
    else:
        return False
    return True


def input_lines(inputs):
    """The input group as listing lines, numbered 1, 2, ..."""
    return [numbered_line(rec, "+", k) for k, rec in enumerate(inputs, 1)]


def expected_lines(inputs, out):
    """The expected output of a group read by read_group_word."""
    lines = []
    for kind, arg in out:
        if kind == "report":
            lines.append("- " + arg)
        elif kind in ("keep", "del"):
            lines.append(numbered_line(inputs[arg - 1], "+" if kind == "keep" else "-", arg))
        else:
            source, rec = arg
            if 1 <= source <= len(inputs):
                rec = rec._replace(aux=inputs[source - 1].aux)
            lines.append(numbered_line(rec, "+" if kind == "new" else "-", source))
    return lines
