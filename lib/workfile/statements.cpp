// The statement catalogue: StmtDecode turns a statement's kind and
// sub-kind into its name and the operand description of its six slots
// ("letter:label" fields, comma-separated, one per slot P0..P5).
#include <iterator>
#include <string>
#include <string_view>

#include "workfile.h"

namespace velt {
namespace {

struct Operands {
  int32_t kind;
  const char* description;  // empty: the kind has no operands
};

// Kinds with a catalogue row (the name comes from the keyword table).
constexpr Operands kStatements[] = {
    {16554, ""},  // Beep
    {16555, "e:FileSpec,e:(Offset)"},  // BLoad
    {16557, "e:FileSpec,e:Offset,e:Length"},  // BSave
    {16558, "e:subcall"},  // Call
    {16559, "e:subcall"},  // Calls
    {16560, "e:case expr"},  // Case
    {16561, "e:Str Expr"},  // Chain
    {16562, "e:Str Expr"},  // ChDir
    {16563, "e:Str Expr"},  // ChDrive
    {16567, "e:Stack Size"},  // Clear
    {16568, "e:(Chan)"},  // Close
    {16569, "e:(option)"},  // Cls
    {16570, "e:foreground,e:background"},  // Color
    {16573, "e:VarName,a:Alloc"},  // Common
    {16577, "e:(data info)"},  // Data
    {16593, "e:VarName,a:Alloc"},  // Dim
    {16594, "e:Condition"},  // Do
    {16595, "e:Str Expr"},  // Draw
    {16596, ""},  // Else
    {16597, "e:Condition"},  // ElseIf
    {16598, "e:(Ret Val)"},  // End
    {16599, ""},  // EndIf
    {16601, "e:Str Expr"},  // Environ
    {16602, "e:array var ..."},  // Erase
    {16604, "e:Num Expr"},  // Error
    {16608, ""},  // Files
    {16609, "e:CtlVar,e:InitVal,e:(TO Init),e:(STEP Init),e:IncExpr,e:CmpExpr"},  // For
    {16611, "e:Chan,e:Offset,e:I/O Var"},  // Get
    {16612, "n:Label"},  // GoSub
    {16613, "n:Label"},  // GoTo
    {16614, "e:Condition, ..."},  // If
    {16615, ""},  // Input
    {16617, "e:Chan,e:Str Var"},  // IoCtl
    {16619, "e:StrExp"},  // Kill
    {16621, ""},  // Line
    {16622, "e:Row,e:col"},  // Locate
    {16623, "e:Chan,e:(Record No),e:(Start),e:(End)"},  // Lock
    {16624, ""},  // Loop
    {16625, ""},  // LPrint
    {16626, "e:src,e:dst,e:(dst len)"},  // LSet
    {16629, "e:Str Expr"},  // MkDir
    {16634, "e:Old Name,e:New Name"},  // Name
    {16635, "s:Ptr to FOR ..."},  // Next
    {16637, "e:Filename,e:Flag Word,e:Chan,e:Buf Len"},  // Open
    {16639, "e:port,e:data"},  // Out
    {16645, "e:addr,e:byte"},  // PokeByte
    {16646, "e:addr,e:word"},  // PokeWord
    {16647, "e:addr,e:long"},  // PokeLong
    {16648, "e:addr,e:curr"},  // PokeCurr
    {16652, "e:Chan,e:Offset,e:Variable"},  // Put
    {16653, "e:(Seed Val)"},  // Randomize
    {16654, "e:var list"},  // Read
    {16655, "e:VarName,a:Alloc"},  // ReDim
    {16657, ""},  // Reset
    {16658, "e:line ref"},  // Restore
    {16659, "e:line ref"},  // Resume
    {16661, ""},  // Return
    {16662, "e:Str Expr"},  // RmDir
    {16664, "e:Src,e:Dst,e:(dst len)"},  // RSet
    {16671, "e:select expr,e:select temp"},  // Select
    {16673, "e:VarName,a:Alloc"},  // Shared
    {16676, "e:(Seconds)"},  // Sleep
    {16677, "e:Freq,e:Dur"},  // Sound
    {16679, "e:VarName,a:Alloc"},  // Static
    {16681, "e:(Ret Val)"},  // Stop
    {16683, "e:Var,e:Var"},  // Swap
    {16684, "e:(Ret Val)"},  // System
    {16687, ""},  // TrOff
    {16688, ""},  // TrOn
    {16691, "e:Chan,e:(Record No),e:(Start),e:(End)"},  // UnLock
    {16695, ""},  // Wait
    {16696, ""},  // Wend
    {16697, "e:Condition"},  // While
    {16698, "e:(Chan|dev),e:(Width),e:(Scrn Width),e:(Scr Height)"},  // Width
    {18590, "n:(label)"},  // KvrLabel
    {18591, ""},  // GenLabel
    {18592, "n:(label)"},  // DataLabel
    {18593, "Invalid Statement or Source Error"},  // StInvalid
    {18594, "e:Src,e:Dst"},  // StAssignment
    {18595, "e:sub name(link list)"},  // StSubcall
    {18596, "e:srcadd,e:dstadd,e:len"},  // StCopybytes
    {18597, "e:VarName,a:Alloc"},  // StVardim
    {18598, "e:state flag"},  // StCursorvisible
    {18599, "e:start line,e:end line"},  // StCursorsize
    {18600, "e:src$,e:dstadd,e:dstlen"},  // StStrToFixed
    {18601, "e:Dst$,,,e:srcadd,e:srclen"},  // StFixedToStr
    {18751, ""},  // EndSelect
    {18753, ""},  // CaseElse
    {18754, "e:Condition"},  // DoWhile
    {18755, "e:Condition"},  // DoUntil
    {18756, "n:Label"},  // IfEofGoTo
    {18757, "n:Label"},  // IfErrorGoTo
    {18758, "e:Chan"},  // LineChan
    {18759, "e:Str Var"},  // LineInput
    {18760, ""},  // LineReset
    {18761, "e:Condition"},  // LoopWhile
    {18762, "e:Condition"},  // LoopUntil
    {18763, "n:Label"},  // OnErrorGoTo
    {18764, "e:expr,e:DestChain,,,,c:Count"},  // OnGoTo
    {18765, "e:expr,e:DestChain,,,,c:Count"},  // OnGoSub
    {18766, "n:Label"},  // OnLocalErrorGoTo
    {18767, "e:VarName,a:Alloc"},  // ReDimShared
    {18768, "e:VarName,a:Alloc"},  // ReDimPreserve
    {18769, "e:Topline, e:Botline"},  // ViewPrint
    {18771, "e:VarName,a:Alloc"},  // CommonNamed
    {18772, "e:VarName,a:Alloc"},  // CommonShared
    {18773, "e:VarName,a:Alloc"},  // CommonSharedNamed
    {18775, "e:VarName,a:Alloc"},  // DimShared
    {24771, "e:NewDateStr"},  // Date$
    {24795, "e:Num Expr"},  // Err
    {24836, "e:Str Exp"},  // Play
    {24858, "e:mode,e:(colorswitch),e:(apage),e:(vpage)"},  // Screen
    {24859, "e:Chan,e:Position"},  // Seek
    {24866, "e:(expr)"},  // Shell
    {24870, "e:(stack Siz)"},  // Stack
    {24877, "e:New Time"},  // Time$
    {28916, "e:Dest Var,e:Dst Offset,e:Dst Length,e:Source"},  // Mid$
};
static_assert(std::size(kStatements) == 117);

struct SubKind {
  int32_t sub_kind;
  const char* name;
  const char* description;
};

constexpr SubKind kExitKinds[] = {
    {16594, "Exit Do", ""},      {16609, "Exit For", ""},    {16682, "Exit Sub", ""},
    {16610, "Exit Function", ""}, {16697, "Exit While", ""}, {16671, "Exit Select", ""},
};
constexpr SubKind kExitOther = {0, "Exit What ???", ""};

constexpr SubKind kMatKinds[] = {
    {16620, "MatLet", "e:Dst,e:Src"},
    {43, "MatAdd", "e:Dst,e:Src,e:Src"},
    {45, "MatSub", "e:Dst,e:Src,e:Src,e:Src,e:Src"},
    {42, "MatMpy", "e:Dst,e:Src,e:Src,e:Src,e:Src"},
    {522, "MatZer", "e:Dst"},
    {474, "MatCon", "e:Dst"},
    {490, "MatInv", "e:Dst,e:Src"},
    {517, "MatTrn", "e:Dst,e:Src"},
};
constexpr SubKind kMatOther = {0, "Mat???", "e:Dst,e:Src,e:Src,e:Src,e:Src,e:Src"};

constexpr SubKind kPrintKinds[] = {
    {16561, "PrintChan", "e:Chan"},  {44, "PrintComma", "e:Expr"},
    {59, "PrintSemi", "e:Expr"},     {16657, "PrintReset", ""},
    {519, "PrintUsing", "e:Using Str"},
};
constexpr SubKind kPrintOther = {0, "Print???", "e:Dst,e:Src,e:Src,e:Src,e:Src,e:Src"};

template <size_t N>
const SubKind& FindSubKind(const SubKind (&table)[N], const SubKind& other, int32_t sub_kind) {
  for (const SubKind& s : table) {
    if (s.sub_kind == sub_kind) return s;
  }
  return other;
}

const char* FindOperands(int32_t kind) {
  for (const Operands& s : kStatements) {
    if (s.kind == kind) return s.description;
  }
  return nullptr;
}

std::string_view Join(std::string& buffer, std::string_view name,
                      std::string_view description) {
  buffer.assign(name);
  if (!description.empty()) buffer.append(",").append(description);
  return buffer;
}

// Name and operand description of a statement kind into `buffer`.
std::string_view DecodeInto(std::string& buffer, int32_t kind, int32_t sub_kind) {
  const char* name = KeywordText(kind);
  if (name == nullptr) {
    buffer.assign("Unknown Stmt: ").append(Hex(static_cast<uint32_t>(kind)).view());
    return buffer.append(" {}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}");
  }
  const SubKind* decided = nullptr;
  if (kind == kKwExit) decided = &FindSubKind(kExitKinds, kExitOther, sub_kind);
  if (kind == kKwMat) decided = &FindSubKind(kMatKinds, kMatOther, sub_kind);
  if (kind == kKwPrint) decided = &FindSubKind(kPrintKinds, kPrintOther, sub_kind);
  if (decided != nullptr) return Join(buffer, decided->name, decided->description);

  const char* operands = FindOperands(kind);
  if (operands != nullptr) return Join(buffer, name, operands);
  buffer.assign(name).append(",UnknownStmt:").append(IntToText(kind).view()).append(" ");
  return buffer.append(Hex(static_cast<uint32_t>(kind)).view());
}

}  // namespace

std::string_view StmtDecodeText(int32_t kind, int32_t sub_kind) {
  // Listings repeat a few kinds over and over: recent answers are kept in
  // a small table indexed by the kind.
  struct Kept {
    bool used = false;
    int32_t kind = 0;
    int32_t sub_kind = 0;
    std::string text;
  };
  static Kept kept[64];
  Kept& k = kept[(static_cast<uint32_t>(kind) * 31u + static_cast<uint32_t>(sub_kind)) % 64u];
  if (!k.used || k.kind != kind || k.sub_kind != sub_kind) {
    k.used = false;  // until the text is complete
    DecodeInto(k.text, kind, sub_kind);
    k.kind = kind;
    k.sub_kind = sub_kind;
    k.used = true;
  }
  return k.text;
}

Temp StmtDecode(int32_t kind, int32_t sub_kind) {
  std::string_view text = StmtDecodeText(kind, sub_kind);
  return FixedToString(text.data(), static_cast<uint32_t>(text.size()));
}

}  // namespace velt
