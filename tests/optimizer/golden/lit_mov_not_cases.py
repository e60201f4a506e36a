#!/usr/bin/env python3
"""Writes the golden listings of the literal, move and complement rules:
lit/, mov/ and not/<name>.asd (input) with <name>.ase (expected output), and
<name>.exit / <name>.console for the runs that stop.

Run from anywhere: python3 lit_mov_not_cases.py

Each group is described line by line; the expected records are written out
by hand, field by field, and this script only lays them out in the
listing's columns. A group description:

    in CODE MNEMONIC TYPE REG OPERAND ; NOTE    an input line (numbered 1, 2, ..)
    report PATTERN                              expected report line
    keep K / del K                              input line K unchanged / deleted
    new K CODE MNEMONIC TYPE REG OPERAND ; NOTE a new live line copied from
                                                input line K (its aux columns)

CODE is hexadecimal, "_" a blank field, \\xNN a byte (\\xFA is the
floating-point stack top). Without any report/keep/del/new the group is
expected back unchanged.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache files among the golden cases
from listing_columns import expected_lines, input_lines, read_group_word  # noqa: E402

HERE = Path(__file__).resolve().parent


class Group:
    def __init__(self, text):
        self.inputs, self.out = [], []
        for raw in text.strip().splitlines():
            word, _, rest = raw.strip().partition(" ")
            if not read_group_word(word, rest, self.inputs, self.out, raw):
                raise SystemExit(f"unknown word {word!r} in {raw!r}")
        if not self.out:
            self.out = [("keep", k) for k in range(1, len(self.inputs) + 1)]

    def input_lines(self):
        return input_lines(self.inputs)

    def output_lines(self):
        return expected_lines(self.inputs, self.out)


CASES = []


def case(family, name, *parts, stop=None):
    """parts: pass-through lines and groups. stop = (exit code, console
    text): the run stops at the last group, so the expected output ends
    before it."""
    CASES.append((family, name, parts, stop))


def write_all():
    for family, name, parts, stop in CASES:
        asd, ase = [], []
        for i, part in enumerate(parts):
            if isinstance(part, str):
                asd.append(part)
                ase.append(part)
                continue
            asd.extend(part.input_lines())
            if stop and i == len(parts) - 1:
                continue
            ase.extend(part.output_lines())
        if not stop:
            asd.append("; end")
            ase.append("; end")
        folder = HERE / family
        folder.mkdir(exist_ok=True)
        (folder / (name + ".asd")).write_bytes(("\n".join(asd) + "\n").encode("latin-1"))
        (folder / (name + ".ase")).write_bytes(("\r\n".join(ase) + "\r\n").encode("latin-1"))
        for suffix, value in (("exit", stop and str(stop[0])), ("console", stop and stop[1])):
            path = folder / (name + "." + suffix)
            if value:
                path.write_bytes((value + "\n").encode("latin-1"))
            elif path.exists():
                path.unlink()


LABEL = r"9B Label \xFA \xFA L$9"

# --- one line: a literal 0 --------------------------------------------------

case("lit", "xor_zero",
     "; a literal 0 becomes an exclusive or of the register with itself",
     Group(f"""
        in 9F LIT L eax 0 ; x = 0
        in {LABEL}
        report LIT|
        del 1
        new 1 C9 XOR L eax eax ; x = 0
        keep 2"""),
     "; 8-bit",
     Group(f"""
        in 9F LIT B cl 0 ; c = 0
        in {LABEL}
        report LIT|
        del 1
        new 1 C9 XOR B cl cl ; c = 0
        keep 2"""),
     "; P counts as L",
     Group(f"""
        in 9F LIT P esi 0
        in {LABEL}
        report LIT|
        del 1
        new 1 C9 XOR P esi esi
        keep 2"""))

case("lit", "xor_zero_not_rewritten",
     "; two zeros are not the text 0",
     Group(f"in 9F LIT L eax 00 ; x = 0\nin {LABEL}"),
     "; a hexadecimal zero",
     Group(f"in 9F LIT L eax 0H ; x = 0\nin {LABEL}"),
     "; single precision",
     Group(f"in 9F LIT S eax 0 ; x = 0\nin {LABEL}"),
     "; a literal 1",
     Group(f"in 9F LIT L eax 1 ; x = 1\nin {LABEL}"))

# --- two lines ----------------------------------------------------------------

case("lit", "immediate_operand",
     "; compare with the literal's register",
     Group("""
        in 9F LIT L ecx 100 ; lim
        in 87 CMP L eax ecx ; if n < 100
        report LIT|CMP|
        del 1
        del 2
        new 2 87 CMP L eax 100 ; lim if n < 100"""),
     "; 8-bit",
     Group("""
        in 9F LIT B bl 7 ; k
        in 87 CMP B al bl ; c = k
        report LIT|CMP|
        del 1
        del 2
        new 2 87 CMP B al 7 ; k c = k"""),
     "; subtract the literal's register",
     Group("""
        in 9F LIT I cx 7 ; seven
        in C6 SUB I ax cx ; w - 7
        report LIT|SUB|
        del 1
        del 2
        new 2 C6 SUB I ax 7 ; seven w - 7"""),
     "; push of the literal's register",
     Group("""
        in 9F LIT L eax 5 ; five
        in A9 PSH L eax ; call f(5)
        report LIT|PSH|
        del 1
        del 2
        new 2 A9 PSH L _ 5 ; five call f(5)"""),
     "; a 16-bit literal pushed as 32 bits",
     Group("""
        in 9F LIT I ax -3
        in A9 PSH L ax ; call g(-3)
        report LIT|PSH|
        del 1
        del 2
        new 2 A9 PSH L _ -3 ; call g(-3)"""))

case("lit", "immediate_operand_not_rewritten",
     "; the compare does not read the literal's register",
     Group("in 9F LIT L ecx 100\nin 87 CMP L eax edx"),
     "; a 32-bit literal and a 16-bit compare",
     Group("in 9F LIT L ecx 5\nin 87 CMP I ax ecx"),
     "; a push of 16 bits",
     Group("in 9F LIT L eax 5\nin A9 PSH I eax"),
     "; a push of another register",
     Group("in 9F LIT L eax 5\nin A9 PSH L ebx"))

case("lit", "store_literal",
     "; a literal stored through its register becomes a move of the literal",
     Group("""
        in 9F LIT L eax 5 ; five
        in C4 STO L eax [x] ; x = 5
        report LIT|STO|
        del 1
        del 2
        new 2 A0 MOV L _ L: [x], 5 ; x = 5 five"""),
     "; the cell has its width prefix already",
     Group("""
        in 9F LIT L eax 5 ; five
        in C4 STO L eax L: [x] ; x = 5
        report LIT|STO|
        del 1
        del 2
        new 2 A0 MOV L _ L: [x], 5 ; x = 5 five"""),
     "; through the low word of the literal's register, at the top of the word range",
     Group("""
        in 9F LIT L eax 65535 ; lit
        in C4 STO I ax [w] ; w = 65535
        report LIT|STO|
        del 1
        del 2
        new 2 A0 MOV I _ I: [w], 65535 ; w = 65535 lit"""),
     "; a byte at the bottom of the byte range",
     Group("""
        in 9F LIT B al -128
        in C4 STO B al [b] ; store
        report LIT|STO|
        del 1
        del 2
        new 2 A0 MOV B _ B: [b], -128 ; store"""),
     "; a byte written in hexadecimal",
     Group("""
        in 9F LIT B al 0FFH ; all ones
        in C4 STO B al [b]
        report LIT|STO|
        del 1
        del 2
        new 2 A0 MOV B _ B: [b], 0FFH ; all ones"""))

case("lit", "store_literal_not_rewritten",
     "; a literal too wide for the word cell",
     Group("in 9F LIT L eax 65536\nin C4 STO I ax [w]"),
     "; above the byte range",
     Group("in 9F LIT B al 256\nin C4 STO B al [b]"),
     "; below the byte range",
     Group("in 9F LIT B al -129\nin C4 STO B al [b]"),
     "; a 16-bit literal stored as 32 bits",
     Group("in 9F LIT I ax 5\nin C4 STO L ax [x]"),
     "; another register stored",
     Group("in 9F LIT L eax 5\nin C4 STO L ebx [x]"),
     "; the low word of another register",
     Group("in 9F LIT L ebx 5\nin C4 STO I ax [w]"))

case("lit", "add_logic",
     "; an add of the literal's register",
     Group("""
        in 9F LIT L ecx 5 ; five
        in 81 ADD L eax ecx ; s = s + 5
        report LIT|ADD|
        del 1
        del 2
        new 2 81 ADD L eax 5 ; five s = s + 5"""),
     "; a logical operation with the literal's register",
     Group("""
        in 9F LIT I cx 0FH ; mask
        in 82 AND I ax cx ; w AND 15
        report LIT|LOg|
        del 1
        del 2
        new 2 82 AND I ax 0FH ; mask w AND 15"""),
     "; the literal's register plus a number: one literal",
     Group("""
        in 9F LIT L eax 6 ; six
        in 81 ADD L eax 3 ; three
        report LIT|ADD|
        del 1
        del 2
        new 1 9F LIT L eax 9 ; six ADD three"""),
     "; and",
     Group("""
        in 9F LIT L eax 6 ; six
        in 82 AND L eax 3 ; three
        report LIT|LOg|
        del 1
        del 2
        new 1 9F LIT L eax 2 ; six AND three"""),
     "; or",
     Group("""
        in 9F LIT L eax 6 ; six
        in A6 OR L eax 3 ; three
        report LIT|LOg|
        del 1
        del 2
        new 1 9F LIT L eax 7 ; six OR three"""),
     "; exclusive or",
     Group("""
        in 9F LIT L eax 6 ; six
        in C9 XOR L eax 3 ; three
        report LIT|LOg|
        del 1
        del 2
        new 1 9F LIT L eax 5 ; six XOR three"""),
     "; hexadecimal literals are folded by value and written in decimal",
     Group("""
        in 9F LIT L eax 0FFH
        in 82 AND L eax 0F0h
        report LIT|LOg|
        del 1
        del 2
        new 1 9F LIT L eax 240 ; AND"""),
     "; the sum wraps around in 32 bits",
     Group("""
        in 9F LIT L eax 7FFFFFFFH
        in 81 ADD L eax 1
        report LIT|ADD|
        del 1
        del 2
        new 1 9F LIT L eax -2147483648 ; ADD"""),
     "; a byte sum at the top of the byte range",
     Group("""
        in 9F LIT B al 200
        in 81 ADD B al 55
        report LIT|ADD|
        del 1
        del 2
        new 1 9F LIT B al 255 ; ADD"""),
     "; a byte sum at the bottom of the byte range",
     Group("""
        in 9F LIT B al -100
        in 81 ADD B al -28
        report LIT|ADD|
        del 1
        del 2
        new 1 9F LIT B al -128 ; ADD"""),
     "; a word mask at the top of the word range",
     Group("""
        in 9F LIT I ax -1
        in 82 AND I ax 0FFFFH
        report LIT|LOg|
        del 1
        del 2
        new 1 9F LIT I ax 65535 ; AND"""))

case("lit", "add_logic_not_rewritten",
     "; a byte sum above the byte range",
     Group("in 9F LIT B al 200\nin 81 ADD B al 56"),
     "; a byte sum below the byte range",
     Group("in 9F LIT B al -100\nin 81 ADD B al -29"),
     "; a word sum above the word range",
     Group("in 9F LIT I ax 65535\nin 81 ADD I ax 1"),
     "; an operation that does not fold",
     Group("in 9F LIT L eax 6\nin 82 ANDN L eax 3"),
     "; the register combined with itself",
     Group("in 9F LIT L eax 5\nin 81 ADD L eax eax"),
     "; a number added to another register",
     Group("in 9F LIT L eax 6\nin 81 ADD L ebx 3"),
     "; mixed widths",
     Group("in 9F LIT L ecx 5\nin 81 ADD I ax ecx"))

case("lit", "sign_extension",
     "; a byte literal sign-extended is loaded at the wider width",
     Group("""
        in 9F LIT B al 100 ; c
        in A1 MSX L eax al ; n = c
        report LIT|MSX|
        del 1
        del 2
        new 1 9F LIT L eax 100 ; c n = c"""),
     "; the lowest byte value, to 16 bits",
     Group("""
        in 9F LIT B al -128
        in A1 MSX I ax al
        report LIT|MSX|
        del 1
        del 2
        new 1 9F LIT I ax -128"""),
     "; the highest signed word",
     Group("""
        in 9F LIT I cx 32767 ; w
        in A1 MSX L ecx cx
        report LIT|MSX|
        del 1
        del 2
        new 1 9F LIT L ecx 32767 ; w"""))

case("lit", "sign_extension_not_rewritten",
     "; a byte literal above 127 turns negative when extended",
     Group("in 9F LIT B al 200\nin A1 MSX L eax al"),
     "; a word literal above 32767",
     Group("in 9F LIT I ax 0FFFFH\nin A1 MSX L eax ax"),
     "; another register extended",
     Group("in 9F LIT B al 5\nin A1 MSX L eax bl"),
     "; 32-bit to 32-bit",
     Group("in 9F LIT L eax 5\nin A1 MSX L ebx eax"))

case("lit", "halt_two_lines",
     "; a group before the failing one is written",
     Group("""
        in 9F LIT L eax 5
        in A9 PSH L eax
        report LIT|PSH|
        del 1
        del 2
        new 2 A9 PSH L _ 5"""),
     "; a literal load of a name",
     Group("in 9F LIT L eax total\nin A9 PSH L eax"),
     stop=(1, "Not Numbers in Peep2LIT"))

# --- three lines --------------------------------------------------------------

case("lit", "extended_push_store",
     "; a byte literal extended and pushed",
     Group("""
        in 9F LIT B al 100 ; c
        in A1 MSX L eax al ; ext
        in A9 PSH L eax ; call f(c)
        report LIT|MSX|PSH|
        del 1
        del 2
        del 3
        new 3 A9 PSH L _ 100 ; c ext call f(c)"""),
     "; a word literal extended and pushed",
     Group("""
        in 9F LIT I ax -300
        in A1 MSX L eax ax
        in A9 PSH L eax ; call f(w)
        report LIT|MSX|PSH|
        del 1
        del 2
        del 3
        new 3 A9 PSH L _ -300 ; call f(w)"""),
     "; a byte literal extended and stored",
     Group("""
        in 9F LIT B al 5 ; c
        in A1 MSX L eax al ; ext
        in C4 STO L eax [x] ; x = c
        report LIT|MSX|STO|
        del 1
        del 2
        del 3
        new 3 A0 MOV L _ L: [x], 5 ; c ext x = c"""),
     "; extended to 16 bits and stored",
     Group("""
        in 9F LIT B al -1
        in A1 MSX I ax al
        in C4 STO I ax [w] ; w = -1
        report LIT|MSX|STO|
        del 1
        del 2
        del 3
        new 3 A0 MOV I _ I: [w], -1 ; w = -1"""))

case("lit", "extended_push_store_not_rewritten",
     "; a byte literal above 127, pushed",
     Group("in 9F LIT B al 200\nin A1 MSX L eax al\nin A9 PSH L eax"),
     "; a word literal above 32767, stored",
     Group("in 9F LIT I ax 40000\nin A1 MSX L eax ax\nin C4 STO L eax [x]"),
     "; another register pushed: the extension alone is folded",
     Group("""
        in 9F LIT B al 5 ; c
        in A1 MSX L eax al ; ext
        in A9 PSH L ebx ; p
        report LIT|MSX|
        del 1
        del 2
        new 1 9F LIT L eax 5 ; c ext
        keep 3"""))

case("lit", "pointer_store",
     "; a literal stored through a pointer; the pointer load stays",
     Group("""
        in 9F LIT L eax 5 ; five
        in 9D LOD L ebx [p] ; p
        in C5 STI L eax [ebx] ; p^ = 5
        report LIT|LOD|STI|
        del 1
        keep 2
        del 3
        new 3 A0 MOV L _ L: [ebx], 5 ; five p^ = 5"""))

case("lit", "pointer_store_not_rewritten",
     "; the store goes through another register",
     Group("in 9F LIT L eax 5\nin 9D LOD L ebx [p]\nin C5 STI L eax [ecx]"),
     "; another register stored",
     Group("in 9F LIT L eax 5\nin 9D LOD L ebx [p]\nin C5 STI L ecx [ebx]"))

case("lit", "fold_two_literals",
     "; two literals added",
     Group("""
        in 9F LIT L eax 6 ; a
        in 9F LIT L ebx 3 ; b
        in 81 ADD L eax ebx ; a + b
        report LIT|LIT|ADD|
        del 1
        del 2
        del 3
        new 1 9F LIT L eax 9 ; a b a + b"""),
     "; and",
     Group("""
        in 9F LIT L eax 6
        in 9F LIT L ebx 3
        in 82 AND L eax ebx ; a AND b
        report LIT|LIT|LOg|
        del 1
        del 2
        del 3
        new 1 9F LIT L eax 2 ; a AND b"""),
     "; or",
     Group("""
        in 9F LIT L eax 6
        in 9F LIT L ebx 3
        in A6 OR L eax ebx
        report LIT|LIT|LOg|
        del 1
        del 2
        del 3
        new 1 9F LIT L eax 7"""),
     "; exclusive or",
     Group("""
        in 9F LIT L eax 6
        in 9F LIT L ebx 3
        in C9 XOR L eax ebx
        report LIT|LIT|LOg|
        del 1
        del 2
        del 3
        new 1 9F LIT L eax 5"""),
     "; hexadecimal literals, folded by value",
     Group("""
        in 9F LIT L eax 0FFH
        in 9F LIT L ebx 100H
        in A6 OR L eax ebx
        report LIT|LIT|LOg|
        del 1
        del 2
        del 3
        new 1 9F LIT L eax 511"""),
     "; a byte sum within the byte range",
     Group("""
        in 9F LIT B al 100
        in 9F LIT B bl 28
        in 81 ADD B al bl
        report LIT|LIT|ADD|
        del 1
        del 2
        del 3
        new 1 9F LIT B al 128"""))

case("lit", "fold_two_literals_not_rewritten",
     "; a word sum above the word range: only the second literal becomes an immediate",
     Group("""
        in 9F LIT I ax 65535 ; a
        in 9F LIT I bx 1 ; b
        in 81 ADD I ax bx ; a + b
        report LIT|ADD|
        keep 1
        del 2
        del 3
        new 3 81 ADD I ax 1 ; b a + b"""),
     "; an operation that does not fold: the second literal becomes an immediate",
     Group("""
        in 9F LIT L eax 6
        in 9F LIT L ebx 3
        in 82 ANDN L eax ebx ; andn
        report LIT|LOg|
        keep 1
        del 2
        del 3
        new 3 82 ANDN L eax 3 ; andn"""),
     "; the add reads neither literal",
     Group("in 9F LIT L eax 6\nin 9F LIT L ebx 3\nin 81 ADD L eax ecx"))

case("lit", "fold_second_literal_a_name",
     "; two numbers fold",
     Group("""
        in 9F LIT L eax 6
        in 9F LIT L ebx 3
        in 81 ADD L eax ebx
        report LIT|LIT|ADD|
        del 1
        del 2
        del 3
        new 1 9F LIT L eax 9"""),
     "; a name in the second literal has no value: nothing is folded, and the",
     "; two-line window that the name's load starts stops the run",
     Group("in 9F LIT L eax 6\nin 9F LIT L ebx total\nin 81 ADD L eax ebx"),
     stop=(1, "Not Numbers in Peep2LIT"))

case("lit", "move_to_accumulator",
     "; a literal moved into eax for a 0x86 line is loaded into eax",
     Group("""
        in 9F LIT L ecx 65 ; c = 65
        in A0 MOV L eax ecx ; ch
        in 86 CVT C _ eax ; chr
        report LIT|MOV|CVT|
        del 1
        del 2
        new 1 9F LIT L eax 65 ; c = 65 ch
        keep 3"""))

case("lit", "move_to_accumulator_not_rewritten",
     "; moved into another register",
     Group("in 9F LIT L ecx 65\nin A0 MOV L ebx ecx\nin 86 CVT C _ ebx"))

case("lit", "load_combine",
     "; into the literal's register: load into it, then combine with the literal",
     Group("""
        in 9F LIT L eax 5 ; five
        in 9D LOD L ebx [x] ; x
        in 81 ADD L eax ebx ; s = 5 + x
        report LIT|LOD|ADD|
        del 1
        del 2
        del 3
        new 2 9D LOD L eax [x] ; x
        new 3 81 ADD L eax 5 ; s = 5 + x"""),
     "; into the loaded register: the literal becomes an immediate",
     Group("""
        in 9F LIT L eax 5 ; five
        in 9D LOD L ebx [x] ; x
        in 82 AND L ebx eax ; m = x AND 5
        report LIT|LOD|LOg|
        del 1
        keep 2
        del 3
        new 3 82 AND L ebx 5 ; m = x AND 5"""),
     "; 16-bit",
     Group("""
        in 9F LIT I ax 3
        in 9D LOD I bx [w] ; w
        in 81 ADD I ax bx ; 3 + w
        report LIT|LOD|ADD|
        del 1
        del 2
        del 3
        new 2 9D LOD I ax [w] ; w
        new 3 81 ADD I ax 3 ; 3 + w"""))

case("lit", "load_combine_not_rewritten",
     "; the add reads the literal's register nowhere",
     Group("in 9F LIT L eax 5\nin 9D LOD L ebx [x]\nin 81 ADD L ebx ecx"))

case("lit", "load_compare",
     "; the loaded register compared with the literal's",
     Group("""
        in 9F LIT L eax 5 ; five
        in 9D LOD L ebx [x] ; x
        in 87 CMP L ebx eax ; if x = 5
        report LIT|LOD|CMP|
        del 1
        del 2
        del 3
        new 3 87 CMP L _ L: [x], 5 ; five x if x = 5"""),
     "; the literal's register tested with the loaded one",
     Group("""
        in 9F LIT L eax 5
        in 9D LOD L ebx [x]
        in C7 TST L eax ebx ; if x AND 5
        report LIT|LOD|TST|
        del 1
        del 2
        del 3
        new 3 C7 TST L _ L: [x], 5 ; if x AND 5"""),
     "; 16-bit",
     Group("""
        in 9F LIT I ax 5
        in 9D LOD I bx [w]
        in 87 CMP I bx ax
        report LIT|LOD|CMP|
        del 1
        del 2
        del 3
        new 3 87 CMP I _ I: [w], 5"""))

case("lit", "load_compare_not_rewritten",
     "; the literal's register compared with the loaded one: turning the compare",
     "; round would reverse ordered jumps, so only the load is folded",
     Group("""
        in 9F LIT L eax 5 ; five
        in 9D LOD L ebx [x] ; x
        in 87 CMP L eax ebx ; if 5 < x
        report LOD|CMP|
        keep 1
        del 2
        del 3
        new 3 87 CMP L eax [x] ; x if 5 < x"""),
     "; neither register compared",
     Group("in 9F LIT L eax 5\nin 9D LOD L ebx [x]\nin 87 CMP L ecx edx"))

case("lit", "float_constant",
     "; 0 stored and loaded onto the floating-point stack",
     Group("""
        in 9F LIT L eax 0 ; zero
        in C4 STO L eax [t] ; t = 0
        in D2 fild L _ [t] ; load t
        report LIT|STO|fild|
        del 1
        del 2
        del 3
        new 3 D9 fldz _ _ _ ; zero t = 0 load t"""),
     "; 1",
     Group("""
        in 9F LIT L eax 1
        in C4 STO L eax [t]
        in D2 fild L _ [t] ; load t
        report LIT|STO|fild|
        del 1
        del 2
        del 3
        new 3 D8 fld1 _ _ _ ; load t"""),
     "; +0",
     Group("""
        in 9F LIT L eax +0
        in C4 STO L eax [t]
        in D2 fild L _ [t]
        report LIT|STO|fild|
        del 1
        del 2
        del 3
        new 3 D9 fldz _ _ _"""),
     "; +1 through 16 bits",
     Group("""
        in 9F LIT I ax +1
        in C4 STO I ax [w]
        in D2 fild I _ [w]
        report LIT|STO|fild|
        del 1
        del 2
        del 3
        new 3 D8 fld1 _ _ _"""))

case("lit", "float_constant_not_rewritten",
     "; a literal other than 0 and 1: only the store is folded",
     Group("""
        in 9F LIT L eax 2 ; two
        in C4 STO L eax [t] ; t = 2
        in D2 fild L _ [t] ; load t
        report LIT|STO|
        del 1
        del 2
        new 2 A0 MOV L _ L: [t], 2 ; t = 2 two
        keep 3"""),
     "; the integer load reads another cell: only the store is folded",
     Group("""
        in 9F LIT L eax 0
        in C4 STO L eax [t]
        in D2 fild L _ [u]
        report LIT|STO|
        del 1
        del 2
        new 2 A0 MOV L _ L: [t], 0
        keep 3"""))

case("lit", "jump_decided",
     "; a zero tested: the jump is always taken",
     Group(r"""
        in 9F LIT L eax 0 ; z
        in A6 OR L eax eax ; test
        in 99 Jz \xFA _ L$1 ; if z = 0
        report LIT|LOg|JJt|
        del 1
        del 2
        del 3
        new 3 92 JMP \xFA \xFA L$1 ; z test if z = 0"""),
     "; any other literal: the jump is never taken",
     Group(r"""
        in 9F LIT L eax 5
        in A6 OR L eax eax
        in 99 Jz \xFA _ L$1
        report LIT|LOg|JJt|
        del 1
        del 2
        del 3"""),
     "; a byte",
     Group(r"""
        in 9F LIT B al 0FFH
        in A6 OR B al al
        in 99 Jz \xFA _ L$1
        report LIT|LOg|JJt|
        del 1
        del 2
        del 3"""))

case("lit", "jump_decided_not_rewritten",
     "; a Jnz",
     Group("in 9F LIT L eax 5\nin A6 OR L eax eax\nin 97 Jnz \\xFA _ L$1"),
     "; tested by AND",
     Group("in 9F LIT L eax 5\nin 82 AND L eax eax\nin 99 Jz \\xFA _ L$1"))

case("lit", "halt_three_lines",
     "; a literal load of a name",
     Group("in 9F LIT L eax Name\nin A1 MSX L eax al\nin A9 PSH L eax"),
     stop=(1, "Not Numbers in Peep3LIT"))

# --- four lines ---------------------------------------------------------------

case("lit", "offset_pointer_store",
     "; a literal stored at a pointer plus a constant; the pointer load stays",
     Group("""
        in 9F LIT L eax 5 ; five
        in 9D LOD L ebx [p] ; p
        in 81 ADD L ebx 8 ; field
        in C5 STI L eax [ebx] ; p^.f = 5
        report LIT|LOD|ADD|STI|
        del 1
        keep 2
        del 3
        del 4
        new 4 C5 STI L _ L: [ebx+8], 5 ; five field p^.f = 5"""),
     "; a word cell",
     Group("""
        in 9F LIT I ax -2
        in 9D LOD L ebx [p]
        in 81 ADD L ebx 2
        in C5 STI I ax [ebx]
        report LIT|LOD|ADD|STI|
        del 1
        keep 2
        del 3
        del 4
        new 4 C5 STI I _ I: [ebx+2], -2"""),
     "; a word cell stored through the low word, at the top of the word range",
     Group("""
        in 9F LIT L eax 65535
        in 9D LOD L ebx [p]
        in 81 ADD L ebx 2
        in C5 STI I ax [ebx]
        report LIT|LOD|ADD|STI|
        del 1
        keep 2
        del 3
        del 4
        new 4 C5 STI I _ I: [ebx+2], 65535"""))

case("lit", "offset_pointer_store_not_rewritten",
     "; a literal too wide for the word cell: only the constant moves into the address",
     Group("""
        in 9F LIT L eax 70000 ; big
        in 9D LOD L ebx [p] ; p
        in 81 ADD L ebx 2 ; field
        in C5 STI I ax [ebx] ; p^.w = big
        report LOD|ADD|STI|
        keep 1
        keep 2
        del 3
        del 4
        new 4 C5 STI I ax [ebx+2] ; field p^.w = big"""),
     "; the store goes through another register",
     Group("in 9F LIT L eax 5\nin 9D LOD L ebx [p]\nin 81 ADD L ebx 8\nin C5 STI L eax [ecx]"))

case("lit", "extended_pointer_store",
     "; a byte literal extended and stored through a pointer; the pointer load stays",
     Group("""
        in 9F LIT B al 5 ; c
        in A1 MSX L eax al ; ext
        in 9D LOD L ebx [p] ; p
        in C5 STI L eax [ebx] ; p^ = c
        report LIT|MSX|LOD|STI|
        del 1
        del 2
        keep 3
        del 4
        new 4 A0 MOV L _ L: [ebx], 5 ; c ext p^ = c"""),
     "; a word literal",
     Group("""
        in 9F LIT I ax -2
        in A1 MSX L eax ax
        in 9D LOD L ebx [p]
        in C5 STI L eax [ebx]
        report LIT|MSX|LOD|STI|
        del 1
        del 2
        keep 3
        del 4
        new 4 A0 MOV L _ L: [ebx], -2"""))

case("lit", "extended_pointer_store_not_rewritten",
     "; a byte literal above 127",
     Group("in 9F LIT B al 200\nin A1 MSX L eax al\nin 9D LOD L ebx [p]\nin C5 STI L eax [ebx]"),
     "; the pointer is another register: the extension alone is folded",
     Group("""
        in 9F LIT B al 5 ; c
        in A1 MSX L eax al ; ext
        in 9D LOD L ebx [p]
        in C5 STI L eax [ecx]
        report LIT|MSX|
        del 1
        del 2
        new 1 9F LIT L eax 5 ; c ext
        keep 3
        keep 4"""))

case("lit", "memory_operation",
     "; a cell and-ed with a literal and stored back: one operation on memory",
     Group("""
        in 9F LIT L ecx 0FH ; mask
        in 9D LOD L eax [m] ; m
        in 82 AND L eax ecx ; m AND 15
        in C4 STO L eax [m] ; m = m AND 15
        report LIT|LOD|LOg|STO|
        del 1
        del 2
        del 3
        del 4
        new 3 82 AND L _ [m], 0FH ; mask m m AND 15 m = m AND 15"""),
     "; 16-bit or",
     Group("""
        in 9F LIT I cx 5
        in 9D LOD I ax [w]
        in A6 OR I ax cx
        in C4 STO I ax [w] ; w = w OR 5
        report LIT|LOD|LOg|STO|
        del 1
        del 2
        del 3
        del 4
        new 3 A6 OR I _ [w], 5 ; w = w OR 5"""))

case("lit", "memory_operation_not_rewritten",
     "; stored through the low word: only the literal becomes an immediate",
     Group("""
        in 9F LIT L ecx 0FH ; mask
        in 9D LOD L eax [m] ; m
        in 82 AND L eax ecx ; and
        in C4 STO I ax [m] ; low word
        report LIT|LOD|LOg|
        del 1
        keep 2
        del 3
        new 3 82 AND L eax 0FH ; and
        keep 4"""),
     "; stored to another cell: only the literal becomes an immediate",
     Group("""
        in 9F LIT L ecx 0FH
        in 9D LOD L eax [m]
        in 82 AND L eax ecx ; and
        in C4 STO L eax [n]
        report LIT|LOD|LOg|
        del 1
        keep 2
        del 3
        new 3 82 AND L eax 0FH ; and
        keep 4"""))

case("lit", "call_compare",
     "; the result of a call compared with a literal",
     Group("""
        in 9F LIT L ecx 10 ; ten
        in AD CALL L _ f ; call f
        in A0 MOV L ebx eax ; r = f
        in 87 CMP L ebx ecx ; if r = 10
        report LIT|CAL|MOV|CMP|
        del 1
        del 2
        del 3
        del 4
        new 2 AD CALL L _ f ; call f
        new 4 87 CMP L eax 10 ; ten r = f if r = 10"""),
     "; tested, the literal's register first",
     Group("""
        in 9F LIT L ecx 10
        in AD CALL L _ f
        in A0 MOV L ebx edx
        in C7 TST L ecx ebx ; if r AND 10
        report LIT|CAL|MOV|TST|
        del 1
        del 2
        del 3
        del 4
        new 2 AD CALL L _ f
        new 4 C7 TST L edx 10 ; if r AND 10"""),
     "; 16-bit",
     Group("""
        in 9F LIT I cx 10
        in AD CALL I _ f
        in A0 MOV I bx ax
        in 87 CMP I bx cx
        report LIT|CAL|MOV|CMP|
        del 1
        del 2
        del 3
        del 4
        new 2 AD CALL I _ f
        new 4 87 CMP I ax 10"""))

case("lit", "call_compare_not_rewritten",
     "; the literal is in eax, which the call overwrites",
     Group("in 9F LIT L eax 10\nin AD CALL L _ f\nin A0 MOV L ebx edx\nin 87 CMP L ebx eax"),
     "; compared with the literal's register first: turning it round would reverse jumps",
     Group("in 9F LIT L ecx 10\nin AD CALL L _ f\nin A0 MOV L ebx edx\nin 87 CMP L ecx ebx"))

case("lit", "literal_pairs",
     "; a 64-bit literal added to a register pair",
     Group("""
        in 9F LIT l eax 1 ; lo
        in 9F LIT l edx 0 ; hi
        in 81 ADD l ecx eax ; add lo
        in 80 ADC l ebx edx ; add hi
        report LIT|LIT|ADD|ADC|
        del 1
        del 2
        del 3
        del 4
        new 3 81 ADD l ecx 1 ; lo add lo
        new 4 80 ADC l ebx 0 ; hi add hi"""),
     "; and-ed with a register pair",
     Group("""
        in 9F LIT l eax 0FFH ; lo
        in 9F LIT l edx 0 ; hi
        in 82 AND l ecx eax ; and lo
        in 82 AND l ebx edx ; and hi
        report LIT|LIT|LOg|LOg|
        del 1
        del 2
        del 3
        del 4
        new 3 82 AND l ecx 0FFH ; lo and lo
        new 4 82 AND l ebx 0 ; hi and hi"""),
     "; stored",
     Group("""
        in 9F LIT l eax 5 ; lo
        in 9F LIT l edx 0 ; hi
        in C4 STO l eax [q] ; q lo
        in C4 STO l edx [q+4] ; q hi
        report LIT|LIT|STO|STO|
        del 1
        del 2
        del 3
        del 4
        new 3 A0 MOV l _ [q], 5 ; lo q lo
        new 4 A0 MOV l _ [q+4], 0 ; hi q hi"""),
     "; pushed, high half first",
     Group(r"""
        in 9F LIT l eax 1 ; lo
        in 9F LIT l edx 2 ; hi
        in A9 PSH l edx ; push hi
        in A9 PSH l eax ; push lo
        report LIT|LIT|PSH|PSH|
        del 1
        del 2
        del 3
        del 4
        new 3 A9 PSH l \xFA 2 ; hi push hi
        new 4 A9 PSH l \xFA 1 ; lo push lo"""))

case("lit", "literal_pairs_not_rewritten",
     "; the high half added from another register",
     Group("in 9F LIT l eax 1\nin 9F LIT l edx 0\nin 81 ADD l ecx eax\nin 80 ADC l ebx esi"),
     "; the high half stored from another register",
     Group("in 9F LIT l eax 5\nin 9F LIT l edx 0\nin C4 STO l eax [q]\nin C4 STO l ecx [q+4]"),
     "; pushed low half first",
     Group("in 9F LIT l eax 1\nin 9F LIT l edx 2\nin A9 PSH l eax\nin A9 PSH l edx"),
     "; two 32-bit literals pushed: the second push alone is folded",
     Group("""
        in 9F LIT L eax 1
        in 9F LIT L edx 2 ; two
        in A9 PSH L edx ; push
        in A9 PSH L eax
        report LIT|PSH|
        keep 1
        del 2
        del 3
        new 3 A9 PSH L _ 2 ; two push
        keep 4"""))

case("lit", "extended_float_constant",
     "; a byte 0 extended, stored and reloaded for the floating-point unit",
     Group("""
        in 9F LIT B al 0 ; zero
        in A1 MSX L eax al ; ext
        in C4 STO L eax [t] ; t = 0
        in D2 fild L _ [t] ; load t
        report LIT|MSX|STO|fild|
        del 1
        del 2
        del 3
        del 4
        new 3 D9 fldz _ _ _ ; zero ext t = 0 load t"""),
     "; a word 1",
     Group("""
        in 9F LIT I ax 1
        in A1 MSX L eax ax
        in C4 STO L eax [t]
        in D2 fild L _ [t] ; load t
        report LIT|MSX|STO|fild|
        del 1
        del 2
        del 3
        del 4
        new 3 D8 fld1 _ _ _ ; load t"""),
     "; +0 is not the text 0: the literal is stored and the load stays",
     Group("""
        in 9F LIT B al +0 ; zero
        in A1 MSX L eax al ; ext
        in C4 STO L eax [t] ; t = 0
        in D2 fild L _ [t] ; load t
        report LIT|MSX|STO|fild|
        del 1
        del 2
        del 3
        new 3 A0 MOV L _ L: [t], +0 ; zero ext t = 0
        keep 4"""),
     "; 00",
     Group("""
        in 9F LIT B al 00
        in A1 MSX L eax al
        in C4 STO L eax [t]
        in D2 fild L _ [t]
        report LIT|MSX|STO|fild|
        del 1
        del 2
        del 3
        new 3 A0 MOV L _ L: [t], 00
        keep 4"""),
     "; 0 with a load of another cell: the literal is stored and the load stays",
     Group("""
        in 9F LIT B al 0
        in A1 MSX L eax al
        in C4 STO L eax [t]
        in D2 fild L _ [u]
        report LIT|MSX|STO|fild|
        del 1
        del 2
        del 3
        new 3 A0 MOV L _ L: [t], 0
        keep 4"""))

case("lit", "extended_float_constant_not_rewritten",
     "; a byte literal above 127",
     Group("in 9F LIT B al 200\nin A1 MSX L eax al\nin C4 STO L eax [t]\nin D2 fild L _ [t]"),
     "; a word literal above 32767",
     Group("in 9F LIT I ax 40000\nin A1 MSX L eax ax\nin C4 STO L eax [t]\nin D2 fild L _ [u]"))

case("lit", "halt_four_lines",
     "; a literal load of a memory operand",
     Group("in 9F LIT L eax [ebx]\nin 9D LOD L ebx [p]\nin 81 ADD L ebx 8\nin C5 STI L eax [ebx]"),
     stop=(1, "Not Numbers in Peep4LIT"))

# --- five lines ---------------------------------------------------------------

case("lit", "extended_offset_pointer_store",
     "; a byte literal extended and stored at a pointer plus a constant",
     Group("""
        in 9F LIT B al 5 ; c
        in A1 MSX L eax al ; ext
        in 9D LOD L ebx [p] ; p
        in 81 ADD L ebx 4 ; field
        in C5 STI L eax [ebx] ; p^.f = c
        report LIT|MSX|LOD|ADD|STI|
        del 1
        del 2
        keep 3
        del 4
        del 5
        new 5 C5 STI L _ L: [ebx+4], 5 ; c ext field p^.f = c"""),
     "; extended to a word",
     Group("""
        in 9F LIT B al -3
        in A1 MSX I ax al
        in 9D LOD L ebx [p]
        in 81 ADD L ebx 2
        in C5 STI I ax [ebx]
        report LIT|MSX|LOD|ADD|STI|
        del 1
        del 2
        keep 3
        del 4
        del 5
        new 5 C5 STI I _ I: [ebx+2], -3"""))

case("lit", "extended_offset_pointer_store_not_rewritten",
     "; a byte literal above 127: only the constant moves into the address",
     Group("""
        in 9F LIT B al 128 ; c
        in A1 MSX L eax al ; ext
        in 9D LOD L ebx [p] ; p
        in 81 ADD L ebx 4 ; field
        in C5 STI L eax [ebx] ; p^.f = c
        report LOD|ADD|STI|
        keep 1
        keep 2
        keep 3
        del 4
        del 5
        new 5 C5 STI L eax [ebx+4] ; field p^.f = c"""))


def complement(literal, immediate):
    return Group(f"""
        in 9F LIT L ecx {literal} ; k
        in A5 NOT L ecx ; not
        in 9D LOD L eax [m] ; m
        in 82 AND L eax ecx ; and
        in C4 STO L eax [m] ; m = m AND NOT k
        report LIT|NOT|LOD|LOg|STO|
        del 1
        del 2
        del 3
        del 4
        del 5
        new 4 82 AND L _ L: [m], {immediate} ; k not m and m = m AND NOT k""")


case("lit", "complement_memory_operation",
     "; a cell and-ed with the complement of a literal: the complement is the immediate",
     complement("5", "-6"),
     "; a negative literal",
     complement("-5", "4"),
     "; a hexadecimal literal, complemented by value",
     complement("0FFH", "-256"),
     "; all ones",
     complement("-1", "0"))

case("lit", "complement_memory_operation_not_rewritten",
     "; stored to another cell",
     Group("in 9F LIT L ecx 5\nin A5 NOT L ecx\nin 9D LOD L eax [m]\nin 82 AND L eax ecx\n"
           "in C4 STO L eax [n]"),
     "; 16-bit",
     Group("in 9F LIT I cx 5\nin A5 NOT I cx\nin 9D LOD I ax [w]\nin 82 AND I ax cx\n"
           "in C4 STO I ax [w]"))

case("lit", "halt_five_lines",
     "; a literal load of a register",
     Group("in 9F LIT L eax ecx\nin A1 MSX L eax al\nin 9D LOD L ebx [p]\nin 81 ADD L ebx 4\n"
           "in C5 STI L eax [ebx]"),
     stop=(1, "Not Numbers in Peep5LIT"))

# --- moves --------------------------------------------------------------------

case("mov", "operation_source",
     "; a moved register added: the add reads the move's source",
     Group("""
        in A0 MOV L ecx ebx ; t = b
        in 81 ADD L eax ecx ; a = a + t
        report MOV|ADD|
        del 1
        del 2
        new 2 81 ADD L eax ebx ; t = b a = a + t"""),
     "; and-ed",
     Group("""
        in A0 MOV L ecx [x]
        in 82 AND L eax ecx ; a AND x
        report MOV|LOg|
        del 1
        del 2
        new 2 82 AND L eax [x] ; a AND x"""))

case("mov", "operation_source_not_rewritten",
     "; 16-bit",
     Group("in A0 MOV I cx bx\nin 81 ADD I ax cx"),
     "; the add reads another register",
     Group("in A0 MOV L ecx ebx\nin 81 ADD L eax edx"))

case("mov", "move_back",
     "; a move straight back: both moves go",
     Group("""
        in A0 MOV L eax ebx ; a
        in A0 MOV L ebx eax ; b
        report MOV|MOV|
        del 1
        del 2"""),
     "; 16-bit",
     Group("""
        in A0 MOV I ax bx
        in A0 MOV I bx ax
        report MOV|MOV|
        del 1
        del 2"""))

case("mov", "move_back_not_rewritten",
     "; moved on to a third register",
     Group("in A0 MOV L eax ebx\nin A0 MOV L ecx eax"),
     "; 8-bit",
     Group("in A0 MOV B al bl\nin A0 MOV B bl al"))

case("mov", "pointer_store",
     "; a copy of eax stored through a pointer: eax is stored; the pointer load stays",
     Group("""
        in A0 MOV L ecx eax ; v = f
        in 9D LOD L ebx [p] ; p
        in C5 STI L ecx [ebx] ; p^ = v
        report MOV|LOD|STI|
        del 1
        keep 2
        del 3
        new 3 C5 STI L eax [ebx] ; v = f p^ = v"""))

case("mov", "pointer_store_not_rewritten",
     "; the pointer is loaded into eax",
     Group("in A0 MOV L ecx eax\nin 9D LOD L eax [p]\nin C5 STI L ecx [eax]"),
     "; the pointer is loaded into the moved register",
     Group("in A0 MOV L ecx eax\nin 9D LOD L ecx [p]\nin C5 STI L ecx [ecx]"),
     "; the move's source is not eax",
     Group("in A0 MOV L ecx edx\nin 9D LOD L ebx [p]\nin C5 STI L ecx [ebx]"))

case("mov", "pair_push",
     "; a 64-bit result copied out of edx:eax and pushed: push edx and eax",
     Group("""
        in A0 MOV l ecx eax ; lo
        in A0 MOV l ebx edx ; hi
        in A9 PSH l ebx ; push hi
        in A9 PSH l ecx ; push lo
        report MOV|MOV|PSH|PSH|
        del 1
        del 2
        del 3
        del 4
        new 3 A9 PSH l edx ; lo hi push hi push lo
        new 4 A9 PSH l eax ; push lo"""))

case("mov", "pair_push_not_rewritten",
     "; the high half is not edx",
     Group("in A0 MOV l ecx eax\nin A0 MOV l ebx esi\nin A9 PSH l ebx\nin A9 PSH l ecx"),
     "; pushed low half first",
     Group("in A0 MOV l ecx eax\nin A0 MOV l ebx edx\nin A9 PSH l ecx\nin A9 PSH l ebx"))

case("mov", "pair_zero_test",
     "; a 64-bit result copied out of edx:eax and tested for zero: or eax with edx",
     Group(r"""
        in A0 MOV l ecx eax ; lo
        in A0 MOV l ebx edx ; hi
        in A6 OR C ecx ebx ; test
        in 99 Jz \xFA _ L$1 ; if v = 0
        report MOV|MOV|LOg|JJt|
        del 1
        del 2
        del 3
        new 3 A6 OR C eax edx ; lo hi test
        keep 4"""))

case("mov", "pair_zero_test_not_rewritten",
     "; an AND",
     Group("in A0 MOV l ecx eax\nin A0 MOV l ebx edx\nin 82 AND C ecx ebx\nin 99 Jz \\xFA _ L$1"),
     "; a Jnz",
     Group("in A0 MOV l ecx eax\nin A0 MOV l ebx edx\nin A6 OR C ecx ebx\nin 97 Jnz \\xFA _ L$1"))

# --- complements --------------------------------------------------------------

case("not", "double_complement",
     "; both halves of a 64-bit value complemented twice: all four lines go",
     Group("""
        in A5 NOT l eax ; a
        in A5 NOT l edx ; b
        in A5 NOT l eax ; c
        in A5 NOT l edx ; d
        report NOT|NOT|NOT|NOT|
        del 1
        del 2
        del 3
        del 4"""))

case("not", "double_complement_not_rewritten",
     "; the second pair in the other order",
     Group("in A5 NOT l eax\nin A5 NOT l edx\nin A5 NOT l edx\nin A5 NOT l eax"),
     "; 32-bit types",
     Group("in A5 NOT L eax\nin A5 NOT L edx\nin A5 NOT L eax\nin A5 NOT L edx"),
     "; a negation among them",
     Group("in A5 NOT l eax\nin A5 NOT l edx\nin A3 NEG l eax\nin A5 NOT l edx"))

if __name__ == "__main__":
    write_all()
