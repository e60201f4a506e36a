; case compare_loaded_word_with_literal
+ ž      1 LDI      I ax  [m]	n1
+ Ÿ      2 LIT      I dx  5	n2
+ ‡      3 CMP      I ax  dx	n3
; end of compare_loaded_word_with_literal
