; rendered from mov/register_ties.txt: do not edit
; case add_moved_register_to_other
+ †      1 MOV      L ebx eax	n1
+ Å      2 ADD      L ecx ebx	n2
; end of add_moved_register_to_other
