#!/usr/bin/env python3
"""Writes the golden listings of the add, sub, fild, fld, la, ldi, logic and
jcc rule families: <family>/<name>.asd (input) and <name>.ase (the expected
output, worked out by hand and written here record by record).

Run from anywhere: python3 small_rules_cases.py
The records are described by their fields; this script only lays them out in
the listing's fixed columns, so the expected output stays readable here.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no cache files among the golden cases
from listing_columns import Rec, layout  # noqa: E402

HERE = Path(__file__).resolve().parent

ST = "\xfa"   # the floating-point stack top (type, register and operand)

# aux1 + aux2 + aux3 of the three window lines: distinct, so a copy of the
# wrong line shows in the output.
A1, A2, A3 = "1100011", "2200022", "3300033"

def R(code, mnemonic, type_, reg, operand, note="", aux=A1):
    return Rec("+", code, aux, mnemonic, type_, reg, operand, note)


def deleted(rec):
    return rec._replace(marker="-")


class Group:
    """A statement group: its input records, the report lines the rules
    write for it, and the records expected in the output."""

    def __init__(self, inp, out=None, reports=()):
        self.inp = inp
        self.out = inp if out is None else out
        self.reports = list(reports)


CASES = {}


def case(family, name, *parts):
    CASES[(family, name)] = parts


def write_all():
    for (family, name), parts in CASES.items():
        asd, ase = [], []
        for part in parts:
            if isinstance(part, str):
                asd.append(part)
                ase.append(part.strip(" "))
            else:
                asd.extend(layout(r) for r in part.inp)
                ase.extend("- " + p for p in part.reports)
                ase.extend(layout(r) for r in part.out)
        folder = HERE / family
        folder.mkdir(exist_ok=True)
        (folder / (name + ".asd")).write_bytes(
            ("\n".join(asd) + "\n").encode("latin-1"))
        (folder / (name + ".ase")).write_bytes(
            ("\r\n".join(ase) + "\r\n").encode("latin-1"))


# A line no rule starts a window with: it lets a one-line rule's line not be
# the last of its group.
def label(name="L$9", aux=A2, note=""):
    return R(0x9B, "Label", ST, ST, name, note, aux)


# --- add and subtract of one ----------------------------------------------

def one_line_fires(code, mnemonic, type_, reg, operand, new_code, new_mnemonic):
    l1 = R(code, mnemonic, type_, reg, operand, "i = i + 1")
    tail = label()
    return Group([l1, tail],
                 [deleted(l1), R(new_code, new_mnemonic, type_, reg, "", "i = i + 1"), tail],
                 [mnemonic + "|"])


def one_line_stays(code, mnemonic, type_, reg, operand):
    return Group([R(code, mnemonic, type_, reg, operand, "x"), label()])


case("add", "inc_dec",
     "; an add of 1 or -1 becomes INC or DEC at every integer width",
     one_line_fires(0x81, "ADD", "L", "eax", "1", 0x8C, "INC"),
     "; 16-bit",
     one_line_fires(0x81, "ADD", "I", "ax", "-1", 0x89, "DEC"),
     "; 8-bit",
     one_line_fires(0x81, "ADD", "B", "al", "1", 0x8C, "INC"),
     "; P counts as L",
     one_line_fires(0x81, "ADD", "P", "ebx", "-1", 0x89, "DEC"))

case("add", "not_rewritten",
     "; an add of 2",
     one_line_stays(0x81, "ADD", "L", "eax", "2"),
     "; +1 is the number one but not the text 1",
     one_line_stays(0x81, "ADD", "L", "eax", "+1"),
     "; a single-precision add",
     one_line_stays(0x81, "ADD", "S", "eax", "1"),
     "; a character-width add",
     one_line_stays(0x81, "ADD", "C", "eax", "1"),
     "; no type letter",
     one_line_stays(0x81, "ADD", "", "eax", "1"),
     "; a register operand",
     one_line_stays(0x81, "ADD", "L", "eax", "ecx"))

case("sub", "dec_inc",
     "; a subtract of 1 or -1 becomes DEC or INC",
     one_line_fires(0xC6, "SUB", "L", "eax", "1", 0x89, "DEC"),
     "; 16-bit",
     one_line_fires(0xC6, "SUB", "I", "cx", "-1", 0x8C, "INC"),
     "; 8-bit",
     one_line_fires(0xC6, "SUB", "B", "dl", "1", 0x89, "DEC"),
     "; P counts as L",
     one_line_fires(0xC6, "SUB", "P", "esi", "-1", 0x8C, "INC"))

case("sub", "not_rewritten",
     "; a subtract of -2",
     one_line_stays(0xC6, "SUB", "L", "eax", "-2"),
     "; 1H has the value one but is not the text 1",
     one_line_stays(0xC6, "SUB", "L", "eax", "1H"),
     "; a double-precision subtract",
     one_line_stays(0xC6, "SUB", "D", "eax", "1"),
     "; a memory operand",
     one_line_stays(0xC6, "SUB", "L", "esi", "[ebx]"))

# --- integer floating-point loads -------------------------------------------

def fild_fires(type_, operand, op_code, op_mnemonic, new_code, new_mnemonic):
    l1 = R(0xD2, "fild", type_, "", operand, "load n", A1)
    l2 = R(op_code, op_mnemonic, ST, ST, ST, "apply", A2)
    new = R(new_code, new_mnemonic, type_, "", operand, "load n apply", A1)
    return Group([l1, l2], [deleted(l1), deleted(l2), new], ["fild|" + op_mnemonic + "|"])


def two_lines_stay(l1, l2):
    return Group([l1._replace(aux=A1), l2._replace(aux=A2)])


case("fild", "integer_forms",
     "; an integer load and a stack operation become the integer operation",
     fild_fires("I", "[ebp-4]", 0xCB, "fadd", 0xCF, "fiadd"),
     "; multiply",
     fild_fires("L", "[ebp-8]", 0xDA, "fmul", 0xD3, "fimul"),
     "; divide",
     fild_fires("I", "Count", 0xCD, "fdiv", 0xD0, "fidiv"),
     "; reverse divide",
     fild_fires("L", "Total", 0xCE, "fdivr", 0xD1, "fidivr"),
     "; subtract",
     fild_fires("I", "[esi]", 0xDF, "fsub", 0xD5, "fisub"),
     "; reverse subtract",
     fild_fires("L", "[ebx+4]", 0xE0, "fsubr", 0xD6, "fisubr"))

case("fild", "not_rewritten",
     "; a byte load has no integer operation",
     two_lines_stay(R(0xD2, "fild", "B", "", "[x]"), R(0xCB, "fadd", ST, ST, ST)),
     "; the operation's type is not the stack top",
     two_lines_stay(R(0xD2, "fild", "I", "", "[x]"), R(0xCB, "fadd", "S", ST, ST)),
     "; the operation has an operand of its own",
     two_lines_stay(R(0xD2, "fild", "L", "", "[x]"), R(0xCB, "fadd", ST, ST, "[ebx]")),
     "; the operation has no stack-top register",
     two_lines_stay(R(0xD2, "fild", "L", "", "[x]"), R(0xCB, "fadd", ST, "", ST)),
     "; a store is not an arithmetic operation",
     two_lines_stay(R(0xD2, "fild", "L", "", "[x]"), R(0xDE, "fstp", ST, ST, ST)))

# --- floating-point loads ----------------------------------------------------

def fld_fires(type_, reg, operand, op_code, op_mnemonic):
    l1 = R(0xD7, "fld", type_, reg, operand, "load x", A1)
    l2 = R(op_code, op_mnemonic, ST, ST, ST, "apply", A2)
    new = R(op_code, op_mnemonic, type_, reg, operand, "load x apply", A2)
    return Group([l1, l2], [deleted(l1), deleted(l2), new], ["fld|" + op_mnemonic + "|"])


case("fld", "fold_into_operation",
     "; a load and a stack operation become the operation on the loaded value",
     fld_fires("D", "fpd", "[ebp-8]", 0xCB, "fadd"),
     "; multiply",
     fld_fires("S", "fps", "Single1", 0xDA, "fmul"),
     "; divide",
     fld_fires("D", "fpd", "[esi]", 0xCD, "fdiv"),
     "; reverse divide",
     fld_fires("S", "fps", "[ebx]", 0xCE, "fdivr"),
     "; subtract",
     fld_fires("D", "fpd", "Double1", 0xDF, "fsub"),
     "; reverse subtract, the load without a register",
     fld_fires("S", "", "[ebp-4]", 0xE0, "fsubr"))

case("fld", "stack_top_not_folded",
     "; a load of a memory value folds",
     fld_fires("D", "fpd", "[ebp-8]", 0xCB, "fadd"),
     "; a load of the stack top itself does not",
     two_lines_stay(R(0xD7, "fld", "D", "fpd", ST, "dup"), R(0xCB, "fadd", ST, ST, ST, "add")),
     "; nor when the whole load is the stack top",
     two_lines_stay(R(0xD7, "fld", ST, ST, ST, "dup"), R(0xDA, "fmul", ST, ST, ST, "square")))

case("fld", "not_rewritten",
     "; the operation has an operand of its own",
     two_lines_stay(R(0xD7, "fld", "D", "fpd", "X"), R(0xCB, "fadd", ST, ST, "[ebx]")),
     "; a store is not an arithmetic operation",
     two_lines_stay(R(0xD7, "fld", "D", "fpd", "X"), R(0xDE, "fstp", ST, ST, ST)),
     "; the operation's type is not the stack top",
     two_lines_stay(R(0xD7, "fld", "D", "fpd", "X"), R(0xCB, "fadd", "D", ST, ST)))


def push_group(l1_type, l1_reg, operand, adjust, st_type, st_reg, st_operand="[esp]",
               add_reg="esp", add_code=0x81, add_mnemonic="ADD"):
    return [R(0xD7, "fld", l1_type, l1_reg, operand, "push x", A1),
            R(add_code, add_mnemonic, "L", add_reg, adjust, "make room", A2),
            R(0xDE, "fstp", st_type, st_reg, st_operand, "store", A3)]


def push_single(operand):
    inp = push_group("S", "fps", operand, "-4", "S", "fps")
    new = R(0xA9, "PSH", "L", ST, "L: " + operand, "push x", A1)
    return Group(inp, [deleted(r) for r in inp] + [new], ["fld|ADD|fstp|"])


case("fld", "push_single",
     "; a single loaded, stored to fresh stack room: one push",
     push_single("Single1"),
     "; a memory operand",
     push_single("[ebp-4]"))

inp = push_group("D", "fpd", "Double1", "-8", "D", "fpd")
case("fld", "push_double",
     "; a double loaded, stored to fresh stack room: upper half pushed first",
     Group(inp,
           [deleted(r) for r in inp]
           + [R(0xA9, "PSH", "L", ST, "L: Double1+4", "push x", A1),
              R(0xA9, "PSH", "L", ST, "L: Double1", "", A1[:2])],
           ["fld|ADD|fstp|"]))

case("fld", "push_not_rewritten",
     "; a single with eight bytes of room",
     Group(push_group("S", "fps", "X", "-8", "S", "fps")),
     "; a double with four bytes of room",
     Group(push_group("D", "fpd", "X", "-4", "D", "fpd")),
     "; a single stored as a double",
     Group(push_group("S", "fps", "X", "-4", "S", "fpd")),
     "; a double stored as a single",
     Group(push_group("D", "fpd", "X", "-8", "D", "fps")),
     "; room made on another register",
     Group(push_group("S", "fps", "X", "-4", "S", "fps", add_reg="ebp")),
     "; stored somewhere else",
     Group(push_group("S", "fps", "X", "-4", "S", "fps", st_operand="[ebp-4]")),
     "; a double loaded, a single stored",
     Group(push_group("D", "fpd", "X", "-4", "S", "fps")),
     "; room made by a subtract",
     Group(push_group("S", "fps", "X", "4", "S", "fps", add_code=0xC6, add_mnemonic="SUB")))

# --- address loads -----------------------------------------------------------

l1 = R(0x9A, "LA", "L", "ebx", "Name1", "p = @Name1", A1)
l2 = R(0xA9, "PSH", "L", "ebx", "", "call f(p)", A2)
m1 = R(0x9A, "LA", "L", "ecx", "Buffer", "", A1)
m2 = R(0xA9, "PSH", "L", "ecx", "", "call g(p)", A2)
case("la", "push_address",
     "; an address loaded and pushed: the offset is pushed",
     Group([l1, l2],
           [deleted(l1), deleted(l2),
            R(0xA9, "PSH", "L", "", "O: Name1", "p = @Name1 call f(p)", A2)],
           ["LA|PSH|"]),
     "; the load has no note",
     Group([m1, m2],
           [deleted(m1), deleted(m2),
            R(0xA9, "PSH", "L", "", "O: Buffer", "call g(p)", A2)],
           ["LA|PSH|"]))

l1 = R(0x9A, "LA", "L", "eax", "Table", "t = @Table", A1)
l2 = R(0xC4, "STO", "L", "eax", "[ebp-8]", "", A2)
m1 = R(0x9A, "LA", "L", "eax", "Table", "w = @Table", A1)
m2 = R(0xC4, "STO", "I", "eax", "Cell", "low word", A2)
case("la", "store_address",
     "; an address loaded and stored: a move of the offset",
     Group([l1, l2],
           [deleted(l1), deleted(l2),
            R(0xA0, "MOV", "L", "", "[ebp-8], Offset Table", "t = @Table", A2)],
           ["LA|STO|"]),
     "; stored as a 16-bit cell",
     Group([m1, m2],
           [deleted(m1), deleted(m2),
            R(0xA0, "MOV", "I", "", "Cell, Offset Table", "w = @Table low word", A2)],
           ["LA|STO|"]))

case("la", "not_rewritten",
     "; pushed from another register",
     two_lines_stay(R(0x9A, "LA", "L", "ebx", "N"), R(0xA9, "PSH", "L", "ecx", "")),
     "; pushed as a 16-bit value",
     two_lines_stay(R(0x9A, "LA", "L", "ebx", "N"), R(0xA9, "PSH", "I", "ebx", "")),
     "; stored from another register",
     two_lines_stay(R(0x9A, "LA", "L", "eax", "N"), R(0xC4, "STO", "L", "ecx", "[x]")),
     "; a 16-bit address stored as 32 bits",
     two_lines_stay(R(0x9A, "LA", "I", "ax", "N"), R(0xC4, "STO", "L", "ax", "[x]")),
     "; a move is neither push nor store",
     two_lines_stay(R(0x9A, "LA", "L", "eax", "N"), R(0xA0, "MOV", "L", "ebx", "eax")))

l1 = R(0x9A, "LA", "L", "ebx", "Name1", "p = @Name1", A1)
l2 = R(0x9E, "LDI", "L", "ebx", "[ebx]", "v = p^", A2)
l3 = R(0xA9, "PSH", "L", "ebx", "", "call f(v)", A3)
case("la", "push_through_address",
     "; the value at a loaded address, pushed straight from memory",
     Group([l1, l2, l3],
           [l1, deleted(l2), deleted(l3),
            R(0xA9, "PSH", "L", "", "[ebx]", "v = p^ call f(v)", A3)],
           ["LA|LDI|PSH|"]))

l1 = R(0x9A, "LA", "L", "ecx", "Name1", "q = @Name1", A1)
case("la", "push_through_not_rewritten",
     "; pushed as a 16-bit value",
     Group([R(0x9A, "LA", "L", "ebx", "N", "", A1), R(0x9E, "LDI", "L", "ebx", "[ebx]", "", A2),
            R(0xA9, "PSH", "I", "ebx", "", "", A3)]),
     "; the address went to another register: only the indirect push folds",
     Group([l1, l2, l3],
           [l1, deleted(l2), deleted(l3),
            R(0xA9, "PSH", "L", "", "[ebx]", "v = p^ call f(v)", A3)],
           ["LDI|PSH|"]),
     "; pushed from another register",
     Group([R(0x9A, "LA", "L", "ebx", "N", "", A1), R(0x9E, "LDI", "L", "ebx", "[ebx]", "", A2),
            R(0xA9, "PSH", "L", "ecx", "", "", A3)]),
     "; stored, not pushed",
     Group([R(0x9A, "LA", "L", "ebx", "N", "", A1), R(0x9E, "LDI", "L", "ebx", "[ebx]", "", A2),
            R(0xC4, "STO", "L", "ebx", "[x]", "", A3)]))

# --- indirect loads ----------------------------------------------------------

def ldi_two_fires(l1, l2, new, pattern):
    l1, l2 = l1._replace(aux=A1), l2._replace(aux=A2)
    return Group([l1, l2], [deleted(l1), deleted(l2), new._replace(aux=A2)], [pattern])


case("ldi", "compare_memory",
     "; a value loaded through a pointer and compared with a number (P counts as L;",
     "; the loaded line's type letter becomes the prefix)",
     ldi_two_fires(R(0x9E, "LDI", "L", "eax", "[ebx]", "if p^"),
                   R(0x87, "CMP", "P", "eax", "10", "= 10"),
                   R(0x87, "CMP", "P", "", "L: [ebx], 10", "if p^ = 10"), "LDI|CMP|"),
     "; the other compare, 16-bit, a hexadecimal number",
     ldi_two_fires(R(0x9E, "LDI", "I", "ax", "[ebp-6]", "if w"),
                   R(0xC7, "TST", "I", "ax", "0FFH", "> 255"),
                   R(0xC7, "TST", "I", "", "I: [ebp-6], 0FFH", "if w > 255"), "LDI|TST|"))

case("ldi", "push_memory",
     "; a value loaded through a pointer and pushed",
     ldi_two_fires(R(0x9E, "LDI", "L", "eax", "[ebx+8]", "v = r.f"),
                   R(0xA9, "PSH", "L", "eax", "", "call f(v)"),
                   R(0xA9, "PSH", "L", "", "[ebx+8]", "v = r.f call f(v)"), "LDI|PSH|"))

case("ldi", "not_rewritten",
     "; compared with a register",
     two_lines_stay(R(0x9E, "LDI", "L", "eax", "[ebx]"), R(0x87, "CMP", "L", "eax", "ecx")),
     "; another register compared",
     two_lines_stay(R(0x9E, "LDI", "L", "eax", "[ebx]"), R(0x87, "CMP", "L", "ecx", "10")),
     "; widths differ",
     two_lines_stay(R(0x9E, "LDI", "I", "ax", "[ebx]"), R(0x87, "CMP", "L", "ax", "10")),
     "; bytes are not folded",
     two_lines_stay(R(0x9E, "LDI", "B", "al", "[ebx]"), R(0x87, "CMP", "B", "al", "10")),
     "; a 16-bit push",
     two_lines_stay(R(0x9E, "LDI", "I", "ax", "[ebx]"), R(0xA9, "PSH", "I", "ax", "")),
     "; another register pushed",
     two_lines_stay(R(0x9E, "LDI", "L", "eax", "[ebx]"), R(0xA9, "PSH", "L", "ecx", "")),
     "; a move is neither compare nor push",
     two_lines_stay(R(0x9E, "LDI", "L", "eax", "[ebx]"), R(0xA0, "MOV", "L", "ecx", "eax")))


def ldi_three(l1, l2, l3):
    return [l1._replace(aux=A1), l2._replace(aux=A2), l3._replace(aux=A3)]


inp = ldi_three(R(0x9E, "LDI", "P", "eax", "[ebx]", "if p^"),
                R(0x9F, "LIT", "L", "ecx", "100", "<"),
                R(0x87, "CMP", "L", "eax", "ecx", "100"))
inp2 = ldi_three(R(0x9E, "LDI", "I", "ax", "[ebp-4]", "if w"),
                 R(0x9F, "LIT", "I", "cx", "7", "and"),
                 R(0xC7, "TST", "I", "ax", "cx", "7"))
case("ldi", "compare_literal",
     "; a value loaded through a pointer compared with a literal in a register",
     "; (P counts as L; the compare's type letter becomes the prefix)",
     Group(inp, [deleted(r) for r in inp]
           + [R(0x87, "CMP", "L", "", "L: [ebx], 100", "if p^ < 100", A3)],
           ["LDI|LIT|CMP|"]),
     "; the other compare, 16-bit",
     Group(inp2, [deleted(r) for r in inp2]
           + [R(0xC7, "TST", "I", "", "I: [ebp-4], 7", "if w and 7", A3)],
           ["LDI|LIT|TST|"]))

case("ldi", "compare_literal_not_rewritten",
     "; the compare is 16-bit",
     Group(ldi_three(R(0x9E, "LDI", "L", "eax", "[ebx]"), R(0x9F, "LIT", "L", "ecx", "100"),
                     R(0x87, "CMP", "I", "eax", "ecx"))),
     "; the literal's register is not compared",
     Group(ldi_three(R(0x9E, "LDI", "L", "eax", "[ebx]"), R(0x9F, "LIT", "L", "ecx", "100"),
                     R(0x87, "CMP", "L", "eax", "edx"))),
     "; a move, not a compare",
     Group(ldi_three(R(0x9E, "LDI", "L", "eax", "[ebx]"), R(0x9F, "LIT", "L", "ecx", "100"),
                     R(0xA0, "MOV", "L", "eax", "ecx"))))

# The compare uses another register than the indirect load: the three-line
# rule declines and the literal is folded into the compare on its own.
inp = ldi_three(R(0x9E, "LDI", "L", "ebx", "[esi]", "q = p^"),
                R(0x9F, "LIT", "L", "ecx", "100", "if n <"),
                R(0x87, "CMP", "L", "eax", "ecx", "100"))
case("ldi", "compare_literal_other_register",
     "; the compared register was not loaded through the pointer",
     Group(inp, [inp[0], deleted(inp[1]), deleted(inp[2]),
                 R(0x87, "CMP", "L", "eax", "100", "if n < 100", A3)],
           ["LIT|CMP|"]))

# --- logical operations ------------------------------------------------------

def self_test_removed(l1, l2):
    l1, l2 = l1._replace(aux=A1), l2._replace(aux=A2)
    return Group([l1, l2], [l1, deleted(l2)], ["LOg|LOg|"])


case("logic", "self_test_removed",
     "; a register or-ed with itself after a logical operation on it",
     self_test_removed(R(0x82, "AND", "L", "eax", "ebx", "m = m AND k"),
                       R(0xA6, "OR", "L", "eax", "eax", "test")),
     "; 8-bit, after an exclusive or, tested by AND",
     self_test_removed(R(0xC9, "XOR", "B", "al", "bl", "c = c XOR d"),
                       R(0x82, "AND", "B", "al", "al", "test")),
     "; 16-bit, after an or with memory",
     self_test_removed(R(0xA6, "OR", "I", "ax", "[ebx]", "f = f OR g"),
                       R(0xA6, "OR", "I", "ax", "ax", "test")))

case("logic", "xor_kept",
     "; an OR of the register with itself is redundant",
     self_test_removed(R(0x82, "AND", "L", "eax", "ebx", "m = m AND k"),
                       R(0xA6, "OR", "L", "eax", "eax", "test")),
     "; an XOR of the register with itself zeroes it and stays",
     two_lines_stay(R(0x82, "AND", "L", "eax", "ebx", "m = m AND k"),
                    R(0xC9, "XOR", "L", "eax", "eax", "m = 0")))

case("logic", "not_rewritten",
     "; the second operation combines two registers",
     two_lines_stay(R(0x82, "AND", "L", "eax", "ebx"), R(0xA6, "OR", "L", "eax", "ebx")),
     "; the second operation tests another register",
     two_lines_stay(R(0x82, "AND", "L", "eax", "ebx"), R(0xA6, "OR", "L", "ecx", "ecx")),
     "; widths differ",
     two_lines_stay(R(0x82, "AND", "L", "eax", "ebx"), R(0xA6, "OR", "I", "ax", "ax")),
     "; an add is not a logical operation",
     two_lines_stay(R(0x82, "AND", "L", "eax", "ebx"), R(0x81, "ADD", "L", "eax", "eax")))

# --- conditional jumps -------------------------------------------------------

def jump_around(code, mnemonic, new_code, new_mnemonic, word):
    l1 = R(code, mnemonic, ST, ST, "L$1", "if a", A1)
    l2 = R(0x92, "JMP", ST, ST, "L$2", "else", A2)
    l3 = R(0x9B, "Label", ST, ST, "L$1", "then", A3)
    return Group([l1, l2, l3],
                 [deleted(l1), deleted(l2),
                  R(new_code, new_mnemonic, ST, ST, "L$2", "if a else", A1), l3],
                 [word + "|JMP|Label|"])


case("jcc", "invert_around_jump",
     "; a conditional jump over an unconditional one: the opposite jump",
     jump_around(0x8D, "Je", 0x93, "Jne", "JJc"),
     "; not equal",
     jump_around(0x93, "Jne", 0x8D, "Je", "JJc"),
     "; zero",
     jump_around(0x99, "Jz", 0x97, "Jnz", "JJt"),
     "; not zero",
     jump_around(0x97, "Jnz", 0x99, "Jz", "JJt"),
     "; less",
     jump_around(0x90, "Jl", 0x8F, "Jge", "JJc"),
     "; greater",
     jump_around(0x8E, "Jg", 0x91, "Jle", "JJc"),
     "; less or equal",
     jump_around(0x91, "Jle", 0x8E, "Jg", "JJc"),
     "; greater or equal",
     jump_around(0x8F, "Jge", 0x90, "Jl", "JJc"))


def three_stay(l1, l2, l3):
    return Group([l1._replace(aux=A1), l2._replace(aux=A2), l3._replace(aux=A3)])


case("jcc", "not_rewritten",
     "; the label is not the conditional jump's target",
     three_stay(R(0x8D, "Je", ST, ST, "L$1"), R(0x92, "JMP", ST, ST, "L$2"),
                R(0x9B, "Label", ST, ST, "L$3")),
     "; two conditional jumps",
     three_stay(R(0x8D, "Je", ST, ST, "L$1"), R(0x93, "Jne", ST, ST, "L$2"),
                R(0x9B, "Label", ST, ST, "L$1")),
     "; a jump, not a label, follows",
     three_stay(R(0x8D, "Je", ST, ST, "L$1"), R(0x92, "JMP", ST, ST, "L$2"),
                R(0x92, "JMP", ST, ST, "L$1")),
     "; the label has no type",
     three_stay(R(0x8D, "Je", ST, ST, "L$1"), R(0x92, "JMP", ST, ST, "L$2"),
                R(0x9B, "Label", "", ST, "L$1")))

if __name__ == "__main__":
    write_all()
