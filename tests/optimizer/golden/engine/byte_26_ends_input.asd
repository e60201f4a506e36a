before
after
+ Å1200011 ADD      L eax 1	i = i + 1
