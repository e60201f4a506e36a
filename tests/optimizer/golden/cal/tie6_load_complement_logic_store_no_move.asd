; rendered from cal/register_ties.txt: do not edit
; case tie6_load_complement_logic_store_no_move
+ ≠      1 CALL     I     j$W@4	n1
+ †      2 MOV      I ax  ax	n2
+ ù      3 LOD      I cx  [eax]	n3
+ •      4 NOT      I cx	n4
+ Ç      5 AND      I cx  ax	n5
+ ƒ      6 STO      I cx  [eax]	n6
; end of tie6_load_complement_logic_store_no_move
