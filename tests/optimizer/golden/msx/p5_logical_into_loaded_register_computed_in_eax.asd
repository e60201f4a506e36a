; rendered from msx/cases.txt: do not edit
; case p5_logical_into_loaded_register_computed_in_eax
+ °      1 MOVSX    L ecx I: [h]	n1
+ ù      2 LOD      L edx [k]	n2
+ Ç      3 AND      L edx ecx	n3
+ †      4 MOV      L eax edx	n4
+ Ü      5 CCALL    C	n5
; end of p5_logical_into_loaded_register_computed_in_eax
