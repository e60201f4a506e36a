; case push_stack_top_not_rewritten
+ ×      1 fld      S fps ú	n1
+       2 ADD      L esp -4	n2
+ Ş      3 fstp     S fps [esp]	n3
; end of push_stack_top_not_rewritten
