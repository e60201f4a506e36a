; rendered from engine/cases.txt: do not edit
; before
+ Å1200011 ADD      L eax 1	kept
+ í1200011 JMP            L$9	
; the next group fails
+ í1200011 JMP            L$9	
+ í1200011 JMP            L$1
; never reached
