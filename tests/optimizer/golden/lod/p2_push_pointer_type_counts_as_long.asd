; rendered from lod/cases.txt: do not edit
; case p2_push_pointer_type_counts_as_long
+ ù      1 LOD      P esi [ptr]	n1
+ ©      2 PSH      P esi	n2
; end of p2_push_pointer_type_counts_as_long
