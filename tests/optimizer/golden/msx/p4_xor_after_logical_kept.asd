; rendered from msx/cases.txt: do not edit
; case p4_xor_after_logical_kept
+ °      1 MOVSX    L eax B: [b]	n1
+ ù      2 LOD      L edx [m]	n2
+ Ç      3 AND      L eax edx	n3
+ …      4 XOR      L eax eax	n4
; end of p4_xor_after_logical_kept
