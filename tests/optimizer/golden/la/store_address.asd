; rendered from la/cases.txt: do not edit
; an address loaded and stored: a move of the offset
+ š1100011 LA       L eax Table	t = @Table
+ Ä2200022 STO      L eax [ebp-8]	
; stored as a 16-bit cell
+ š1100011 LA       L eax Table	w = @Table
+ Ä2200022 STO      I eax Cell	low word
