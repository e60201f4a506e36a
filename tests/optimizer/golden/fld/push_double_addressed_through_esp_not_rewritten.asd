; case push_double_addressed_through_esp_not_rewritten
+ ×      1 fld      D fpd [esp+8]	n1
+       2 ADD      L esp -8	n2
+ Ş      3 fstp     D fpd [esp]	n3
; end of push_double_addressed_through_esp_not_rewritten
