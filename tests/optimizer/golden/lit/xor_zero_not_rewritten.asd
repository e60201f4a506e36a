; rendered from lit/cases.txt: do not edit
; two zeros are not the text 0
+ Ÿ      1 LIT      L eax 00	x = 0
+ ›      2 Label    ú ú   L$9	
; a hexadecimal zero
+ Ÿ      1 LIT      L eax 0H	x = 0
+ ›      2 Label    ú ú   L$9	
; single precision
+ Ÿ      1 LIT      S eax 0	x = 0
+ ›      2 Label    ú ú   L$9	
; a literal 1
+ Ÿ      1 LIT      L eax 1	x = 1
+ ›      2 Label    ú ú   L$9	
; end
