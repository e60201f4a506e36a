#!/usr/bin/env python3
"""Writes a random listing for comparing two builds of trimmo: groups of one
to sixteen lines whose codes, mnemonics, type letters, registers, operands
and notes are drawn from what the rules test (and some bytes they never
expect: NUL, a bar in a mnemonic, blanks around operands), so that most rule
families are reached, some rules fire and some runs stop with a rule's halt.

    bench/random_listing.py SEED > OUTPUT
"""
import random
import sys

random.seed(int(sys.argv[1]))
CODES = [0xAD,0x9F,0x9D,0xA0,0xA1,0x9A,0x9E,0x81,0x82,0xA6,0xC9,0xA5,0xC6,0xD7,0xD2,0x8D,0x8E,0x8F,0x90,0x91,0x93,0x97,0x99,0x87,0xC4,0xC5,0xA9,0x92,0x9B,0xDE,0xC7,0x86,0x88,0x80,0xA3,0xB0,0xCF,0xE2,0x84,0x00,0x20,0x7C]
MNEMONICS = ["CALL","LIT","LOD","MOV","MSX","LA","LDI","ADD","AND","OR","XOR","NOT","SUB","fld","fild","Je","Jne","Jz","Jnz","CMP","STO","PSH","LEA","JMP","CAL|MOV","", "  X", "A|B", "MOVE","fadd"]
TYPES = ["L","I","B","P","l","C","\xfa","S","D","$"," ","\x00","x"]
REGISTERS = ["eax","ebx","ecx","edx","esi","edi","ax","bx","al","cl","","\xfa","si"]
OPERANDS = ["0","1","-1","5","10","0FFH","17o","eax","ebx","ax","al","[x]","[ebp-8]","L: [x]","j$AryEleAddr@8","S$ReturnString","j$Print@4","jf$Str$@4","L$1","","  lead","tail  ","\xfa","a|b","12H3","+","[eax]","ecx"]
NOTES = ["","x","\xb3","\xb3 a","a \xb3","note","  sp  "]
out = ["; listing"]
for g in range(random.randint(1, 30)):
    n = random.randint(1, 16)
    for i in range(n):
        c = random.choice(CODES)
        # keep literal lines numeric most of the time (a non-number halts)
        o = random.choice(OPERANDS)
        if c == 0x9F and random.random() < 0.9: o = random.choice(["0","1","-1","5","10","0FFH","255","-128"])
        head = "+ " + chr(c) + "01" + "00012" + " " + random.choice(MNEMONICS).ljust(8)[:8] + " " + random.choice(TYPES) + " " + random.choice(REGISTERS).ljust(3)[:3] + " " + o
        out.append(head.rstrip(" ") + "\t" + random.choice(NOTES))
    out.append("; end %d" % g)
sys.stdout.buffer.write(("\r\n".join(out) + "\r\n").encode("latin-1"))
