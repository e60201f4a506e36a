// Operand, note and number texts for the rules, and the jump turn-arounds.
#include "text_functions.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace trimmo {

namespace {

// A new pool text holding `text`. REQUIRES: `text` is not pool text (the
// allocation may move pool texts).
Temp NewText(std::string_view text) {
  if (text.empty()) return Temp();
  Temp t = velt::NewTemp(static_cast<uint32_t>(text.size()));
  std::memcpy(t.cell()->raw_text(), text.data(), text.size());
  return t;
}

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\0'; }

// Appends `s` to `out` with runs of blanks, TABs and NULs made one blank;
// leading and trailing ones go.
void AppendSqueezed(RuleText& out, std::string_view s) {
  const std::size_t start = out.size();
  bool in_run = false;
  for (char c : s) {
    if (IsWhite(c)) {
      in_run = true;
      continue;
    }
    if (in_run && out.size() != start) out.push_back(' ');
    in_run = false;
    out.push_back(c);
  }
}

// A buffer kept between calls for texts that must leave the pool before
// a new pool text is made of them.
std::string& Scratch() {
  static std::string buffer;
  buffer.clear();
  return buffer;
}

std::string_view TrimmedBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

constexpr char kBar = '\xB3';

std::string_view WithoutBars(std::string_view s) {
  while (s.size() >= 2 && s[0] == kBar && s[1] == ' ') s.remove_prefix(2);
  while (s.size() >= 2 && s[s.size() - 2] == ' ' && s.back() == kBar) s.remove_suffix(2);
  if (s.size() == 1 && s[0] == kBar) return std::string_view();
  return s;
}

// Family rows, widest first; the si and di rows have no 8-bit register.
struct RegisterRow {
  std::string_view by_width[3];  // 32-bit, 16-bit, 8-bit
};
constexpr RegisterRow kRows[] = {
    {{"eax", "ax", "al"}}, {{"ebx", "bx", "bl"}}, {{"ecx", "cx", "cl"}},
    {{"edx", "dx", "dl"}}, {{"esi", "si", ""}},   {{"edi", "di", ""}},
};

// 0 for 32-bit, 1 for 16-bit, 2 for 8-bit; -1 for no width class.
int WidthClass(std::string_view reg) {
  for (const RegisterRow& row : kRows) {
    for (int w = 0; w < 3; ++w) {
      if (!row.by_width[w].empty() && row.by_width[w] == reg) return w;
    }
  }
  return -1;
}

const RegisterRow* RowOf(std::string_view reg) {
  for (const RegisterRow& row : kRows) {
    for (std::string_view name : row.by_width) {
      if (!name.empty() && name == reg) return &row;
    }
  }
  return nullptr;
}

// The decimal code with one leading blank, as in " 146".
std::string CodeText(unsigned char code) {
  char text[8];
  std::snprintf(text, sizeof text, " %u", static_cast<unsigned>(code));
  return text;
}

// Mnemonic and code of a conditional jump's counterpart.
struct JumpTurn {
  unsigned char from, to;
  std::string_view mnemonic;
};

constexpr JumpTurn kInverted[] = {
    {0x8D, 0x93, "Jne"}, {0x93, 0x8D, "Je"}, {0x99, 0x97, "Jnz"}, {0x97, 0x99, "Jz"},
    {0x90, 0x8F, "Jge"}, {0x8E, 0x91, "Jle"}, {0x91, 0x8E, "Jg"},  {0x8F, 0x90, "Jl"},
};
constexpr JumpTurn kEqualityForZero[] = {{0x99, 0x8D, "Je"}, {0x97, 0x93, "Jne"}};

template <std::size_t N>
void Turn(LineRecord& record, const JumpTurn (&table)[N], std::string_view who) {
  for (const JumpTurn& t : table) {
    if (t.from == record.code) {
      record.code = t.to;
      SetField(record.mnemonic, sizeof record.mnemonic, t.mnemonic);
      return;
    }
  }
  Halt("Unknown '" + CodeText(record.code) + "' in " + std::string(who));
}

}  // namespace

[[noreturn]] void Halt(StrRef message) {
  std::string text(message.view());
  velt::SetCurrentOutput(-1);
  // The message stands on a line of its own, also after " Optimizing: ...".
  if (velt::ChannelColumn(-1) != 0) velt::PrintNewLine();
  velt::PrintLine(text);
  velt::Stop();
}

bool HasPrefix(std::string_view operand) {
  return operand.size() >= 3 && operand[1] == ':' && operand[2] == ' ';
}

std::string_view FR$(std::string_view size, std::string_view family) {
  const RegisterRow* row = RowOf(family);
  int width = WidthClass(size);
  if (row == nullptr || width < 0 || row->by_width[width].empty()) {
    Halt("missing: '" + std::string(size) + "|" + std::string(family) + "' in FR$");
  }
  return row->by_width[width];
}

RuleText MemOperand(std::string_view s) {
  std::string_view text = s;
  std::string_view prefix;
  if (HasPrefix(text)) {
    prefix = text.substr(0, 3);
    text.remove_prefix(3);
  }
  // The rest without its brackets, blanks, TABs and NULs, bracketed anew.
  RuleText out(prefix);
  out.push_back('[');
  for (char c : text) {
    if (!IsWhite(c) && c != '[' && c != ']') out.push_back(c);
  }
  out.push_back(']');
  return out;
}

RuleText FO$(std::string_view s) {
  std::string_view text = s;
  std::string_view prefix;
  if (HasPrefix(text)) {
    prefix = text.substr(0, 3);
    text.remove_prefix(3);
    if (HasPrefix(text)) text.remove_prefix(3);  // the first prefix stands
  }
  RuleText out(prefix);
  AppendSqueezed(out, text);
  return out;
}

RuleText FOO$(std::string_view type, std::string_view s) {
  std::string_view source = s;
  bool bracketed = !source.empty() && source[0] == '[';
  RuleText t;
  if (bracketed) {
    t.Append(type);
    t.Append(": ");
  }
  t.Append(source);
  std::string_view text = t;
  std::string_view prefix;
  if (HasPrefix(text)) {
    prefix = text.substr(0, 3);
    text.remove_prefix(3);
  }
  if (HasPrefix(text)) {
    if (bracketed) Halt("Halt in FOO$");
    text.remove_prefix(3);
  }
  RuleText out(prefix);
  AppendSqueezed(out, text);
  return out;
}

Temp TrimBars(StrRef s) {
  std::string& text = Scratch();
  text.assign(WithoutBars(s.view()));
  return NewText(text);
}

std::string_view JoinNotesText(std::span<const std::string_view> notes) {
  // Built in a buffer that is kept between calls: notes are joined each
  // time a rule fires.
  static std::string joined;
  std::size_t total = notes.size();
  for (std::string_view n : notes) total += n.size();
  if (joined.size() < total) joined.resize(total);
  char* const out = joined.data();
  std::size_t at = 0;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (i != 0) out[at++] = ' ';
    if (!notes[i].empty()) std::memcpy(out + at, notes[i].data(), notes[i].size());
    at += notes[i].size();
  }
  return WithoutBars(TrimmedBlanks(std::string_view(out, at)));
}

std::string_view JoinFieldNotes(std::span<const std::string_view> notes) {
  // Blanks around one note are trimmed off again, so a join of one note
  // that is not empty and empty ones is that note.
  const std::string_view* only = nullptr;
  for (const std::string_view& n : notes) {
    if (n.empty()) continue;
    if (only != nullptr) return JoinNotesText(notes);
    only = &n;
  }
  return only == nullptr ? std::string_view() : WithoutBars(TrimmedBlanks(*only));
}

Temp JoinNoteSpan(std::span<const std::string_view> notes) {
  return NewText(JoinNotesText(notes));
}

static Temp JoinViews(std::initializer_list<std::string_view> notes) {
  return JoinNoteSpan(std::span<const std::string_view>(notes.begin(), notes.size()));
}

// The views of StrRef arguments stay valid here: nothing is allocated in
// the pool until JoinViews has copied them.
Temp JoinNotes(StrRef a, StrRef b) { return JoinViews({a.view(), b.view()}); }
Temp JoinNotes(StrRef a, StrRef b, StrRef c) {
  return JoinViews({a.view(), b.view(), c.view()});
}
Temp JoinNotes(StrRef a, StrRef b, StrRef c, StrRef d) {
  return JoinViews({a.view(), b.view(), c.view(), d.view()});
}
Temp JoinNotes(StrRef a, StrRef b, StrRef c, StrRef d, StrRef e) {
  return JoinViews({a.view(), b.view(), c.view(), d.view(), e.view()});
}
Temp JoinNotes(StrRef a, StrRef b, StrRef c, StrRef d, StrRef e, StrRef f) {
  return JoinViews({a.view(), b.view(), c.view(), d.view(), e.view(), f.view()});
}

Temp JoinNoteList(std::initializer_list<std::string_view> notes) { return JoinViews(notes); }

static bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
static bool IsOctDigit(char c) { return c >= '0' && c <= '7'; }

template <typename Pred>
static bool AllOf(std::string_view s, Pred digit) {
  for (char c : s) {
    if (!digit(c)) return false;
  }
  return true;
}

bool IsSuffixedNumber(std::string_view s) {
  const char last = s.back();
  std::string_view body = s.substr(0, s.size() - 1);
  if (last == 'H' || last == 'h') return AllOf(body, IsHexDigit);
  if (last == 'O' || last == 'o') return AllOf(body, IsOctDigit);
  return false;
}

static int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The digits are read up to the first that does not belong to the base; the
// value wraps modulo 2^32.
static uint32_t DigitsValue(std::string_view digits, int base) {
  uint32_t v = 0;
  for (char c : digits) {
    int d = DigitValue(c);
    if (d < 0 || d >= base) break;
    v = v * static_cast<uint32_t>(base) + static_cast<uint32_t>(d);
  }
  return v;
}

int32_t NumberValue(std::string_view s) {
  if (s.empty()) return 0;
  char last = s.back();
  std::string_view body = s.substr(0, s.size() - 1);
  uint32_t v;
  if (last == 'H' || last == 'h') {
    v = DigitsValue(body, 16);
  } else if (last == 'O' || last == 'o') {
    v = DigitsValue(body, 8);
  } else {
    bool negative = s[0] == '-';
    if (s[0] == '-' || s[0] == '+') s.remove_prefix(1);
    v = DigitsValue(s, 10);
    if (negative) v = 0u - v;
  }
  return static_cast<int32_t>(v);
}

void InvertJmp(LineRecord& record) { Turn(record, kInverted, "InvertJmp"); }
void JmpChange(LineRecord& record) { Turn(record, kEqualityForZero, "JmpChange"); }

}  // namespace trimmo
