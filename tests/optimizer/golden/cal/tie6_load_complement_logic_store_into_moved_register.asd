; rendered from cal/register_ties.txt: do not edit
; case tie6_load_complement_logic_store_into_moved_register
+ ≠      1 CALL     I     j$W@4	n1
+ †      2 MOV      I bx  ax	n2
+ ù      3 LOD      I bx  [m]	n3
+ •      4 NOT      I bx	n4
+ Ç      5 AND      I bx  bx	n5
+ ƒ      6 STO      I bx  [k]	n6
; end of tie6_load_complement_logic_store_into_moved_register
