#!/usr/bin/env python3
"""Writes the engine's golden cases (driver, scan and line format) into this
directory. Each case states its input lines and, separately, the output
expected of them, built with the same column helper; run it again after
editing a case.

Rules used: an add of 1 becomes INC (one line), a logical operation of a
register with itself after a logical operation on that register is dropped
(two lines), two moves that swap a pair of registers are both dropped (two
lines)."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.dont_write_bytecode = True  # no cache files among the golden cases
from listing_columns import Rec, layout  # noqa: E402

AUX = "1200011"  # aux fields 4..10 of every instruction line here

ADD, JMP, MOV, INC, AND, OR = 0x81, 0x92, 0xA0, 0x8C, 0x82, 0xA6


def head(code, mnemonic="", typ=" ", reg="", operand="", marker="+"):
    """An instruction head alone, its operand neither padded nor cut: for
    heads that the line format must cut, complete or refuse."""
    return (marker + " " + chr(code) + AUX + " " + mnemonic.ljust(8) + " " + typ + " "
            + reg.ljust(3) + " " + operand)


def line(code, mnemonic="", typ=" ", reg="", operand="", note="", marker="+"):
    """A whole instruction line in its columns."""
    return layout(Rec(marker, code, AUX, mnemonic, typ, reg, operand, note))


def write(name, lines_in, lines_out=None, exit_code=None, console=None, raw_in=None,
          end="\n"):
    data = raw_in if raw_in is not None else end.join(lines_in) + end
    with open(os.path.join(HERE, name + ".asd"), "wb") as f:
        f.write(data.encode("latin-1"))
    if lines_out is not None:
        with open(os.path.join(HERE, name + ".ase"), "wb") as f:
            f.write("".join(l + "\r\n" for l in lines_out).encode("latin-1"))
    if exit_code is not None:
        with open(os.path.join(HERE, name + ".exit"), "w") as f:
            f.write("%d\n" % exit_code)
    if console is not None:
        with open(os.path.join(HERE, name + ".console"), "w") as f:
            f.write(console + "\n")


def add1(note="i = i + 1"):
    return line(ADD, "ADD", "L", "eax", "1", note)


def inc(note="i = i + 1"):
    return line(INC, "INC", "L", "eax", "", note)


def deleted(text):
    return "-" + text[1:]


def jmp(target="L$9"):
    return line(JMP, "JMP", " ", "", target)


# Pass-through lines: trimmed of blanks only, written with CR LF; a TAB-led
# line stays a pass-through line even with a "+" after the TAB; the byte 0xFE
# alone is an ordinary line, not the end of the input.
write("pass_through",
      ["; listing", "   leading blanks", "trailing blanks   ", "", "      ",
       "\t+ TAB-led instruction look-alike", "- a line with a minus marker",
       "\xfe", "after the 0xFE line", "\t", "last"],
      ["; listing", "leading blanks", "trailing blanks", "", "",
       "\t+ TAB-led instruction look-alike", "- a line with a minus marker",
       "\xfe", "after the 0xFE line", "\t", "last"])

# CR, LF and CR LF all end input lines; the output uses CR LF throughout.
write("line_ends", [], ["one", "two", "three", "four"], raw_in="one\rtwo\nthree\r\nfour")

# A byte 26 ends the input: nothing after it is read.
write("byte_26_ends_input", [], ["before"], raw_in="before\r\n\x1aafter\r\n" + add1() + "\r\n")

# A group of one line is never rewritten, although a one-line rule fits it.
write("single_line_group",
      ["; one line", add1(), "; next"],
      ["; one line", add1(), "; next"])

# The last record never starts a window.
write("last_record_starts_no_window",
      [jmp(), add1()],
      [jmp(), add1()])

# A group that ends the file (no line end after it) is processed and written.
write("group_at_end_of_file", [], ["; end", "- ADD|", deleted(add1()), inc(), jmp()],
      raw_in="; end\n" + add1() + "\n" + jmp())

# Two rules fire at one start line; the second window spans the line the
# first deleted. Report lines come first, in firing order.
l1 = line(AND, "AND", "L", "eax", "ebx", "m = m AND k")
l2 = line(OR, "OR", "L", "eax", "eax", "test 1")
l3 = line(OR, "OR", "L", "eax", "eax", "test 2")
write("two_rules_at_one_start_line",
      [l1, l2, l3, jmp()],
      ["- LOg|LOg|", "- LOg|LOg|", l1, deleted(l2), deleted(l3), jmp()])

# After a rule deletes L1 and L2 the scan goes on behind them: the add that
# follows fires at its own start line.
m1 = line(MOV, "MOV", "L", "eax", "ebx", "swap")
m2 = line(MOV, "MOV", "L", "ebx", "eax", "back")
write("scan_goes_on_after_a_rewrite",
      [m1, m2, add1(), jmp()],
      ["- MOV|MOV|", "- ADD|", deleted(m1), deleted(m2), deleted(add1()), inc(), jmp()])

# Each group gets its own report lines, written right before it.
write("reports_before_their_group",
      ["; first", add1("a"), jmp(), "; second", jmp(), add1("b"), jmp()],
      ["; first", "- ADD|", deleted(add1("a")), inc("a"), jmp(), "; second", "- ADD|",
       jmp(), deleted(add1("b")), inc("b"), jmp()])

# Line format: short heads, long operands and notes cut to their widths,
# blanks around the note and before the TAB dropped, a marker-only line.
long_operand = "[" + "x" * 100 + "]"
long_note = "n" * 300
write("line_format_edges",
      ["+ \x921200\tshort head",
       "+ \x921200011 JMP      \t  blanks around  ",
       head(JMP, "JMP", " ", "", long_operand) + "\t" + long_note,
       "+\t",
       head(JMP, "JMP", "L", "eax", "") + "      \tx\ty",
       ],
      ["+ \x921200\tshort head",
       "+ \x921200011 JMP\tblanks around",
       head(JMP, "JMP", " ", "", long_operand[:84]) + "\t" + long_note[:282],
       "+\t",
       head(JMP, "JMP", "L", "eax", "").rstrip(" ") + "\tx\ty"])

# A group of more than 4096 records once the rule has inserted its lines.
n = 2100
big_in = []
for i in range(n):
    big_in += [add1(str(i)), jmp()]
big_out = ["- ADD|"] * n
for i in range(n):
    big_out += [deleted(add1(str(i))), inc(str(i)), jmp()]
write("group_larger_than_4096_records", big_in, big_out)

# An instruction line without a TAB stops the run; everything before the
# failing group is in the output, nothing of that group.
write("line_without_tab_halts",
      ["; before", add1("kept"), jmp(), "; the next group fails", jmp(),
       head(JMP, "JMP", " ", "", "L$1"), "; never reached"],
      ["; before", "- ADD|", deleted(add1("kept")), inc("kept"), jmp(),
       "; the next group fails"],
      exit_code=1, console="Input line format error")
