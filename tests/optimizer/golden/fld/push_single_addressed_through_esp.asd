; case push_single_addressed_through_esp
+ ×      1 fld      S fps [esp+4]	n1
+       2 ADD      L esp -4	n2
+ Ş      3 fstp     S fps [esp]	n3
; end of push_single_addressed_through_esp
