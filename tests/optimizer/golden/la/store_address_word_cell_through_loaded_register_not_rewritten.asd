; case store_address_word_cell_through_loaded_register_not_rewritten
+ š      1 LA       L ebx x	n1
+ Ä      2 STO      I ebx [ebx]	n2
; end of store_address_word_cell_through_loaded_register_not_rewritten
