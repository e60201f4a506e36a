; case p3_extended_compared_with_other_loaded_register
+ °      1 MOVSX    L eax bl	n1
+ ù      2 LOD      L ecx [m]	n2
+ á      3 CMP      L eax ecx	n3
; end of p3_extended_compared_with_other_loaded_register
