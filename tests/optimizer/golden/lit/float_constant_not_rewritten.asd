; rendered from lit/cases.txt: do not edit
; a literal other than 0 and 1: only the store is folded
+ Ÿ      1 LIT      L eax 2	two
+ Ä      2 STO      L eax [t]	t = 2
+ Ò      3 fild     L     [t]	load t
; the integer load reads another cell: only the store is folded
+ Ÿ      1 LIT      L eax 0	
+ Ä      2 STO      L eax [t]	
+ Ò      3 fild     L     [u]	
; end
