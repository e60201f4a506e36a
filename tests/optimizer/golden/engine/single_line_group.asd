; rendered from engine/cases.txt: do not edit
; one line
+ Å1200011 ADD      L eax 1	i = i + 1
; next
