; rendered from logic/cases.txt: do not edit
; the second operation combines two registers
+ Ç1100011 AND      L eax ebx	
+ ¶2200022 OR       L eax ebx	
; the second operation tests another register
+ Ç1100011 AND      L eax ebx	
+ ¶2200022 OR       L ecx ecx	
; widths differ
+ Ç1100011 AND      L eax ebx	
+ ¶2200022 OR       I ax  ax	
; an add is not a logical operation
+ Ç1100011 AND      L eax ebx	
+ Å2200022 ADD      L eax eax	
