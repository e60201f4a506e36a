; rendered from jcc/cases.txt: do not edit
; the label is not the conditional jump's target
+ 1100011 Je       ú ú   L$1	
+ ’2200022 JMP      ú ú   L$2	
+ ›3300033 Label    ú ú   L$3	
; two conditional jumps
+ 1100011 Je       ú ú   L$1	
+ “2200022 Jne      ú ú   L$2	
+ ›3300033 Label    ú ú   L$1	
; a jump, not a label, follows
+ 1100011 Je       ú ú   L$1	
+ ’2200022 JMP      ú ú   L$2	
+ ’3300033 JMP      ú ú   L$1	
; the label has no type
+ 1100011 Je       ú ú   L$1	
+ ’2200022 JMP      ú ú   L$2	
+ ›3300033 Label      ú   L$1	
