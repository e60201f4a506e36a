; rendered from engine/cases.txt: do not edit
; listing
   leading blanks
trailing blanks   

      
	+ TAB-led instruction look-alike
- a line with a minus marker
þ
after the 0xFE line
	
last
