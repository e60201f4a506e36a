; rendered from lod/cases.txt: do not edit
; case p8_long_types_left_to_six_line_rule
+ ù      1 LOD      L edx [a]+4	n1
+ ù      2 LOD      L eax [a]	n2
+ ù      3 LOD      L ecx [b]+4	n3
+ ù      4 LOD      L ebx [b]	n4
+ Å      5 ADD      L eax ebx	n5
+ Ä      6 ADC      L edx ecx	n6
+ Å      7 ADD      L esi eax	n7
+ Ä      8 ADC      L edi edx	n8
; end of p8_long_types_left_to_six_line_rule
