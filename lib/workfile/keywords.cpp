// The keyword table: the names of the 16-bit keyword codes that identify
// statement kinds, expression node kinds and keywords in a work file.
//
// The table is kept in lists by initial letter, A to Z, and a lookup
// returns the first entry whose code matches, walking the lists in that
// order. A few codes carry two names (Byte and Int8, Int16 and Integer,
// CompileLine$ and CompileLine, ...); the stored order makes the first
// one win. The lookup itself goes through an index built once from the
// table with the same first-match rule.
#include <array>
#include <iterator>

#include "workfile.h"

namespace velt {
namespace {

// Maps 16-bit keyword codes to names. This table is the single source: the first lookup that
// passes the range check builds an index of table positions from it, and later lookups cost one
// array read each. KeywordText checks the range and returns the stored name or null, KeywordName
// builds on it to hand the name out as a pool temporary, and KeywordTable exposes the raw entries.
// Entries that share a code must keep their relative order, since the earlier position decides
// which name is returned.
constexpr KeywordEntry kKeywords[] = {
    // A
    {"Access", 460}, {"Alias", 461}, {"All", 462}, {"Any", 463}, {"Append", 464}, {"As", 465},
    {"And", 4545}, {"Abs", 12639}, {"Asc", 12640}, {"Atn", 12641},
    // B
    {"Base", 466}, {"Basic", 467}, {"Binary", 468}, {"Bit", 469}, {"Byte", 470}, {"ByRef", 471},
    {"ByVal", 472}, {"Bof", 8547}, {"Bin$", 12642}, {"Beep", 16554}, {"BLoad", 16555},
    {"Break", 16556}, {"BSave", 16557}, {"BeginTrans", 16564},
    // C
    {"Cdecl", 473}, {"Con", 474}, {"Currency", 475}, {"CompileLine$", 8554},
    {"CompileLine", 8554}, {"Command$", 8555}, {"CsrLin", 8558}, {"CurDir$", 8559},
    {"CByt", 12644}, {"CCur", 12645}, {"CDbl", 12646}, {"Chr$", 12647}, {"CInt", 12648},
    {"CLng", 12649}, {"Cos", 12652}, {"CSng", 12653}, {"Cvb", 12656}, {"Cvc", 12657},
    {"Cvd", 12658}, {"CvdMbf", 12659}, {"Cvi", 12660}, {"Cvl", 12661}, {"Cvs", 12662},
    {"CvsMbf", 12663}, {"Call", 16558}, {"Calls", 16559}, {"Case", 16560}, {"Chain", 16561},
    {"ChDir", 16562}, {"ChDrive", 16563}, {"CheckPoint", 16565}, {"Circle", 16566},
    {"Clear", 16567}, {"Close", 16568}, {"Cls", 16569}, {"Color", 16570}, {"Com", 16571},
    {"CommitTrans", 16572}, {"Common", 16573}, {"Const", 16574}, {"Continue", 16575},
    {"CreateIndex", 16576}, {"CaseElse", 18753}, {"CFls", 18770}, {"CommonNamed", 18771},
    {"CommonShared", 18772}, {"CommonSharedNamed", 18773}, {"CVls", 18774},
    // D
    {"DisableTRIMMO", 476}, {"DisableFold", 477}, {"DisableIncDec", 478},
    {"DisablePeriodMsg", 479}, {"DisableShifts", 480}, {"DisableTest", 481},
    {"DisableTrim", 482}, {"Double", 483}, {"Dir$", 8568}, {"Data", 16577}, {"Declare", 16578},
    {"Def", 16580}, {"DefByt", 16581}, {"DefCur", 16582}, {"DefDbl", 16583},
    {"DefFunction", 16584}, {"DefInt", 16585}, {"DefLng", 16586}, {"DefSng", 16587},
    {"DefStatic", 16588}, {"DefStr", 16589}, {"Delete", 16590}, {"DeleteIndex", 16591},
    {"DeleteTable", 16592}, {"Dim", 16593}, {"Do", 16594}, {"Draw", 16595},
    {"DataLabel", 18592}, {"DoWhile", 18754}, {"DoUntil", 18755}, {"DimShared", 18775},
    {"Date$", 24771},
    // E
    {"Explicit", 484}, {"ExDeleted", 2192}, {"ExSymbol", 2194}, {"ExParmList", 2196},
    {"ExVarList", 2197}, {"ExArrayInfo", 2198}, {"ExRefLabel", 2199}, {"ExUfunCall", 2200},
    {"ExUsubCall", 2201}, {"ExSfunCall", 2202}, {"ExSsubCall", 2203}, {"ExRegComm", 2205},
    {"Eqv", 4546}, {"ExAmpersand", 6182}, {"ExSplat", 6186}, {"ExPlus", 6187},
    {"ExMinus", 6189}, {"ExSlash", 6191}, {"ExLess", 6204}, {"ExEqual", 6205},
    {"ExGreater", 6206}, {"ExBackslash", 6236}, {"ExCaret", 6238}, {"ExLessEqual", 6272},
    {"ExNotEqual", 6273}, {"ExGreaterEqual", 6274}, {"ExShiftLeft", 6275},
    {"ExShiftRight", 6276}, {"ExPointsTo", 6277}, {"ExNumber", 6289}, {"ExString", 6291},
    {"ExAssignment", 6300}, {"ExStrPlus", 7206}, {"ExStrLess", 7228}, {"ExStrEqual", 7229},
    {"ExStrGreater", 7230}, {"ExStrLessEqual", 7296}, {"ExStrNotEqual", 7297},
    {"ExStrGreaterEqual", 7298}, {"Environ$", 8569}, {"Eof", 8570}, {"ErDev", 8571},
    {"ErDev$", 8572}, {"Erl", 8573}, {"Error$", 8574}, {"Exp", 12671}, {"Else", 16596},
    {"ElseIf", 16597}, {"End", 16598}, {"EndIf", 16599}, {"Enum", 16600}, {"Environ", 16601},
    {"Erase", 16602}, {"Error", 16604}, {"Event", 16605}, {"Exit", 16606},
    {"EndDefFunction", 18749}, {"EndFunction", 18750}, {"EndSelect", 18751}, {"EndSub", 18752},
    {"EndDef", 18776}, {"EndEnum", 18777}, {"EndType", 18778}, {"EndUnion", 18779},
    {"Err", 24795},
    // F
    {"Fortran", 485}, {"FileAttr", 8576}, {"Fre", 8578}, {"FreeFile", 8579}, {"Fix", 12673},
    {"Field", 16607}, {"Files", 16608}, {"For", 16609}, {"Function", 16610},
    // G
    {"GreaterEqual", 130}, {"Go", 486}, {"GetIndex$", 8580}, {"Get", 16611}, {"GoSub", 16612},
    {"GoTo", 16613}, {"GenLabel", 18591}, {"GetGraphic", 18780},
    // H
    {"Hex$", 12677},
    // I
    {"Int8", 470}, {"Idn", 487}, {"Int16", 488}, {"Integer", 488}, {"Int64", 489}, {"Inv", 490},
    {"Is", 491}, {"Isam", 492}, {"Int32", 497}, {"Imp", 4547}, {"InKey$", 8582}, {"Inp", 8583},
    {"Input$", 8584}, {"IoCtl$", 8587}, {"Instr", 12681}, {"Int", 12682}, {"If", 16614},
    {"Input", 16615}, {"Insert", 16616}, {"IoCtl", 16617}, {"IfEofGoTo", 18756},
    {"IfErrorGoTo", 18757},
    // J
    // K
    {"Key", 16618}, {"Kill", 16619}, {"KvrLabel", 18590},
    // L
    {"LessEqual", 128}, {"Lib", 493}, {"LineNumber", 494}, {"List", 495}, {"Local", 496},
    {"Long", 497}, {"LBound", 8588}, {"Loc", 8592}, {"Lof", 8593}, {"LPos", 8595},
    {"LCase$", 12685}, {"Left$", 12686}, {"Len", 12687}, {"Log", 12690}, {"LTrim$", 12692},
    {"Let", 16620}, {"Line", 16621}, {"Locate", 16622}, {"Lock", 16623}, {"Loop", 16624},
    {"LPrint", 16625}, {"LSet", 16626}, {"LineChan", 18758}, {"LineInput", 18759},
    {"LineReset", 18760}, {"LoopWhile", 18761}, {"LoopUntil", 18762},
    // M
    {"Move", 498}, {"Mod", 4548}, {"Mkb$", 12693}, {"Mkc$", 12694}, {"Mkd$", 12695},
    {"MkdMbf$", 12696}, {"Mki$", 12697}, {"Mkl$", 12698}, {"Mks$", 12699}, {"MksMbf$", 12700},
    {"Mat", 16627}, {"MkDir", 16629}, {"MoveFirst", 16630}, {"MoveLast", 16631},
    {"MoveNext", 16632}, {"MovePrevious", 16633}, {"Mid$", 28916},
    // N
    {"NotEqual", 129}, {"Nul$", 499}, {"Not", 4549}, {"Name", 16634}, {"Next", 16635},
    // O
    {"Off", 500}, {"Offset", 501}, {"Output", 502}, {"Or", 4550}, {"Oct$", 12701},
    {"On", 16636}, {"Open", 16637}, {"Option", 16638}, {"Out", 16639}, {"OnErrorGoTo", 18763},
    {"OnGoTo", 18764}, {"OnGoSub", 18765}, {"OnLocalErrorGoTo", 18766},
    // P
    {"PointsTo", 133}, {"Pascal", 503}, {"Pointer", 504}, {"Preserve", 505}, {"PeekByte", 8606},
    {"Peek", 8606}, {"PeekWord", 8607}, {"PeekLong", 8608}, {"PeekCurr", 8609}, {"Pmap", 8610},
    {"Point", 8611}, {"Pos", 8612}, {"Paint", 16640}, {"Palette", 16641}, {"PCopy", 16642},
    {"PokeByte", 16645}, {"Poke", 16645}, {"PokeWord", 16646}, {"PokeLong", 16647},
    {"PokeCurr", 16648}, {"PreSet", 16649}, {"Print", 16650}, {"Pset", 16651}, {"Put", 16652},
    {"PsetStep", 18781}, {"PutGraphic", 18782}, {"Pen", 24835}, {"Play", 24836},
    // Q
    // R
    {"Real8", 483}, {"Random", 506}, {"Real10", 507}, {"Real4", 510}, {"Rol", 4552},
    {"Ror", 4553}, {"Rnd", 8614}, {"Right$", 12709}, {"RTrim$", 12711}, {"Randomize", 16653},
    {"Read", 16654}, {"ReDim", 16655}, {"Rem", 16656}, {"Reset", 16657}, {"Restore", 16658},
    {"Resume", 16659}, {"Retrieve", 16660}, {"Return", 16661}, {"RmDir", 16662},
    {"RollBack", 16663}, {"RSet", 16664}, {"Run", 16665}, {"ReDimShared", 18767},
    {"ReDimPreserve", 18768},
    // S
    {"ShiftLeft", 131}, {"ShiftRight", 132}, {"Seg", 508}, {"Seg$", 509}, {"Single", 510},
    {"Stdcall", 511}, {"Step", 512}, {"String", 513}, {"Syscall", 514}, {"Shl", 4554},
    {"Shr", 4555}, {"Sadd", 8616}, {"SavePoint", 8617}, {"SetMem", 8618}, {"Spc", 8622},
    {"Sseg", 8624}, {"Ssegadd", 8625}, {"Stick", 8626}, {"Sgn", 12715}, {"Sin", 12716},
    {"Space$", 12717}, {"Sqr", 12719}, {"Str$", 12723}, {"String$", 12724}, {"SeekEq", 16668},
    {"SeekGe", 16669}, {"SeekGt", 16670}, {"Select", 16671}, {"SetIndex", 16672},
    {"Shared", 16673}, {"Signal", 16675}, {"Sleep", 16676}, {"Sound", 16677}, {"Static", 16679},
    {"Stop", 16681}, {"Sub", 16682}, {"Swap", 16683}, {"System", 16684}, {"StInvalid", 18593},
    {"StAssignment", 18594}, {"StSubcall", 18595}, {"StCopybytes", 18596}, {"StVardim", 18597},
    {"StCursorvisible", 18598}, {"StCursorsize", 18599}, {"StStrToFixed", 18600},
    {"StFixedToStr", 18601}, {"Screen", 24858}, {"Seek", 24859}, {"Shell", 24866},
    {"Stack", 24870}, {"Strig", 24872},
    // T
    {"Then", 515}, {"To", 516}, {"Trn", 517}, {"Tab", 8629}, {"TextComp", 8633}, {"Tan", 12726},
    {"Test", 12727}, {"Trim$", 12730}, {"TestNot", 14776}, {"TrOff", 16687}, {"TrOn", 16688},
    {"Type", 16689}, {"Time$", 24877}, {"Timer", 24878},
    // U
    {"Until", 518}, {"Using", 519}, {"UBound", 8635}, {"UCase$", 12732}, {"UEvent", 16690},
    {"UnLock", 16691}, {"Update", 16692}, {"Union", 16693},
    // V
    {"VarPtr", 8638}, {"VarPtr$", 8639}, {"VarSeg", 8640}, {"Val", 12733}, {"View", 16694},
    {"ViewPrint", 18769},
    // W
    {"WinCon", 520}, {"WinGui", 521}, {"Wait", 16695}, {"Wend", 16696}, {"While", 16697},
    {"Width", 16698}, {"Window", 16699}, {"Write", 16700},
    // X
    {"Xor", 4551},
    // Y
    // Z
    {"Zer", 522},
};
// The constant bounds the index loop, so adding or removing an entry means changing it as well.
// Were it too large, the loop would read past the end of the table; were it too small, the last
// entries, beginning with Zer, would get no slot and their codes would look unknown. Positions are
// stored as int16_t, which limits the table to 32768 entries.
static_assert(std::size(kKeywords) == kKeywordEntries);

// Has to be negative, because 0 is a real position (Access), and has to fit int16_t, the element
// type of the index.
constexpr int kNoEntry = -1;

// For each 16-bit code the index of its first entry, or kNoEntry.
const std::array<int16_t, 65536>& KeywordIndex() {
  // Built on the first call and kept for the rest of the process. The initialisation of a
  // function-local static runs once even when several threads arrive together. The array takes
  // 65536 * 2 = 131072 bytes; it lives on the heap and is not deleted, so the returned reference
  // stays valid during the destruction of other statics too.
  static const auto* index = [] {
    auto* built = new std::array<int16_t, 65536>;
    // Plain new leaves the elements uninitialised, so the marker goes into the slots before the
    // entries do; a slot whose code is not in the table keeps it.
    built->fill(kNoEntry);
    for (int i = kKeywordEntries - 1; i >= 0; --i) {
      (*built)[kKeywords[i].code] = static_cast<int16_t>(i);
    }
    return built;
  }();
  return *index;
}

}  // namespace

// Gives the entries in stored order with duplicates included, so a caller that scans them meets
// 8554 twice. The pointer carries no length; kKeywordEntries is the bound.
const KeywordEntry* KeywordTable() { return kKeywords; }

// The result points into static storage: it stays valid for the whole run and must not be freed.
// Null means that the code has no name, so callers have to test for it. Code 16650 gives Print,
// while code 0 is in range but unnamed and gives null.
const char* KeywordText(int32_t code) {
  // The parameter is wider than a code, so both ends are tested before it becomes a subscript: -1
  // would convert to a huge size_t, and 65536 is one past the last slot. 0xFFFF itself is still a
  // valid slot.
  if (code < 0 || code > 0xFFFF) return nullptr;
  int entry = KeywordIndex()[static_cast<size_t>(code)];
  // The marker is tested before the table is touched, since position -1 lies outside it.
  return entry == kNoEntry ? nullptr : kKeywords[entry].name;
}

// Unknown and out-of-range codes both come back as an empty Temp rather than an error, so a caller
// that wants a substitute text has to check for that.
Temp KeywordName(int32_t code) {
  const char* name = KeywordText(code);
  if (name == nullptr) return Temp();
  // Concat copies the characters into the pool, so the caller receives an ordinary temporary that
  // can serve as the growing left side of a further Concat. It occupies a ring cell until it is
  // released; code that only reads the name can use KeywordText and spare both the copy and the
  // cell.
  return Concat(name, "");
}

}  // namespace velt
