#!/usr/bin/env python3
"""Writes the golden listings of the call rules: <name>.asd (input) and
<name>.ase (the expected output), plus <name>.exit and <name>.console for a
run that stops. Run from anywhere: python3 make_cal_cases.py

Every expected record below is written by hand, as a copy of an input line
with the fields the rewrite changes (cp), an input line kept (the line
itself) or marked deleted (gone). The script only lays the records out in the
listing's fixed columns.

A file holds one behaviour: a comment line, one statement group, a comment
line. Input line k carries k right-aligned in its five aux3 columns, so each
copy shows which line it was made from, and, unless given, the note "nk".
When a group makes other rule families fire too (the scan goes on after a
call rule), their rewrites are written out as well.
"""
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent))
sys.dont_write_bytecode = True  # no cache files among the golden cases
from listing_columns import Rec, layout, numbered_aux  # noqa: E402

ST = "\xfa"   # the floating-point stack top; also the operand of a register push

# Codes and the mnemonic their lines carry in these listings.
CAL, MOV, PSH, STO, STX = 0xAD, 0xA0, 0xA9, 0xC4, 0xC5
LOD, LIT, LEA, LA, LDI, MSX = 0x9D, 0x9F, 0x9C, 0x9A, 0x9E, 0xA1
NOT, NEG, ADD, SUB, AND, OR, XOR = 0xA5, 0xA3, 0x81, 0xC6, 0x82, 0xA6, 0xC9
CMP, CMPM, JZ, JNZ, JL, SHL, IMUL, CHR = 0x87, 0xC7, 0x99, 0x97, 0x90, 0x83, 0xA2, 0x86
MNEMONIC = {
    CAL: "CALL", MOV: "MOV", PSH: "PSH", STO: "STO", STX: "STX", LOD: "LOD",
    LIT: "LIT", LEA: "LEA", LA: "LA", LDI: "LDI", MSX: "MSX", NOT: "NOT",
    NEG: "NEG", ADD: "ADD", SUB: "SUB", AND: "AND", OR: "OR", XOR: "XOR",
    CMP: "CMP", CMPM: "CMP", JZ: "Jz", JNZ: "Jnz", JL: "Jl", SHL: "SHL",
    IMUL: "IMUL", CHR: "CHR",
}

def I(code, type_, reg, operand, note=None):
    """An input line; its aux and default note are set by group()."""
    return Rec("+", code, None, MNEMONIC[code], type_, reg, operand, note)


def group(*lines):
    """Numbers the input lines 1..n; returns them as L[1]..L[n]."""
    out = [None]
    for k, line in enumerate(lines, 1):
        note = f"n{k}" if line.note is None else line.note
        out.append(line._replace(aux=numbered_aux(k), note=note))
    return out


def cp(line, **fields):
    """copy Lk {field = value ...}: a new live record."""
    return line._replace(marker="+", **fields)


def gone(line):
    return line._replace(marker="-")


CASES = {}


def case(name, about, lines, out=None, reports=(), exit_code=None, console=None):
    """out None: the group comes back unchanged. exit_code set: the run stops
    at this group, so the output ends before it."""
    CASES[name] = (about, lines[1:], lines[1:] if out is None else out, list(reports),
                   exit_code, console)


def write_all():
    for name, (about, inp, out, reports, exit_code, console) in CASES.items():
        first, last = "; " + about, "; end"
        asd = [first] + [layout(r) for r in inp] + [last]
        if exit_code is None:
            ase = [first] + ["- " + p for p in reports] + [layout(r) for r in out] + [last]
        else:
            ase = [first]
        (HERE / (name + ".asd")).write_bytes(("\n".join(asd) + "\n").encode("latin-1"))
        (HERE / (name + ".ase")).write_bytes(("\r\n".join(ase) + "\r\n").encode("latin-1"))
        for suffix, text in (("exit", exit_code), ("console", console)):
            path = HERE / (name + "." + suffix)
            if text is not None:
                path.write_bytes(text.encode("latin-1"))
            elif path.exists():
                path.unlink()


# --- three lines: call, move of the result, use ------------------------------

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(PSH, "L", "ebx", ST))
case("w3_push_result", "the moved result pushed: push eax", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], reg="eax", note="n2 n3")], ["CAL|MOV|PSH|"])

L = group(I(CAL, ST, "", "j$Real@8"), I(MOV, "L", "ebx", "eax"), I(PSH, "L", "ebx", ST))
case("w3_push_result_after_stack_top_call", "a call typed as the stack top, result pushed", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], reg="eax", note="n2 n3")], ["CAL|MOV|PSH|"])

L = group(I(CAL, "$", "", "jf$Left$@8"), I(MOV, "L", "ebx", "eax"), I(PSH, "L", "ebx", ST))
case("w3_push_string_result", "a string function's result pushed: push eax", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], reg="eax", note="n2 n3")], ["CAL|MOV|PSH|"])

L = group(I(CAL, "I", "", "j$Sum@8"), I(MOV, "I", "bx", "ax"), I(PSH, "I", "bx", ST))
case("w3_push_ax_not_rewritten", "a 16-bit result pushed: the push needs eax", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(PSH, "L", "ecx", ST))
case("w3_push_other_register", "another register pushed: left alone", L)

L = group(I(CAL, "L", "", "j$Flag@4"), I(MOV, "L", "ebx", "eax"), I(STO, "B", "bl", "[flag]"))
case("w3_store_byte", "the low byte of the result stored: store al", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], reg="al", note="n2 n3")], ["CAL|MOV|STO|"])

L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "ax"), I(STO, "I", "bx", "[w]"))
case("w3_store_word", "a 16-bit result stored: store ax", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], reg="ax", note="n2 n3")], ["CAL|MOV|STO|"])

L = group(I(CAL, "B", "", "j$Byte@4"), I(MOV, "B", "bl", "ax"), I(STO, "B", "bl", "[b]"))
case("w3_store_byte_from_ax", "byte types with a move out of ax: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebp", "eax"), I(STO, "L", "ebp", "[x]"))
case("w3_store_unknown_width", "a store from a register of no known width stops the run", L,
     exit_code="1", console="missing: 'ebp|eax' in FR$")

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(SUB, "L", "ecx", "ebx"))
case("w3_subtract_result", "the result subtracted: subtract eax", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], operand="eax", note="n2 n3")], ["CAL|MOV|SUB|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(CMP, "L", "ebx", "[lim]"))
case("w3_compare_result", "the result compared: compare eax", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], reg="eax", note="n2 n3")], ["CAL|MOV|CMP|"])

L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "ax"), I(CMPM, "I", "cx", "bx"))
case("w3_compare_with_result", "a register compared with a 16-bit result: compare with ax", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], operand="ax", note="n2 n3")], ["CAL|MOV|CMP|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(CMP, "L", "ecx", "edx"))
case("w3_compare_unrelated", "a compare that does not use the result: left alone", L)

L = group(I(CAL, "L", "", "j$AryEleAddr@12"), I(MOV, "L", "ebx", "eax"),
          I(STX, "L", "ecx", "[ebx]"))
case("w3_array_store", "a store through an array element's address: through eax", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], operand="L: [eax]", note="n2 n3")],
     ["CAL|MOV|STX|"])

L = group(I(CAL, "L", "", "j$AryEleAddr@12"), I(MOV, "L", "ebx", "eax"),
          I(LDI, "I", "cx", "[ebx]"))
case("w3_array_load_word", "a 16-bit load through an array element's address: through eax", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], operand="I: [eax]", note="n2 n3")],
     ["CAL|MOV|LDI|"])

L = group(I(CAL, "L", "", "j$Dim@12"), I(MOV, "L", "ebx", "eax"), I(STX, "L", "ecx", "[ebx]"))
case("w3_array_store_other_call", "a store through the result of another routine: left alone", L)

L = group(I(CAL, "B", "", "j$Byte@4"), I(MOV, "B", "bl", "al"), I(MSX, "L", "ebx", "bl"))
case("w3_extend_byte", "a byte result sign-extended: extend al", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], operand="al", note="n2 n3")], ["CAL|MOV|MSX|"])

L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "ax"), I(MSX, "L", "ebx", "bx"))
case("w3_extend_word", "a 16-bit result sign-extended: extend ax", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], operand="ax", note="n2 n3")], ["CAL|MOV|MSX|"])

L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "ax"), I(MSX, "L", "ecx", "bx"))
case("w3_extend_into_other_register", "an extension into another register: left alone", L)


# --- four lines -----------------------------------------------------------------

L = group(I(CAL, "C", "", "j$LMul@16"), I(MOV, "l", "ebx", "eax"), I(MOV, "l", "ecx", "edx"),
          I(STO, "L", "ebx", "[low]"))
case("w4_store_low_half", "a 64-bit result moved to two registers, the low half stored", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[4], reg="eax", note="n2 n3 n4")],
     ["CAL|MOV|MOV|STO|"])

L = group(I(CAL, "C", "", "j$LMul@16"), I(MOV, "l", "ebx", "eax"), I(MOV, "l", "ecx", "edx"),
          I(STO, "B", "bl", "[b]"))
case("w4_store_low_byte", "a 64-bit result, its low byte stored: store al", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[4], reg="al", note="n2 n3 n4")],
     ["CAL|MOV|MOV|STO|"])

L = group(I(CAL, "C", "", "j$LMul@16"), I(MOV, "l", "ebx", "eax"), I(MOV, "l", "ecx", "esi"),
          I(STO, "L", "ebx", "[low]"))
case("w4_store_low_half_not_edx", "the second move is not from edx: left alone", L)

L = group(I(CAL, "C", "", "j$LMul@16"), I(MOV, "l", "ebp", "eax"), I(MOV, "l", "ecx", "edx"),
          I(STO, "L", "ebp", "[low]"))
case("w4_store_low_half_unknown_width", "the low half stored from a register of no known width",
     L, exit_code="1", console="missing: 'ebp|eax' in FR$")

L = group(I(CAL, "L", "", "j$Pair@4"), I(MOV, "L", "ebx", "eax"), I(PSH, "L", "ecx", ST),
          I(PSH, "L", "ebx", ST))
case("w4_push_after_push", "another register pushed, then the result: push eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[3]), cp(L[4], reg="eax", note="n2 n4")],
     ["CAL|MOV|PSH|PSH|"])

L = group(I(CAL, "L", "", "j$Pair@4"), I(MOV, "L", "ebx", "eax"), I(PSH, "L", "bx", ST),
          I(PSH, "L", "ebx", ST))
case("w4_push_after_push_same_family",
     "the first push pushes the moved register at another width: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(ADD, "L", "ebx", "8"),
          I(PSH, "L", "ebx", ST))
case("w4_add_constant_push", "a constant added to the result, pushed: in eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[3], reg="eax"),
      cp(L[4], reg="eax", note="n2 n4")], ["CAL|MOV|ADD|PSH|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(ADD, "L", "ebx", "10H"),
          I(PSH, "L", "ebx", ST))
case("w4_add_hex_constant_push", "a constant not in decimal digits: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(SUB, "L", "ecx", "ebx"),
          I(PSH, "L", "ecx", ST))
case("w4_subtract_result_push", "the result subtracted from a register that is pushed", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], operand="eax", note="n2 n3"), L[4]],
     ["CAL|MOV|SUB|PSH|"])

# The four-line rule needs the push of the register line 3 wrote; the
# three-line rule still takes the result from eax.
L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(SUB, "L", "ecx", "ebx"),
          I(PSH, "L", "edx", ST))
case("w4_subtract_result_push_other", "another register pushed after the subtract", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], operand="eax", note="n2 n3"), L[4]],
     ["CAL|MOV|SUB|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(SUB, "L", "ebx", "12"),
          I(STO, "I", "bx", "[w]"))
case("w4_subtract_store_word", "a constant subtracted from the result, the low word stored", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[3], reg="eax", note="n2 n3"),
      cp(L[4], reg="ax")], ["CAL|MOV|SUB|STO|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(SUB, "L", "ebx", "12"),
          I(STO, "L", "ebx", "[v]"))
case("w4_subtract_store", "a constant subtracted from the result, stored", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[3], reg="eax", note="n2 n3"),
      cp(L[4], reg="eax")], ["CAL|MOV|SUB|STO|"])

L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "ax"), I(SUB, "I", "bx", "12"),
          I(STO, "I", "bx", "[w]"))
case("w4_subtract_store_16_bit_never", "the 16-bit form of the subtract and store: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(SUB, "L", "ebx", "12"),
          I(STO, "I", "cx", "[w]"))
case("w4_subtract_store_other_word", "the stored word is another register's: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(NOT, "L", "ebx", ""),
          I(STO, "L", "ebx", "[v]"))
case("w4_complement_store", "the result complemented and stored: in eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[3], reg="eax", note="n2 n3"),
      cp(L[4], reg="eax")], ["CAL|MOV|NOT|STO|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(NEG, "L", "ebx", ""),
          I(STO, "I", "bx", "[w]"))
case("w4_negate_store_word", "the result negated, its low word stored: in eax, store ax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[3], reg="eax", note="n2 n3"),
      cp(L[4], reg="ax")], ["CAL|MOV|NEG|STO|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(NOT, "L", "ebx", ""),
          I(STO, "L", "ecx", "[v]"))
case("w4_complement_store_other", "another register stored: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(ADD, "L", "ecx", "ebx"),
          I(STO, "L", "ecx", "[v]"))
case("w4_add_result_store", "the result added to a register that is stored: add eax", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], operand="eax", note="n2 n3"), L[4]],
     ["CAL|MOV|ADD|STO|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(ADD, "I", "cx", "bx"),
          I(STO, "I", "cx", "[w]"))
case("w4_add_result_word", "a 32-bit result added in a 16-bit operation: add ax", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], operand="ax", note="n2 n3"), L[4]],
     ["CAL|MOV|ADD|STO|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(AND, "L", "ebx", "ecx"),
          I(STO, "B", "bl", "[b]"))
case("w4_logic_result_store_byte", "a logical operation on the result, the low byte stored", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[3], reg="eax", note="n2 n3"),
      cp(L[4], reg="al")], ["CAL|MOV|LOg|STO|"])

L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "eax"), I(ADD, "I", "cx", "bx"),
          I(STO, "I", "cx", "[w]"))
case("w4_add_result_word_from_eax", "16-bit types need a move out of ax: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(ADD, "L", "ecx", "edx"),
          I(STO, "L", "ecx", "[v]"))
case("w4_add_unrelated", "an add that does not use the result: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(OR, "L", "ebx", "ebx"),
          I(JZ, ST, ST, "L9"))
case("w4_test_result", "the result tested before a zero jump: test eax", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], reg="eax", operand="eax", note="n2 n3"), L[4]],
     ["CAL|MOV|LOg|JJt|"])

L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "ax"), I(OR, "I", "bx", "bx"),
          I(JNZ, ST, ST, "L9"))
case("w4_test_word_result", "a 16-bit result tested: test ax", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], reg="ax", operand="ax", note="n2 n3"), L[4]],
     ["CAL|MOV|LOg|JJt|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(OR, "L", "ecx", "ecx"),
          I(JZ, ST, ST, "L9"))
case("w4_test_other_register", "another register tested: left alone", L)

L = group(I(CAL, "L", "", "j$AryEleAddr@8"), I(MOV, "L", "ebx", "eax"), I(LDI, "I", "cx", "[ebx]"),
          I(MSX, "L", "ecx", "cx"))
case("w4_array_extend", "an array element loaded and sign-extended: from memory through eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]),
      cp(L[4], operand="I: [eax]", note="n2 n3 n4")], ["CAL|MOV|LDI|MSX|"])

L = group(I(CAL, "L", "", "j$Val@8"), I(MOV, "L", "ebx", "eax"), I(LDI, "I", "cx", "[ebx]"),
          I(MSX, "L", "ecx", "cx"))
case("w4_array_extend_other_call", "the address comes from another routine: left alone", L)

L = group(I(CAL, "$", "", "jf$LTrim$_$_$@4"), I(MOV, "L", "ebx", "eax"), I(PSH, "L", "ebx", ST),
          I(CAL, "$", "", "jf$RTrim$_$_$@4"))
case("w4_trim_left_then_right", "a left trim straight into a right trim: one trim", L,
     [gone(L[1]), gone(L[2]), gone(L[3]), gone(L[4]),
      cp(L[1], operand="jf$Trim$_$_$@4", note="n1 n2 n3 n4")], ["CAL|MOV|PSH|CAL|"])

L = group(I(CAL, "$", "", "jf$RTrim$_$_$@4"), I(MOV, "L", "edx", "eax"), I(PSH, "L", "edx", ST),
          I(CAL, "$", "", "jf$LTrim$_$_$@4"))
case("w4_trim_right_then_left", "a right trim straight into a left trim: one trim", L,
     [gone(L[1]), gone(L[2]), gone(L[3]), gone(L[4]),
      cp(L[1], operand="jf$Trim$_$_$@4", note="n1 n2 n3 n4")], ["CAL|MOV|PSH|CAL|"])

# No fusion; the push of the moved result still becomes a push of eax.
L = group(I(CAL, "$", "", "jf$LTrim$_$_$@4"), I(MOV, "L", "ebx", "eax"), I(PSH, "L", "ebx", ST),
          I(CAL, "$", "", "jf$LTrim$_$_$@4"))
case("w4_trim_twice_left", "two left trims do not fuse", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], reg="eax", note="n2 n3"), L[4]],
     ["CAL|MOV|PSH|"])

L = group(I(CAL, "$", "", "jf$RTrim$_$_$@4"), I(MOV, "L", "ebx", "eax"), I(PSH, "L", "ebx", ST),
          I(CAL, "$", "", "jf$RTrim$_$_$@4"))
case("w4_trim_twice_right", "two right trims do not fuse", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], reg="eax", note="n2 n3"), L[4]],
     ["CAL|MOV|PSH|"])

L = group(I(CAL, "$", "", "jf$LTrim$_$_$@4"), I(MOV, "L", "ebx", "edx"), I(PSH, "L", "ebx", ST),
          I(CAL, "$", "", "jf$RTrim$_$_$@4"))
case("w4_trim_not_from_eax", "the second trim gets something other than the first's result", L)

L = group(I(CAL, "$", "", "jf$LTrim$_$_$@4"), I(MOV, "L", "ebx", "eax"), I(PSH, "L", "ecx", ST),
          I(CAL, "$", "", "jf$RTrim$_$_$@4"))
case("w4_trim_other_string", "the second trim gets another register's string", L)

L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "ax"), I(MSX, "L", "ebx", "bx"),
          I(PSH, "L", "ebx", ST))
case("w4_extend_word_push", "a 16-bit result sign-extended and pushed: extend ax into eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[3], reg="eax", operand="ax"),
      cp(L[4], reg="eax")], ["CAL|MOV|MSX|PSH|"])

L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "ax"), I(MSX, "L", "ebx", "bx"),
          I(STO, "L", "ebx", "[v]"))
case("w4_extend_word_store", "a 16-bit result sign-extended and stored: extend ax into eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[3], reg="eax", operand="ax"),
      cp(L[4], reg="eax")], ["CAL|MOV|MSX|STO|"])

L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "ax"), I(MSX, "L", "ecx", "bx"),
          I(PSH, "L", "ecx", ST))
case("w4_extend_word_other_register", "an extension into another register: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[lim]"),
          I(CMP, "L", "ebx", "ecx"))
case("w4_compare_loaded", "the result compared with a loaded value: with memory", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]),
      cp(L[4], reg="eax", operand="[lim]", note="n2 n3 n4")], ["CAL|MOV|LOD|CMP|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[lim]"),
          I(CMPM, "L", "ecx", "ebx"))
case("w4_compare_loaded_swapped", "a loaded value compared with the result, code 0C7H", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]),
      cp(L[4], reg="eax", operand="[lim]", note="n2 n3 n4")], ["CAL|MOV|LOD|CMP|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[lim]"),
          I(CMP, "L", "ecx", "ebx"))
case("w4_compare_loaded_swapped_cmp", "a loaded value compared with the result by CMP: kept", L)

# Both register tests hold; the one that keeps the compare's operand order
# decides, so CMP is rewritten too.
L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ebx", "[lim]"),
          I(CMP, "L", "ebx", "ebx"))
case("w4_compare_loaded_both_ways_cmp", "a CMP whose two operands are the moved register", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]),
      cp(L[4], reg="eax", operand="[lim]", note="n2 n3 n4")], ["CAL|MOV|LOD|CMP|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LIT, "L", "ecx", "100"),
          I(CMP, "L", "ebx", "ecx"))
case("w4_compare_literal", "the result compared with a literal: with the literal", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]),
      cp(L[4], reg="eax", operand="100", note="n2 n3 n4")], ["CAL|MOV|LIT|CMP|"])

L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "ax"), I(LIT, "I", "cx", "7"),
          I(CMPM, "I", "cx", "bx"))
case("w4_compare_literal_swapped", "a literal compared with a 16-bit result, code 0C7H", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]),
      cp(L[4], reg="ax", operand="7", note="n2 n3 n4")], ["CAL|MOV|LIT|CMP|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LIT, "L", "ecx", "100"),
          I(CMP, "L", "ecx", "ebx"))
case("w4_compare_literal_swapped_cmp", "a literal compared with the result by CMP: kept", L)

# The call rule needs a number; the two-line literal rule then stops the run.
L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LIT, "L", "ecx", "lim"),
          I(CMP, "L", "ebx", "ecx"))
case("w4_compare_literal_not_a_number", "a literal load of a name: no compare with it", L,
     exit_code="1", console="Not Numbers in Peep2LIT")

# --- five lines -----------------------------------------------------------------

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LIT, "L", "ecx", "5"),
          I(SUB, "L", "ebx", "ecx"), I(STO, "L", "ebx", "[v]"))
case("w5_subtract_literal_store", "a literal subtracted from the result, stored: in eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]),
      cp(L[4], reg="eax", operand="5", note="n2 n3 n4"), cp(L[5], reg="eax")],
     ["CAL|MOV|LIT|SUB|STO|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LIT, "L", "ecx", "5"),
          I(SUB, "L", "ebx", "ecx"), I(PSH, "L", "ebx", ST))
case("w5_subtract_literal_push", "a literal subtracted from the result, pushed: in eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]),
      cp(L[4], reg="eax", operand="5", note="n2 n3 n4"), cp(L[5], reg="eax")],
     ["CAL|MOV|LIT|SUB|PSH|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(NOT, "L", "ebx", ""),
          I(OR, "L", "ebx", "ebx"), I(JZ, ST, ST, "L4"))
case("w5_complement_test", "the result complemented and tested: in eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[3], reg="eax", note="n2 n3"),
      cp(L[4], reg="eax", operand="eax"), L[5]], ["CAL|MOV|NOT|LOg|JJt|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LEA, "L", "ecx", "[buf]"),
          I(PSH, "L", "ecx", ST), I(PSH, "L", "ebx", ST))
case("w5_push_after_address", "an address pushed, then the result: push eax", L,
     [L[1], gone(L[2]), L[3], L[4], gone(L[5]), cp(L[5], reg="eax", note="n2 n5")],
     ["CAL|MOV|LEA|PSH|PSH|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LEA, "L", "eax", "[buf]"),
          I(PSH, "L", "eax", ST), I(PSH, "L", "ebx", ST))
case("w5_push_after_address_in_eax", "the address is loaded into eax: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(AND, "L", "ecx", "ebx"),
          I(OR, "L", "ecx", "ecx"), I(JNZ, ST, ST, "L4"))
case("w5_logic_with_result_test", "a register combined with the result and tested", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[3], operand="eax", note="n2 n3 n4"),
      L[5]], ["CAL|MOV|LOg|LOg|JJt|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(AND, "L", "ebx", "ecx"),
          I(OR, "L", "ebx", "ebx"), I(JNZ, ST, ST, "L4"))
case("w5_logic_on_result_test", "the result combined with a register and tested", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[3], reg="eax", note="n2 n3 n4"), L[5]],
     ["CAL|MOV|LOg|LOg|JJt|"])

# An exclusive-or of a register with itself is no test of the line before.
L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(AND, "L", "ebx", "ecx"),
          I(XOR, "L", "ebx", "ebx"), I(JNZ, ST, ST, "L4"))
case("w5_logic_on_result_xor", "the result combined, then cleared by XOR: left alone", L)

# The two-line move rule still takes the result into the first operation.
L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(AND, "L", "ecx", "ebx"),
          I(XOR, "L", "ecx", "ecx"), I(JNZ, ST, ST, "L4"))
case("w5_logic_with_result_xor", "a register combined with the result, then cleared by XOR", L,
     [L[1], gone(L[2]), gone(L[3]), cp(L[3], operand="eax", note="n2 n3"), L[4], L[5]],
     ["MOV|LOg|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[lim]"),
          I(CMP, "L", "ecx", "ebx"), I(JL, ST, ST, "L7"))
case("w5_compare_memory_with_result", "a loaded value compared with the result, then a jump", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]),
      cp(L[4], reg="", operand="[lim], eax", note="n2 n3 n4"), L[5]],
     ["CAL|MOV|LOD|CMP|JJc|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[lim]"),
          I(CMPM, "L", "ebx", "ecx"), I(JL, ST, ST, "L7"))
case("w5_compare_result_with_memory", "the result compared with a loaded value, then a jump", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]),
      cp(L[4], reg="eax", operand="[lim]", note="n2 n3 n4"), L[5]],
     ["CAL|MOV|LOD|CMP|JJc|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[v]"),
          I(AND, "L", "ecx", "ebx"), I(STO, "L", "ecx", "[v]"))
case("w5_logic_memory_store_back", "a cell combined with the result and stored back", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]),
      cp(L[4], reg="", operand="[v], eax", note="n2 n3 n4 n5")], ["CAL|MOV|LOD|LOg|STO|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[v]"),
          I(OR, "L", "ebx", "ecx"), I(STO, "L", "ebx", "[w]"))
case("w5_logic_memory_into_result", "the result combined with a cell and stored elsewhere", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]),
      cp(L[4], reg="eax", operand="[v]", note="n2 n3 n4"), cp(L[5], reg="eax")],
     ["CAL|MOV|LOD|LOg|STO|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ebx", "[v]"),
          I(AND, "L", "ebx", "ecx"), I(STO, "L", "ebx", "[w]"))
case("w5_logic_memory_neither", "the load overwrites the moved result: left alone", L)

L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "ax"), I(AND, "I", "bx", "cx"),
          I(NOT, "I", "bx", ""), I(STO, "I", "bx", "[w]"))
case("w5_word_logic_complement_store", "a 16-bit result combined, complemented, stored", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]), cp(L[3], reg="ax"),
      cp(L[4], reg="ax"), cp(L[5], reg="ax")], ["CAL|MOV|LOg|NOT|STO|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(AND, "L", "ebx", "ecx"),
          I(NOT, "L", "ebx", ""), I(STO, "I", "bx", "[w]"))
case("w5_long_logic_complement_store_never", "the same with a 32-bit result: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LIT, "L", "ecx", "12"),
          I(ADD, "L", "ebx", "ecx"), I(PSH, "L", "ebx", ST))
case("w5_add_literal_push", "a literal added to the result, pushed: in eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]),
      cp(L[4], reg="eax", operand="12", note="n2 n3 n4"), cp(L[5], reg="eax")],
     ["CAL|MOV|LIT|ADD|PSH|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LIT, "L", "ecx", "12"),
          I(ADD, "L", "ebx", "ecx"), I(STO, "L", "ebx", "[v]"))
case("w5_add_literal_store", "a literal added to the result, stored: in eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]),
      cp(L[4], reg="eax", operand="12", note="n2 n3 n4"), cp(L[5], reg="eax")],
     ["CAL|MOV|LIT|ADD|STO|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[ebp-8]"),
          I(ADD, "L", "ebx", "ecx"), I(STO, "L", "ebx", "[ebp-8]"))
case("w5_add_to_memory", "a cell plus the result stored back to the cell: one add", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]),
      cp(L[4], reg="", operand="L: [ebp-8], eax", note="n2 n3 n4 n5")],
     ["CAL|MOV|LOD|ADD|STO|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[v]"),
          I(ADD, "L", "ebx", "ecx"), I(STO, "I", "bx", "[w]"))
case("w5_add_memory_store_word", "a cell added to the result, the low word stored", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]),
      cp(L[4], reg="eax", operand="L: [v]", note="n2 n3 n4"), cp(L[5], reg="ax")],
     ["CAL|MOV|LOD|ADD|STO|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[base]"),
          I(ADD, "L", "ecx", "8"), I(STX, "L", "ebx", "[ecx]"))
case("w5_store_at_offset", "the result stored at a base plus a constant", L,
     [L[1], gone(L[2]), L[3], gone(L[4]), gone(L[5]),
      cp(L[5], reg="eax", operand="[ecx+8]", note="n2 n3 n4")], ["CAL|MOV|LOD|ADD|STX|"])

L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "ax"), I(LOD, "L", "ecx", "[p]"),
          I(ADD, "L", "ecx", "4"), I(STX, "I", "bx", "[ecx]"))
case("w5_store_word_at_offset", "a 16-bit result stored at a 32-bit base plus a constant", L,
     [L[1], gone(L[2]), L[3], gone(L[4]), gone(L[5]),
      cp(L[5], reg="ax", operand="[ecx+4]", note="n2 n3 n4")], ["CAL|MOV|LOD|ADD|STX|"])

# 16-bit types with a move out of eax: the call rule leaves it, the
# three-line load rule folds the constant into the address.
L = group(I(CAL, "I", "", "j$Word@4"), I(MOV, "I", "bx", "eax"), I(LOD, "L", "ecx", "[p]"),
          I(ADD, "L", "ecx", "4"), I(STX, "I", "bx", "[ecx]"))
case("w5_store_word_at_offset_from_eax", "16-bit types need a move out of ax", L,
     [L[1], L[2], L[3], gone(L[4]), gone(L[5]), cp(L[5], operand="[ecx+4]", note="n4 n5")],
     ["LOD|ADD|STX|"])

# The base is loaded into eax over the result; the three-line load rule then
# folds the constant into the address on its own.
L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "eax", "[base]"),
          I(ADD, "L", "eax", "8"), I(STX, "L", "ebx", "[eax]"))
case("w5_store_at_offset_base_in_eax", "the base register is eax: no call rewrite", L,
     [L[1], L[2], L[3], gone(L[4]), gone(L[5]), cp(L[5], operand="[eax+8]", note="n4 n5")],
     ["LOD|ADD|STX|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[base]"),
          I(ADD, "L", "ecx", "[off]"), I(STX, "L", "ebx", "[ecx]"))
case("w5_store_at_memory_offset", "the offset is a memory operand: left alone", L)

L = group(I(CAL, "C", "", "j$LMul@16"), I(MOV, "l", "ebx", "eax"), I(MOV, "l", "ecx", "edx"),
          I(STO, "l", "ebx", "[q]"), I(STO, "l", "ecx", "[q+4]"))
case("w5_store_result_halves", "a 64-bit result stored in two halves: from edx:eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]), cp(L[4], reg="eax"),
      cp(L[5], reg="edx")], ["CAL|MOV|MOV|STO|STO|"])

# --- six lines ------------------------------------------------------------------

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(MSX, "L", "ecx", "I: [w]"),
          I(ADD, "L", "ebx", "ecx"), I(MOV, "L", "eax", "ebx"), I(CHR, "C", "", ""))
case("w6_extend_add_into_eax", "an extended value added to the result, then moved to eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]), cp(L[3], note="n2 n3"),
      cp(L[4], reg="eax", note="n4 n5"), L[6]], ["CAL|MOV|MSX|ADD|MOV|CHR|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(MSX, "L", "ecx", "I: [w]"),
          I(ADD, "L", "ebx", "ecx"), I(MOV, "L", "edx", "ebx"), I(CHR, "C", "", ""))
case("w6_extend_add_into_edx", "the sum is moved to edx, not eax: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(MSX, "L", "eax", "I: [w]"),
          I(ADD, "L", "ebx", "eax"), I(MOV, "L", "eax", "ebx"), I(CHR, "C", "", ""))
case("w6_extend_into_eax", "the extension overwrites eax: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[w]"),
          I(ADD, "L", "ebx", "ecx"), I(MOV, "L", "eax", "ebx"), I(CHR, "C", "", ""))
case("w6_add_memory_into_eax", "a cell added to the result, then moved to eax: add to eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]),
      cp(L[4], reg="eax", operand="[w]", note="n2 n3 n4 n5"), L[6]],
     ["CAL|MOV|LOD|ADD|MOV|CHR|"])

# Without the call rewrite the two-line load rule still folds the cell into
# the add.
L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[w]"),
          I(ADD, "L", "ebx", "ecx"), I(MOV, "L", "edx", "ebx"), I(CHR, "C", "", ""))
case("w6_add_memory_into_edx", "the sum is moved to edx, not eax: no call rewrite", L,
     [L[1], L[2], gone(L[3]), gone(L[4]), cp(L[4], operand="[w]", note="n3 n4"), L[5], L[6]],
     ["LOD|ADD|"])


def fusion(first, load, load_type, second, fused):
    """A string call whose result is pushed for a second string call, and the
    expected fused records."""
    L = group(I(CAL, "$", "", first), I(MOV, "L", "ebx", "eax"), I(PSH, "L", "ebx", ST),
              I(load, load_type, "ecx", "[b$]" if load != LA else "b$"),
              I(PSH, "L", "ecx", ST), I(CAL, "$", "", second))
    out = [gone(L[k]) for k in range(1, 7)] + [cp(L[4]), cp(L[5]), cp(L[6], operand=fused)]
    report = "CAL|MOV|PSH|" + MNEMONIC[load] + "|PSH|CAL|"
    return L, out, [report]


# Each key of the fusion table once; the loaded argument comes by LEA, LA or
# LOD (string-typed, so the two-line address and load rules leave it alone).
for name, first, load, load_type, second, fused in (
        ("w6_fuse_concat_assign", "j$StringConcat@8", LEA, "L", "j$StringAssign@8",
         "j$StringConcatAssign@12"),
        ("w6_fuse_concat2_assign", "j$StringConcatConcat@12", LA, "$", "j$StringAssign@8",
         "j$StringConcatConcatAssign@16"),
        ("w6_fuse_concat3_assign", "j$StringConcatConcatConcat@16", LOD, "$", "j$StringAssign@8",
         "j$StringConcatConcatConcatAssign@20"),
        ("w6_fuse_concat4_assign", "j$StringConcatConcatConcatConcat@20", LEA, "L",
         "j$StringAssign@8", "j$StringConcatConcatConcatConcatAssign@24"),
        ("w6_fuse_concat_concat", "j$StringConcat@8", LOD, "$", "j$StringConcat@8",
         "j$StringConcatConcat@12"),
        ("w6_fuse_concat2_concat", "j$StringConcatConcat@12", LEA, "L", "j$StringConcat@8",
         "j$StringConcatConcatConcat@16"),
        ("w6_fuse_concat3_concat", "j$StringConcatConcatConcat@16", LA, "$", "j$StringConcat@8",
         "j$StringConcatConcatConcatConcat@20"),
        ("w6_fuse_concat4_concat", "j$StringConcatConcatConcatConcat@20", LEA, "L",
         "j$StringConcat@8", "j$StringConcatConcatConcatConcatConcat@24"),
        # Only the second call's name from its ninth character on is read.
        ("w6_fuse_second_name_head_not_read", "j$StringConcat@8", LEA, "L", "j$StrinXAssign@8",
         "j$StringConcatAssign@12")):
    L, out, reports = fusion(first, load, load_type, second, fused)
    case(name, f"{first} into {second}: one call of {fused}", L, out, reports)

# No key: the push of the moved result still becomes a push of eax.
for name, about, first, second in (
        ("w6_fuse_widest_no_key", "the widest concatenation does not fuse further",
         "j$StringConcatConcatConcatConcatConcat@24", "j$StringConcat@8"),
        ("w6_fuse_other_second_call", "a second call that is neither Assign@8 nor Concat@8",
         "j$StringConcat@8", "j$StringMid@12"),
        ("w6_fuse_first_not_string_routine", "a first routine outside the string family",
         "j$DoubleConcat@8", "j$StringAssign@8")):
    L = group(I(CAL, "$", "", first), I(MOV, "L", "ebx", "eax"), I(PSH, "L", "ebx", ST),
              I(LEA, "L", "ecx", "[b$]"), I(PSH, "L", "ecx", ST), I(CAL, "$", "", second))
    case(name, about, L,
         [L[1], gone(L[2]), gone(L[3]), cp(L[3], reg="eax", note="n2 n3"), L[4], L[5], L[6]],
         ["CAL|MOV|PSH|"])

L = group(I(CAL, "$", "", "j$StringConcat@8"), I(MOV, "L", "ebx", "edx"), I(PSH, "L", "ebx", ST),
          I(LEA, "L", "ecx", "[b$]"), I(PSH, "L", "ecx", ST), I(CAL, "$", "", "j$StringAssign@8"))
case("w6_fuse_result_not_from_eax", "the pushed register does not hold the result", L)

# (a$ + b$) + c$ assigned to d$: fused at the first call, and the fused call
# fuses again with the assignment when the scan reaches it.
L = group(I(CAL, "$", "", "j$StringConcat@8"), I(MOV, "L", "ebx", "eax"), I(PSH, "L", "ebx", ST),
          I(LEA, "L", "ecx", "[c$]"), I(PSH, "L", "ecx", ST), I(CAL, "$", "", "j$StringConcat@8"),
          I(MOV, "L", "edx", "eax"), I(PSH, "L", "edx", ST), I(LEA, "L", "esi", "[d$]"),
          I(PSH, "L", "esi", ST), I(CAL, "$", "", "j$StringAssign@8"))
first_fused = cp(L[6], operand="j$StringConcatConcat@12")
case("w6_fuse_chain", "a concatenation of three strings assigned: fused twice", L,
     [gone(L[k]) for k in range(1, 7)] + [cp(L[4]), cp(L[5]), gone(first_fused)]
     + [gone(L[k]) for k in range(7, 12)]
     + [cp(L[9]), cp(L[10]), cp(L[11], operand="j$StringConcatConcatAssign@16")],
     ["CAL|MOV|PSH|LEA|PSH|CAL|", "CAL|MOV|PSH|LEA|PSH|CAL|"])

# The address load and its push stay; the two-line address rule then turns
# them into a push of the address.
L = group(I(CAL, "$", "", "jf$Space$@4"), I(MOV, "L", "ebx", "eax"), I(LA, "L", "ecx", "buf$"),
          I(PSH, "L", "ecx", ST), I(PSH, "L", "ebx", ST), I(CAL, "$", "", "js$Append@8"))
case("w6_push_result_after_address", "an address pushed, then the result, for a call", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[4], reg="", operand="O: buf$",
                                                   note="n3 n4"),
      gone(L[5]), cp(L[5], reg="eax"), L[6]], ["CAL|MOV|LA|PSH|PSH|CAL|", "LA|PSH|"])

L = group(I(CAL, "$", "", "jf$Space$@4"), I(MOV, "L", "ebx", "eax"), I(LA, "L", "eax", "buf$"),
          I(PSH, "L", "eax", ST), I(PSH, "L", "ebx", ST), I(CAL, "$", "", "js$Append@8"))
case("w6_push_result_after_address_in_eax", "the address is loaded into eax: no call rewrite", L,
     [L[1], L[2], gone(L[3]), gone(L[4]), cp(L[4], reg="", operand="O: buf$", note="n3 n4"),
      L[5], L[6]], ["LA|PSH|"])

# All six lines of type L: not a six-line type, so the five-line rule takes
# the window (and joins line 2's note into the push).
L = group(I(CAL, "L", "", "j$Space@4"), I(MOV, "L", "ebx", "eax"), I(LA, "L", "ecx", "buf$"),
          I(PSH, "L", "ecx", ST), I(PSH, "L", "ebx", ST), I(CAL, "L", "", "j$Append@8"))
case("w6_push_result_after_address_long_types", "the same shape with type LLLLLL", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), cp(L[4], reg="", operand="O: buf$",
                                                   note="n3 n4"),
      gone(L[5]), cp(L[5], reg="eax", note="n2 n5"), L[6]],
     ["CAL|MOV|LA|PSH|PSH|", "LA|PSH|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(NOT, "L", "ebx", ""),
          I(AND, "L", "ecx", "ebx"), I(OR, "L", "ecx", "ecx"), I(JZ, ST, ST, "L8"))
case("w6_complement_logic_test", "the complemented result combined into a register, tested", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]), cp(L[3], reg="eax", note="n2 n3"),
      cp(L[4], operand="eax", note="n4 n5"), L[6]], ["CAL|MOV|NOT|LOg|LOg|JJt|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(NOT, "L", "ebx", ""),
          I(AND, "L", "ecx", "ebx"), I(XOR, "L", "ecx", "ecx"), I(JZ, ST, ST, "L8"))
case("w6_complement_logic_xor", "the combined register cleared by XOR: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(NOT, "L", "ebx", ""),
          I(AND, "L", "ebx", "ecx"), I(OR, "L", "edx", "edx"), I(JZ, ST, ST, "L8"))
case("w6_complement_logic_into_result_never",
     "the complemented result combined in place, another register tested: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[m]"),
          I(AND, "L", "ecx", "ebx"), I(OR, "L", "ecx", "ecx"), I(JZ, ST, ST, "L8"))
case("w6_load_logic_test", "a cell combined with the result and tested: on eax", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]),
      cp(L[4], reg="eax", operand="[m]", note="n1 n2 n3 n4"), L[6]],
     ["CAL|MOV|LOD|LOg|LOg|JJt|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "L", "ecx", "[m]"),
          I(AND, "L", "ecx", "ebx"), I(XOR, "L", "ecx", "ecx"), I(JZ, ST, ST, "L8"))
case("w6_load_logic_xor", "the combined register cleared by XOR: left alone", L)

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "I", "cx", "[v]"),
          I(NOT, "I", "cx", ""), I(AND, "I", "cx", "bx"), I(STO, "I", "cx", "[v]"))
case("w6_load_complement_with_result", "a cell complemented, combined with the result", L,
     [L[1], gone(L[2]), L[3], L[4], gone(L[5]), cp(L[5], operand="ax"), L[6]],
     ["CAL|MOV|LOD|NOT|LOg|STO|"])

L = group(I(CAL, "L", "", "j$Sum@8"), I(MOV, "L", "ebx", "eax"), I(LOD, "I", "ax", "[v]"),
          I(NOT, "I", "ax", ""), I(AND, "I", "ax", "bx"), I(STO, "I", "ax", "[v]"))
case("w6_load_complement_in_ax", "the cell is loaded into ax over the result: left alone", L)

# --- eight to thirteen lines ------------------------------------------------------

L = group(I(CAL, "L", "", "j$Index@4"), I(MOV, "L", "ebx", "eax"), I(LEA, "L", "ecx", "[tbl]"),
          I(LOD, "L", "edx", "[i]"), I(SHL, "L", "edx", "2"), I(SUB, "L", "ecx", "edx"),
          I(LOD, "L", "esi", "[ecx]"), I(STO, "L", "ebx", "[esi]"))
case("w8_store_after_address", "the result stored through a computed address: store eax", L,
     [L[1], gone(L[2]), L[3], L[4], L[5], L[6], L[7], gone(L[8]), cp(L[8], reg="eax")],
     ["CAL|MOV|LEA|LOD|SHL|SUB|LOD|STO|"])

L = group(I(CAL, "L", "", "j$Index@4"), I(MOV, "L", "ebx", "eax"), I(LEA, "L", "ecx", "[tbl]"),
          I(LOD, "L", "eax", "[i]"), I(SHL, "L", "eax", "2"), I(SUB, "L", "ecx", "eax"),
          I(LOD, "L", "esi", "[ecx]"), I(STO, "L", "ebx", "[esi]"))
case("w8_store_after_address_eax_used", "the address computation uses eax: left alone", L)


def returned_string(tail, last_type="$", last="jf$UCase$@4"):
    """A function's string result pushed, copied by S$ReturnString into a
    temporary, moved to ebx; then `tail` and the final call."""
    return group(I(CAL, "$", "", "jf$Str$@4"), I(PSH, "L", "eax", ST),
                 I(LEA, "L", "ecx", "[tmp$]"), I(PSH, "L", "ecx", ST),
                 I(CAL, ST, "", "S$ReturnString"), I(MOV, "L", "ebx", "eax"),
                 *tail, I(CAL, last_type, "", last))


L = returned_string([I(PSH, "L", "ebx", ST)])
case("w8_returned_string", "a returned string pushed for a string routine: no copy", L,
     [L[1], L[2], gone(L[3]), gone(L[4]), gone(L[5]), gone(L[6]), gone(L[7]), L[8]],
     ["CAL|PSH|LEA|PSH|CAL|MOV|PSH|CAL|"])

L = returned_string([I(PSH, "P", "bx", ST)], last_type="D")
case("w8_returned_string_pointer_type", "the same with a P type and a push of bx", L,
     [L[1], L[2], gone(L[3]), gone(L[4]), gone(L[5]), gone(L[6]), gone(L[7]), L[8]],
     ["CAL|PSH|LEA|PSH|CAL|MOV|PSH|CAL|"])

# Not a string routine: the copy stays, and the push of its result becomes a
# push of eax.
L = returned_string([I(PSH, "L", "ebx", ST)], last_type="L", last="j$Val@4")
case("w8_returned_string_numeric_call", "a returned string for a numeric routine", L,
     [L[1], L[2], L[3], L[4], L[5], gone(L[6]), gone(L[7]), cp(L[7], reg="eax", note="n6 n7"),
      L[8]], ["CAL|MOV|PSH|"])

L = group(I(CAL, "L", "", "j$Index@4"), I(MOV, "L", "ebx", "eax"), I(LA, "L", "ecx", "tbl"),
          I(LOD, "L", "edx", "[i]"), I(SHL, "L", "edx", "2"), I(SUB, "L", "ecx", "edx"),
          I(IMUL, "L", "ecx", "4"), I(LOD, "L", "esi", "[ecx]"), I(STO, "I", "bx", "[esi]"))
case("w9_store_after_address", "the low word of the result stored through an address", L,
     [L[1], gone(L[2]), L[3], L[4], L[5], L[6], L[7], L[8], gone(L[9]), cp(L[9], reg="ax")],
     ["CAL|MOV|LA|LOD|SHL|SUB|IMUL|LOD|STO|"])

L = group(I(CAL, "L", "", "j$Index@4"), I(MOV, "L", "ebx", "eax"), I(LA, "L", "ecx", "tbl"),
          I(LOD, "L", "edx", "[i]"), I(SHL, "L", "edx", "2"), I(SUB, "L", "ecx", "edx"),
          I(IMUL, "L", "ecx", "4"), I(LOD, "L", "eax", "[ecx]"), I(STO, "I", "bx", "[eax]"))
case("w9_store_after_address_eax_used", "the address is loaded into eax: left alone", L)

L = group(I(CAL, "L", "", "j$Index@4"), I(MOV, "L", "ebx", "eax"), I(LA, "P", "ecx", "tbl"),
          I(LOD, "L", "edx", "[i]"), I(SHL, "L", "edx", "2"), I(SUB, "L", "ecx", "edx"),
          I(IMUL, "L", "ecx", "4"), I(LOD, "L", "esi", "[ecx]"), I(STO, "I", "bx", "[esi]"))
case("w9_store_after_address_pointer_type", "a P type where the rule's types have L", L)

L = group(I(CAL, "L", "", "j$Index@4"), I(MOV, "L", "ebx", "eax"), I(LA, "L", "ecx", "tbl"),
          I(LOD, "L", "edx", "[i]"), I(SHL, "L", "edx", "2"), I(SUB, "L", "ecx", "edx"),
          I(IMUL, "L", "ecx", "4"), I(LOD, "L", "esi", "[ecx]"), I(STX, "L", "ebx", "[esi]"))
case("w9_store_through_pointer_never", "the same ending in a store through a pointer", L)

L = returned_string([I(PSH, "L", "", "[count]"), I(PSH, "L", "ebx", ST)], last="jf$Left$@8")
case("w9_returned_string_second", "another argument pushed, then the returned string", L,
     [L[1], gone(L[2]), gone(L[3]), gone(L[4]), gone(L[5]), gone(L[6]), L[7], gone(L[8]),
      cp(L[2]), L[9]], ["CAL|PSH|LEA|PSH|CAL|MOV|PSH|PSH|CAL|"])

L = returned_string([I(PSH, "P", "", "[count]"), I(PSH, "L", "ebx", ST)], last="jf$Left$@8")
case("w9_returned_string_second_pointer_type", "the same with a P type: left alone", L)

L = returned_string([I(PSH, "L", "ebx", ST), I(LEA, "L", "edx", "[s$]"), I(PSH, "L", "edx", ST)],
                    last="js$Instr@8")
case("w10_returned_string_pushed_first", "the returned string pushed before another argument", L,
     [L[1], L[2], gone(L[3]), gone(L[4]), gone(L[5]), gone(L[6]), gone(L[7]), L[8], L[9], L[10]],
     ["CAL|PSH|LEA|PSH|CAL|MOV|PSH|LEA|PSH|CAL|"])

L = returned_string([I(LEA, "L", "edx", "[s$]"), I(PSH, "L", "edx", ST), I(PSH, "L", "ebx", ST)],
                    last_type=ST, last="jf$Mid$@8")
case("w10_returned_string_pushed_last", "another argument loaded and pushed, then the result", L,
     [L[1]] + [gone(L[k]) for k in range(2, 10)] + [cp(L[7]), cp(L[8]), cp(L[2]), L[10]],
     ["CAL|PSH|LEA|PSH|CAL|MOV|LEA|PSH|PSH|CAL|"])

L = returned_string([I(LEA, "L", "eax", "[s$]"), I(PSH, "L", "eax", ST), I(PSH, "L", "ebx", ST)],
                    last_type=ST, last="jf$Mid$@8")
case("w10_returned_string_pushed_last_eax_used", "the other argument is loaded into eax", L)

# The literal and its push then become a push of the literal.
L = returned_string([I(PSH, "L", "ebx", ST), I(LEA, "L", "edx", "[s$]"), I(PSH, "L", "edx", ST),
                     I(LIT, "L", "esi", "3"), I(PSH, "L", "esi", ST)],
                    last_type=ST, last="jf$Mid$@12")
case("w12_returned_string_three_arguments", "a returned string, an address and a literal", L,
     [L[1], L[2], gone(L[3]), gone(L[4]), gone(L[5]), gone(L[6]), gone(L[7]), L[8], L[9],
      gone(L[10]), gone(L[11]), cp(L[11], reg="", operand="3", note="n10 n11"), L[12]],
     ["CAL|PSH|LEA|PSH|CAL|MOV|PSH|LEA|PSH|LIT|PSH|CAL|", "LIT|PSH|"])

L = returned_string([I(PSH, "L", "ebx", ST), I(LEA, "L", "edx", "[buf]"), I(ADD, "L", "edx", "4"),
                     I(PSH, "L", "edx", ST), I(LIT, "L", "esi", "2"), I(PSH, "L", "esi", ST)],
                    last_type=ST, last="j$SFill@12")
case("w13_returned_string_offset_and_literal", "a returned string, an offset address, a literal",
     L,
     [L[1], L[2], gone(L[3]), gone(L[4]), gone(L[5]), gone(L[6]), gone(L[7]), L[8], L[9],
      L[10], gone(L[11]), gone(L[12]), cp(L[12], reg="", operand="2", note="n11 n12"), L[13]],
     ["CAL|PSH|LEA|PSH|CAL|MOV|PSH|LEA|ADD|PSH|LIT|PSH|CAL|", "LIT|PSH|"])

# a$ = f$(x) + b$: the returned string goes straight into the concatenation,
# which then fuses with the assignment.
L = returned_string([I(PSH, "L", "ebx", ST), I(LEA, "L", "edx", "[b$]"), I(PSH, "L", "edx", ST),
                     I(CAL, "$", "", "j$StringConcat@8"), I(MOV, "L", "esi", "eax"),
                     I(PSH, "L", "esi", ST), I(LEA, "L", "edi", "[a$]"),
                     I(PSH, "L", "edi", ST)], last="j$StringAssign@8")
case("returned_string_concat_assign", "a returned string concatenated and assigned", L,
     [L[1], L[2]] + [gone(L[k]) for k in range(3, 8)] + [L[8], L[9]]
     + [gone(L[k]) for k in range(10, 16)]
     + [cp(L[13]), cp(L[14]), cp(L[15], operand="j$StringConcatAssign@12")],
     ["CAL|PSH|LEA|PSH|CAL|MOV|PSH|LEA|PSH|CAL|", "CAL|MOV|PSH|LEA|PSH|CAL|"])


if __name__ == "__main__":
    write_all()
