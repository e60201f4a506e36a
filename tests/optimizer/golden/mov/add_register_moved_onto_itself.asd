; case add_register_moved_onto_itself
+ †      1 MOV      L ebx ebx	n1
+ Å      2 ADD      L ebx ebx	n2
; end of add_register_moved_onto_itself
