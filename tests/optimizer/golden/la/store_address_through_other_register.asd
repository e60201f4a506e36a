; case store_address_through_other_register
+ š      1 LA       L ebx x	n1
+ Ä      2 STO      L ebx [esi+4]	n2
; end of store_address_through_other_register
