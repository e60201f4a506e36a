; case add_moved_register_to_itself_not_rewritten
+ †      1 MOV      L ebx eax	n1
+ Å      2 ADD      L ebx ebx	n2
; end of add_moved_register_to_itself_not_rewritten
