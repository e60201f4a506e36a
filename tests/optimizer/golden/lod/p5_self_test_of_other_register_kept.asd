; case p5_self_test_of_other_register_kept
+       1 LOD      L eax [a]	n1
+       2 LOD      L edx [b]	n2
+ ‚      3 AND      L eax edx	n3
+ ¦      4 OR       L edx edx	n4
+ —      5 Jnz      ú     L9	n5
; end of p5_self_test_of_other_register_kept
