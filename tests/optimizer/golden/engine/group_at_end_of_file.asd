; end
+ Å1200011 ADD      L eax 1	i = i + 1
+ í1200011 JMP            L$9	