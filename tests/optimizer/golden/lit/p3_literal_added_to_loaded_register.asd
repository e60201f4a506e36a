; case p3_literal_added_to_loaded_register
+ Ÿ      1 LIT      L ebx 1	n1
+       2 LOD      L esi [p]	n2
+       3 ADD      L ebx esi	n3
; end of p3_literal_added_to_loaded_register
