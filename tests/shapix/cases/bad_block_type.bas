X
