; case literal_overwrites_loaded_word_not_rewritten
+ ž      1 LDI      I ax  [m]	n1
+ Ÿ      2 LIT      I ax  5	n2
+ ‡      3 CMP      I ax  ax	n3
; end of literal_overwrites_loaded_word_not_rewritten
