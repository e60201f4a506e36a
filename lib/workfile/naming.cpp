// The naming tables: short display texts for the codes of blocks, scopes,
// memory allocation, calling conventions, passing modes, declaration
// kinds, usage, types and result classes.
#include <iterator>

#include "workfile.h"

namespace velt {
namespace {

// Turns numeric codes into short display texts by exact match in constant tables. Lookup and
// FindType scan a table and give null when no entry matches; the public functions then choose the
// fallback, either a fixed text or the code in hex, so an unknown code still yields a text.
// Allocation, calling convention and passing mode codes are split by bit masks first. The only
// state is the constant tables, so calls may come in any order.
struct Name {
  int32_t value;
  const char* text;
};

template <size_t N>
const char* Lookup(const Name (&table)[N], int32_t value) {
  for (const Name& n : table) {
    if (n.value == value) return n.text;
  }
  return nullptr;
}

Temp Text(const char* text) { return Concat(text, ""); }

constexpr Name kBlockTypes[] = {{1, "Module"}, {2, "Function"}, {3, "Sub"}};

constexpr Name kScopes[] = {{0, "***"}, {1, "gbl"}, {2, "mod"},
                            {4, "loc"}, {8, "shr"}, {16, "sta"}};

// AlcName matches these against the low byte alone; the higher bits become letter suffixes.
constexpr Name kAllocations[] = {{0, "--"}, {1, "DG"}, {2, "CO"},
                                 {4, "NC"}, {8, "ST"}, {16, "PM"}};

// Compared after masking with 0x7F00, so an entry with a bit outside that mask could never match.
constexpr Name kCallConventions[] = {{0x4000, "Backwards"}, {0x0100, "Basic"},
                                     {0x4200, "Cdecl"},     {0x4400, "StdCall"},
                                     {0x4800, "SysCall"},   {0x1000, "GokCall"}};

// Indexed directly by three bits, so all eight slots must exist; each text is five characters
// wide.
constexpr const char* kPassingKinds[8] = {"ByVal", "ByRef", "BySeg", "Array",
                                          "ByTyp", "TypAr", " ??? ", " ??? "};

constexpr Name kDeclarationKinds[] = {
    {18590, "lbl"}, {18592, "dlb"}, {16573, "com"}, {18771, "cmn"}, {18772, "cms"},
    {18773, "cns"}, {16574, "con"}, {16578, "dec"}, {16593, "dim"}, {18775, "dms"},
    {16620, "let"}, {16655, "rdm"}, {18767, "rds"}, {16673, "shr"}, {16679, "sta"},
    {16689, "typ"}, {16682, "sub"}, {16610, "fun"}, {16671, "sel"}, {16609, "for"},
    {16697, "whi"}, {16594, "do "}, {46, "..."},    {12345, "*S*"}, {23456, "vtq"},
};

constexpr Name kUses[] = {
    {0, "oth"},      {0x3001, "var"}, {0x1101, "vaT"}, {0x3201, "ary"}, {0x1301, "arT"},
    {0x1002, "tyv"}, {0x1102, "tyT"}, {0x1202, "tar"}, {0x1302, "taT"}, {0x1004, "cvr"},
    {0x1005, "pvr"}, {0x1008, "avr"}, {0x300A, "con"}, {0x100B, "fun"}, {0x200C, "frv"},
    {0x100D, "sub"}, {0x100E, "lbl"}, {0x100F, "tyn"}, {0x1010, "cmn"}, {0x1011, "mdn"},
    {0x1012, "dlb"}, {0x3013, "mac"},
};

struct TypeNames {
  int32_t code;
  const char* letter;
  const char* name;
};

// Some codes are unions of others: 15 is 1+2+4+8, 48 is 16+32, 63 is 15+48 and 192 is 64+128.
// Matching is still exact, so 3 finds nothing.
constexpr TypeNames kTypes[] = {
    {0, "\xF9", "INV"}, {1, "B", "byt"},    {2, "I", "int"},    {4, "L", "lng"},
    {8, "C", "cur"},    {15, "-", "SLR"},   {16, "S", "sng"},   {32, "D", "dbl"},
    {48, "-", "FLT"},   {63, "-", "NUM"},   {64, "E", "fls"},   {128, "$", "vls"},
    {192, "-", "STR"},  {256, "T", "typ"},  {512, "A", "(a)"},  {1024, "P", "ptr"},
    {2048, "?", "(-)"},
};

constexpr Name kClasses[] = {{1, "NUL"}, {2, "CON"}, {3, "VAR"}, {4, "EXP"}};

const TypeNames* FindType(int32_t code) {
  for (const TypeNames& t : kTypes) {
    if (t.code == code) return &t;
  }
  return nullptr;
}

}  // namespace

Temp BlockTypeName(int32_t v) {
  const char* text = Lookup(kBlockTypes, v);
  return Text(text ? text : "Invalid Block Type ?");
}

Temp ScopeName(int32_t v) {
  const char* text = Lookup(kScopes, v);
  if (text) return Text(text);
  return Concat("?", Hex2(static_cast<uint32_t>(v)));
}

Temp AlcName(int32_t v) {
  int32_t low = v & 0xFF;
  const char* base = Lookup(kAllocations, low);
  Str text = base ? Text(base) : Concat("?", Hex2(static_cast<uint32_t>(low)));
  // Room for the worst case: one of d or s, then u, a and the dash.
  char letters[4];
  int n = 0;
  if (v & 0x100) {
    letters[n++] = 'd';
  } else if (v != 0) {
    letters[n++] = 's';
  }
  if (v & 0x400) letters[n++] = 'u';
  if (v & 0x800) letters[n++] = 'a';
  if (v & 0x200) letters[n++] = '-';
  // Pads or cuts to five columns: 0x501 gives "DGdu" and a blank, while 0xF01 builds "DGdua-" and
  // loses the dash.
  return Left(Concat(text, std::string_view(letters, static_cast<size_t>(n)), "      "), 5);
}

Temp CallConvName(int32_t v) {
  // Drops the other flag bits: 0x4201 becomes 0x4200, "Cdecl".
  int32_t masked = v & 0x7F00;
  const char* text = Lookup(kCallConventions, masked);
  if (text) return Text(text);
  return Concat(Hex4(static_cast<uint32_t>(masked)), " Huh!");
}

Temp PasName(int32_t v) {
  // The mask keeps the index in 0..7 even for a negative v. Bit 3 adds the suffix, so 9 gives
  // "ByRef CON"; the four blanks otherwise keep the width at nine.
  return Concat(kPassingKinds[v & 7], (v & 8) ? " CON" : "    ");
}

Temp DeclKindName(int32_t v) {
  const char* text = Lookup(kDeclarationKinds, v);
  if (text) return Text(text);
  return Concat("x", Hex2(static_cast<uint32_t>(v)));
}

Temp UseName(int32_t v) {
  const char* text = Lookup(kUses, v);
  return Text(text ? text : "???");
}

Temp TypeLetter(int32_t v) {
  const TypeNames* t = FindType(v);
  // The fallback equals the letter of codes such as 15 and 48, so "-" alone doesn't mark an
  // unknown code.
  return Text(t ? t->letter : "-");
}

// Returns a literal that outlives the call, and makes no Temp.
const char* TypeNameText(int32_t v) {
  const TypeNames* t = FindType(v);
  return t ? t->name : "???";
}

const char* ClassNameText(int32_t v) {
  const char* text = Lookup(kClasses, v);
  return text ? text : "???";
}

Temp TypeName(int32_t v) { return Text(TypeNameText(v)); }

Temp ClassName(int32_t v) { return Text(ClassNameText(v)); }

}  // namespace velt
