// The keyword table against the list of codes and names it must hold:
// every code names its listed name, the eight second names of shared codes
// are stored but never returned, and codes without an entry have no name.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "work_fixture.h"

namespace {

using workfile_test::Text;

// Code and returned name of every code of the table, in code order.
constexpr const char* kCodeList = R"(
128 LessEqual, 129 NotEqual, 130 GreaterEqual, 131 ShiftLeft, 132 ShiftRight,
133 PointsTo, 460 Access, 461 Alias, 462 All, 463 Any, 464 Append, 465 As,
466 Base, 467 Basic, 468 Binary, 469 Bit, 470 Byte, 471 ByRef, 472 ByVal,
473 Cdecl, 474 Con, 475 Currency, 476 DisableTRIMMO, 477 DisableFold,
478 DisableIncDec, 479 DisablePeriodMsg, 480 DisableShifts, 481 DisableTest,
482 DisableTrim, 483 Double, 484 Explicit, 485 Fortran, 486 Go, 487 Idn, 488 Int16,
489 Int64, 490 Inv, 491 Is, 492 Isam, 493 Lib, 494 LineNumber, 495 List, 496 Local,
497 Int32, 498 Move, 499 Nul$, 500 Off, 501 Offset, 502 Output, 503 Pascal,
504 Pointer, 505 Preserve, 506 Random, 507 Real10, 508 Seg, 509 Seg$, 510 Real4,
511 Stdcall, 512 Step, 513 String, 514 Syscall, 515 Then, 516 To, 517 Trn,
518 Until, 519 Using, 520 WinCon, 521 WinGui, 522 Zer, 2192 ExDeleted,
2194 ExSymbol, 2196 ExParmList, 2197 ExVarList, 2198 ExArrayInfo, 2199 ExRefLabel,
2200 ExUfunCall, 2201 ExUsubCall, 2202 ExSfunCall, 2203 ExSsubCall, 2205 ExRegComm,
4545 And, 4546 Eqv, 4547 Imp, 4548 Mod, 4549 Not, 4550 Or, 4551 Xor, 4552 Rol,
4553 Ror, 4554 Shl, 4555 Shr, 6182 ExAmpersand, 6186 ExSplat, 6187 ExPlus,
6189 ExMinus, 6191 ExSlash, 6204 ExLess, 6205 ExEqual, 6206 ExGreater,
6236 ExBackslash, 6238 ExCaret, 6272 ExLessEqual, 6273 ExNotEqual,
6274 ExGreaterEqual, 6275 ExShiftLeft, 6276 ExShiftRight, 6277 ExPointsTo,
6289 ExNumber, 6291 ExString, 6300 ExAssignment, 7206 ExStrPlus, 7228 ExStrLess,
7229 ExStrEqual, 7230 ExStrGreater, 7296 ExStrLessEqual, 7297 ExStrNotEqual,
7298 ExStrGreaterEqual, 8547 Bof, 8554 CompileLine$, 8555 Command$, 8558 CsrLin,
8559 CurDir$, 8568 Dir$, 8569 Environ$, 8570 Eof, 8571 ErDev, 8572 ErDev$,
8573 Erl, 8574 Error$, 8576 FileAttr, 8578 Fre, 8579 FreeFile, 8580 GetIndex$,
8582 InKey$, 8583 Inp, 8584 Input$, 8587 IoCtl$, 8588 LBound, 8592 Loc, 8593 Lof,
8595 LPos, 8606 PeekByte, 8607 PeekWord, 8608 PeekLong, 8609 PeekCurr, 8610 Pmap,
8611 Point, 8612 Pos, 8614 Rnd, 8616 Sadd, 8617 SavePoint, 8618 SetMem, 8622 Spc,
8624 Sseg, 8625 Ssegadd, 8626 Stick, 8629 Tab, 8633 TextComp, 8635 UBound,
8638 VarPtr, 8639 VarPtr$, 8640 VarSeg, 12639 Abs, 12640 Asc, 12641 Atn,
12642 Bin$, 12644 CByt, 12645 CCur, 12646 CDbl, 12647 Chr$, 12648 CInt, 12649 CLng,
12652 Cos, 12653 CSng, 12656 Cvb, 12657 Cvc, 12658 Cvd, 12659 CvdMbf, 12660 Cvi,
12661 Cvl, 12662 Cvs, 12663 CvsMbf, 12671 Exp, 12673 Fix, 12677 Hex$, 12681 Instr,
12682 Int, 12685 LCase$, 12686 Left$, 12687 Len, 12690 Log, 12692 LTrim$,
12693 Mkb$, 12694 Mkc$, 12695 Mkd$, 12696 MkdMbf$, 12697 Mki$, 12698 Mkl$,
12699 Mks$, 12700 MksMbf$, 12701 Oct$, 12709 Right$, 12711 RTrim$, 12715 Sgn,
12716 Sin, 12717 Space$, 12719 Sqr, 12723 Str$, 12724 String$, 12726 Tan,
12727 Test, 12730 Trim$, 12732 UCase$, 12733 Val, 14776 TestNot, 16554 Beep,
16555 BLoad, 16556 Break, 16557 BSave, 16558 Call, 16559 Calls, 16560 Case,
16561 Chain, 16562 ChDir, 16563 ChDrive, 16564 BeginTrans, 16565 CheckPoint,
16566 Circle, 16567 Clear, 16568 Close, 16569 Cls, 16570 Color, 16571 Com,
16572 CommitTrans, 16573 Common, 16574 Const, 16575 Continue, 16576 CreateIndex,
16577 Data, 16578 Declare, 16580 Def, 16581 DefByt, 16582 DefCur, 16583 DefDbl,
16584 DefFunction, 16585 DefInt, 16586 DefLng, 16587 DefSng, 16588 DefStatic,
16589 DefStr, 16590 Delete, 16591 DeleteIndex, 16592 DeleteTable, 16593 Dim,
16594 Do, 16595 Draw, 16596 Else, 16597 ElseIf, 16598 End, 16599 EndIf, 16600 Enum,
16601 Environ, 16602 Erase, 16604 Error, 16605 Event, 16606 Exit, 16607 Field,
16608 Files, 16609 For, 16610 Function, 16611 Get, 16612 GoSub, 16613 GoTo,
16614 If, 16615 Input, 16616 Insert, 16617 IoCtl, 16618 Key, 16619 Kill, 16620 Let,
16621 Line, 16622 Locate, 16623 Lock, 16624 Loop, 16625 LPrint, 16626 LSet,
16627 Mat, 16629 MkDir, 16630 MoveFirst, 16631 MoveLast, 16632 MoveNext,
16633 MovePrevious, 16634 Name, 16635 Next, 16636 On, 16637 Open, 16638 Option,
16639 Out, 16640 Paint, 16641 Palette, 16642 PCopy, 16645 PokeByte, 16646 PokeWord,
16647 PokeLong, 16648 PokeCurr, 16649 PreSet, 16650 Print, 16651 Pset, 16652 Put,
16653 Randomize, 16654 Read, 16655 ReDim, 16656 Rem, 16657 Reset, 16658 Restore,
16659 Resume, 16660 Retrieve, 16661 Return, 16662 RmDir, 16663 RollBack,
16664 RSet, 16665 Run, 16668 SeekEq, 16669 SeekGe, 16670 SeekGt, 16671 Select,
16672 SetIndex, 16673 Shared, 16675 Signal, 16676 Sleep, 16677 Sound, 16679 Static,
16681 Stop, 16682 Sub, 16683 Swap, 16684 System, 16687 TrOff, 16688 TrOn,
16689 Type, 16690 UEvent, 16691 UnLock, 16692 Update, 16693 Union, 16694 View,
16695 Wait, 16696 Wend, 16697 While, 16698 Width, 16699 Window, 16700 Write,
18590 KvrLabel, 18591 GenLabel, 18592 DataLabel, 18593 StInvalid,
18594 StAssignment, 18595 StSubcall, 18596 StCopybytes, 18597 StVardim,
18598 StCursorvisible, 18599 StCursorsize, 18600 StStrToFixed, 18601 StFixedToStr,
18749 EndDefFunction, 18750 EndFunction, 18751 EndSelect, 18752 EndSub,
18753 CaseElse, 18754 DoWhile, 18755 DoUntil, 18756 IfEofGoTo, 18757 IfErrorGoTo,
18758 LineChan, 18759 LineInput, 18760 LineReset, 18761 LoopWhile, 18762 LoopUntil,
18763 OnErrorGoTo, 18764 OnGoTo, 18765 OnGoSub, 18766 OnLocalErrorGoTo,
18767 ReDimShared, 18768 ReDimPreserve, 18769 ViewPrint, 18770 CFls,
18771 CommonNamed, 18772 CommonShared, 18773 CommonSharedNamed, 18774 CVls,
18775 DimShared, 18776 EndDef, 18777 EndEnum, 18778 EndType, 18779 EndUnion,
18780 GetGraphic, 18781 PsetStep, 18782 PutGraphic, 24771 Date$, 24795 Err,
24835 Pen, 24836 Play, 24858 Screen, 24859 Seek, 24866 Shell, 24870 Stack,
24872 Strig, 24877 Time$, 24878 Timer, 28916 Mid$,
)";

// Names stored beside a listed name of the same code; never returned.
const std::pair<const char*, int32_t> kSecondNames[] = {
    {"Int8", 470},         {"Real8", 483}, {"Integer", 488},  {"Long", 497},
    {"Single", 510},       {"CompileLine", 8554}, {"Peek", 8606}, {"Poke", 16645},
};

// Splits the list at commas and reads a code and a name from each piece. Line breaks need no care,
// since extraction skips leading white space. The entries must therefore hold no comma, and a name
// must hold no space.
std::map<int32_t, std::string> ListedNames() {
  std::map<int32_t, std::string> listed;
  std::istringstream in(kCodeList);
  std::string item;
  while (std::getline(in, item, ',')) {
    std::istringstream fields(item);
    int32_t code = 0;
    std::string name;
    // The piece after the final comma holds only a line break, so reading a code fails and it is
    // skipped. A malformed entry would vanish just as quietly, and emplace keeps the first name
    // when a code occurs twice. The size check in NamesEveryListedCode brings both to light.
    if (fields >> code >> name) listed.emplace(code, name);
  }
  return listed;
}

TEST(KeywordTable, NamesEveryListedCode) {
  std::map<int32_t, std::string> listed = ListedNames();
  // Guards the test's own list: a dropped entry or a repeated code makes the map smaller. It is an
  // ASSERT because looping over an incomplete list would prove little. Adding a keyword to the
  // list means raising this number as well.
  ASSERT_EQ(listed.size(), 408u);
  for (const auto& [code, name] : listed) {
    // The code is streamed into the message because the loop runs over hundreds of entries and the
    // names alone would not show which code failed.
    EXPECT_EQ(Text(velt::KeywordName(code)), name) << code;
  }
}

TEST(KeywordTable, HoldsAllEntriesAndTheSecondNames) {
  std::map<int32_t, std::string> listed = ListedNames();
  const velt::KeywordEntry* table = velt::KeywordTable();
  // A multiset keeps repeats, so a pair stored twice in the table makes the comparison fail where
  // a plain set would hide it. Sorting also makes the comparison independent of the table's own
  // order, which IsStoredByInitialLetter checks separately.
  std::multiset<std::pair<int32_t, std::string>> stored;
  for (int i = 0; i < velt::kKeywordEntries; ++i) {
    stored.insert({table[i].code, table[i].name});
  }
  std::multiset<std::pair<int32_t, std::string>> expected;
  for (const auto& [code, name] : listed) expected.insert({code, name});
  // The second names share their codes with listed ones, so they can only be added here and not to
  // the map, which holds one name per code. With 408 listed pairs and these 8, the table must have
  // 416 entries to match.
  for (const auto& [name, code] : kSecondNames) expected.insert({code, name});
  EXPECT_EQ(stored, expected);
  // Being stored is not enough: a lookup must still prefer the listed name. For code 470 the table
  // holds both Byte and Int8, and KeywordName has to answer Byte.
  for (const auto& [name, code] : kSecondNames) {
    EXPECT_NE(Text(velt::KeywordName(code)), name) << code;
  }
}

// Only the first letters are compared, so entries may stand in any order within one letter. A new
// keyword has to go into its letter's group, but not at a particular place there.
TEST(KeywordTable, IsStoredByInitialLetter) {
  const velt::KeywordEntry* table = velt::KeywordTable();
  // Starts at 1 because each entry is compared with the one before it. Equal letters pass, as many
  // names share an initial.
  for (int i = 1; i < velt::kKeywordEntries; ++i) {
    EXPECT_LE(table[i - 1].name[0], table[i].name[0]) << table[i].name;
  }
  for (int i = 0; i < velt::kKeywordEntries; ++i) {
    // The cast is needed because isupper has undefined behaviour for a negative char. Together
    // with the loop above, this shows that the table runs through capital letters in ascending
    // order, with no lower-case or symbol initial among them.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(table[i].name[0]))) << table[i].name;
  }
}

TEST(KeywordTable, CodesWithoutAnEntryHaveNoName) {
  // Most of these sit right beside listed codes: 127 and 134 enclose 128..133, 459 and 523 enclose
  // 460..522, and 2193, 2195, 2204 and 16603 are gaps inside runs. 65536 + 470 and -65536 + 470
  // have the same low 16 bits as 470, so a lookup that cut the code to 16 bits would wrongly
  // answer Byte.
  for (int32_t code : {0, 1, 127, 134, 459, 523, 2193, 2195, 2204, 16603, 65535, 65536,
                       65536 + 470, -1, -65536 + 470}) {
    // Both lookups are checked because they report a missing entry differently: KeywordName must
    // come out as empty text, while KeywordText must return a null pointer, which its callers have
    // to test for.
    EXPECT_EQ(Text(velt::KeywordName(code)), "") << code;
    EXPECT_EQ(velt::KeywordText(code), nullptr) << code;
  }
}

}  // namespace
