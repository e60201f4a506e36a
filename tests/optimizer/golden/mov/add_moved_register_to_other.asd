; case add_moved_register_to_other
+ †      1 MOV      L ebx eax	n1
+ Å      2 ADD      L ecx ebx	n2
; end of add_moved_register_to_other
