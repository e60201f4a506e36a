' hello.bas: a small program for the work-file tools
DECLARE SUB Beeper CDECL LIB "sound" ALIAS "beeper_play" (BYVAL freq AS LONG)
CONST Greeting$ = "Hello"
DIM Total AS LONG
Total = 0
FOR i = 1 TO 3
  Total = Total + Twice&(i)
NEXT i
PRINT Greeting$; Total
Beeper 440
END

FUNCTION Twice& (BYVAL n AS LONG)
  Twice& = n * 2
END FUNCTION
