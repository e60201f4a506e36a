/*
 * Builds instruction groups as listing text, either from scratch (RandomGroup) or by altering the
 * lines of a given group (MutatedGroup). Both seed one Rng from seed and index and take their
 * choices from it in a fixed order, so an added, dropped or moved draw changes what comes after
 * it. A Group keeps the generator, the lines so far, three family slots and the width of the
 * current value; Producer sets that width and Consumer reads it, which is why a producer opens its
 * piece. MakeLine lays out the columns that MutatedGroup later cuts apart, so the two must change
 * together.
 */
#include "listing_generator.h"

#include <cctype>
#include <string_view>

namespace trimmo::model {

namespace {

// A linear congruential generator; the unsigned arithmetic wraps modulo 2^64 by design.
struct Rng {
  uint64_t s;
  uint64_t Next() {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    // The low bits of a generator with a power-of-two modulus repeat after short periods, so only
    // the upper 43 bits are handed out.
    return s >> 21;
  }
  // Gives 0 to n - 1. n must be positive, since n = 0 would divide by zero.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  bool OneIn(int n) { return Below(n) == 0; }
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) { return items[Below(static_cast<int>(N))]; }
};

// Columns hold the 4-, 2- and 1-byte names. The null entries mean that a family has no byte name
// here, and users of the table must test for them.
const char* const kFamilies[6][3] = {{"eax", "ax", "al"}, {"ebx", "bx", "bl"},
                                     {"ecx", "cx", "cl"}, {"edx", "dx", "dl"},
                                     {"esi", "si", nullptr}, {"edi", "di", nullptr}};

// "[" + inner + suffix + "]", built by appending (which also keeps GCC's
// overlap warning about operator+ on a literal quiet).
std::string Bracket(const std::string& inner, const char* suffix = "") {
  std::string s("[");
  s.append(inner).append(suffix).append("]");
  return s;
}

// The group under construction. Its methods append to lines and share g, so the order in which
// they are called decides the text.
struct Group {
  Rng g{0};
  std::vector<std::string> lines;
  int families[3] = {0, 1, 2};
  int width = 4;  // of the group's current value

  // `which` is a slot (0 to 2) of families, not a family number. A byte request on esi or edi
  // falls back to the 2-byte name: with families[0] = 4, Reg(0, 1) gives "si". Callers that need
  // the true width ask RegWidth afterwards.
  std::string Reg(int which, int w) {
    int f = families[which];
    if (w == 1 && kFamilies[f][2] == nullptr) w = 2;
    return kFamilies[f][w == 4 ? 0 : w == 2 ? 1 : 2];
  }
  std::string AnyReg(int w) { return Reg(g.Below(3), w); }
  // Works on names from kFamilies only: three letters mean 4 bytes, a second letter 'l' means 1,
  // the rest 2. So "eax" gives 4, "bl" gives 1 and "si" gives 2.
  int RegWidth(const std::string& r) { return r.size() == 3 ? 4 : r[1] == 'l' ? 1 : 2; }
  std::string Type(int w) {
    if (w == 4) return g.OneIn(6) ? "P" : "L";
    return w == 2 ? "I" : "B";
  }
  // Draws 4 and 5 both reach the default, so a third of the cells are named ones. Registers inside
  // brackets are taken at width 4 whatever w is, because a 16-bit register in an address is
  // refused by the decoder.
  std::string Cell(int w) {
    static const char* const kNames[] = {"m", "n", "k", "lim"};
    std::string base;
    switch (g.Below(6)) {
      case 0: base = Bracket(Reg(g.Below(3), 4)); break;
      case 1: base = Bracket(Reg(g.Below(3), 4), "+4"); break;
      case 2: base = g.OneIn(2) ? "[ebp-8]" : "[ebp-4]"; break;
      case 3: base = "[esp+4]"; break;
      default: base = Bracket(g.Pick(kNames));
    }
    if (g.OneIn(3)) base = std::string(w == 4 ? "L" : w == 2 ? "I" : "B") + ": " + base;
    return base;
  }
  std::string Literal(int w) {
    static const char* const kLits[] = {"0", "1", "-1", "2", "5", "127", "128", "255",
                                        "-128", "0FFH", "32767", "-8", "4", "17o", "300", "65535"};
    const char* v = g.Pick(kLits);
    std::string_view text(v);
    // These three do not fit in a byte. 255, 0FFH and -128 do, and stay.
    if (w == 1 && (text == "300" || text == "32767" || text == "65535")) v = "5";
    return std::string(v);
  }
  std::string Source(int w) {
    switch (g.Below(3)) {
      case 0: return AnyReg(w);
      case 1: return Literal(w);
      default: return Cell(w);
    }
  }
  // Appends one line whose note is its one-based position, so the third line carries "n3".
  void Add(unsigned char code, const std::string& m, const std::string& type,
           const std::string& reg, const std::string& operand) {
    std::string note(1, 'n');
    note.append(std::to_string(lines.size() + 1));
    lines.push_back(MakeLine(code, m, type, reg, operand, note));
  }

  // A line that sets the group's register.
  void Producer() {
    // Three in four values are 4 bytes wide; the others split evenly between 2 and 1.
    int w = g.OneIn(4) ? (g.OneIn(2) ? 2 : 1) : 4;
    width = w;
    std::string r = Reg(0, w);
    // Reg may have widened a byte request, so the width is read back from the name before the type
    // and operand are chosen to match it.
    w = RegWidth(r);
    width = w;
    switch (g.Below(9)) {
      // One draw per statement: the order of a call's arguments is the
      // compiler's, and a seed must give the same group everywhere.
      case 0: case 1: {
        std::string t = Type(w);
        Add(0x9F, "LIT", t, r, Literal(w));
        break;
      }
      case 2: case 3: {
        std::string t = Type(w);
        Add(0x9D, "LOD", t, r, Cell(w));
        break;
      }
      case 4: Add(0x9E, "LDI", Type(w), r, Bracket(Reg(1, 4))); break;
      case 5: Add(0xA0, "MOV", Type(w), r, Reg(1, w)); break;
      case 6: {
        std::string from = Reg(1, g.OneIn(2) ? 2 : 1);
        Add(0xA1, g.OneIn(2) ? "MSX" : "MOVSX", "L", Reg(0, 4), from);
        // The extension fills the whole register, so consumers must see 4 and not the width drawn
        // above.
        width = 4;
        break;
      }
      case 7:
        if (g.OneIn(2)) Add(0x9A, "LA", "L", Reg(0, 4), g.OneIn(2) ? "m" : "k");
        else Add(0x9C, "LEA", "L", Reg(0, 4), g.OneIn(2) ? "[m]" : "[ebp-8]");
        width = 4;
        break;
      default: {
        static const char* const kRoutines[] = {"jf$Str$@4", "j$Sum@8", "jf$Len@4", "j$Get",
                                                "j$AryEleAddr@8"};
        if (g.OneIn(2)) Add(0xA9, "PSH", "L", Reg(1, 4), "\xFA");
        Add(0xAD, "CALL", "L", "", g.Pick(kRoutines));
        // The result arrives in eax and is copied to slot 0, where the consumers look for it. If
        // slot 0 is the eax family this is a move onto itself.
        Add(0xA0, "MOV", "L", Reg(0, 4), "eax");
        width = 4;
      }
    }
  }

  // A line that uses (and maybe changes) the group's register.
  void Consumer() {
    int w = width;
    // One line in five ignores the width of the value, so that a register set as "al" may be used
    // as "eax" or "ax".
    if (g.OneIn(5)) w = g.OneIn(2) ? 4 : 2;
    // Mostly the register just set; the random slot in the remaining quarter can still name the
    // same family.
    std::string r = Reg(g.OneIn(4) ? g.Below(3) : 0, w);
    w = RegWidth(r);
    std::string t = Type(w);
    switch (g.Below(17)) {
      case 0: Add(0x87, "CMP", t, r, g.OneIn(3) ? r : Source(w)); break;
      case 1: Add(0xC7, "TEST", t, r, r); break;
      case 2: Add(0xA6, "OR", t, r, r); break;
      case 3: Add(0x81, "ADD", t, r, Source(w)); break;
      case 4: Add(0xC6, "SUB", t, r, g.OneIn(3) ? r : Source(w)); break;
      case 5: Add(0xC4, "STO", t, r, Cell(w)); break;
      case 6: Add(0xC5, "STX", t, r, Bracket(Reg(g.Below(3), 4))); break;
      case 7: Add(0xA9, "PSH", "L", Reg(g.Below(3), 4), "\xFA"); break;
      case 8: Add(0xA0, "MOV", t, Reg(g.Below(3), w), r); break;
      case 9: Add(0xA5, "NOT", t, r, ""); break;
      case 10: Add(0x82, "AND", t, r, Source(w)); break;
      case 11: Add(0xC9, "XOR", t, r, g.OneIn(2) ? r : Source(w)); break;
      case 12: Add(0xA2, "IMUL", "L", Reg(g.Below(3), 4), "4"); break;
      case 13: {
        std::string to = Reg(g.Below(3), w);
        Add(0x9D, "LOD", t, to, Cell(w));
        break;
      }
      case 14: Add(0x80, "ADC", t, r, Source(w)); break;
      case 15: {
        // Parallel to kNames below: entry k of one belongs to entry k of the other.
        static const unsigned char kJumps[] = {0x8D, 0x93, 0x8E, 0x8F, 0x90, 0x91, 0x97, 0x99};
        static const char* const kNames[] = {"Je", "Jne", "Jg", "Jge", "Jl", "Jle", "Jnz", "Jz"};
        int k = g.Below(8);
        Add(kJumps[k], kNames[k], "\xFA", "\xFA", "L1");
        if (g.OneIn(2)) Add(0x92, "JMP", "", "", "L2");
        // Without this label the jump to L1 leaves the group; with it the jump skips at most the
        // JMP.
        if (g.OneIn(2)) Add(0x9B, "Label", "\xFA", "\xFA", "L1");
        break;
      }
      default: {
        // Drawn in its own statement because the call below draws once more, and the order of
        // arguments is not fixed.
        std::string to = Reg(g.Below(3), 4);
        Add(0xA1, "MSX", "L", to, Reg(0, g.OneIn(2) ? 2 : 1));
        break;
      }
    }
  }

  // Emits one of three call sequences around string routines. None of them sets width, so a
  // consumer must not rely on it afterwards.
  void StringCalls() {
    switch (g.Below(3)) {
      case 0: {
        const char* a = g.OneIn(2) ? "jf$LTrim$_$_$@4" : "jf$RTrim$_$_$@4";
        // Index 3 is the letter after "jf$", so the second call trims the side that the first one
        // left.
        const char* b = a[3] == 'L' ? "jf$RTrim$_$_$@4" : "jf$LTrim$_$_$@4";
        Add(0xAD, "CALL", "$", "", a);
        Add(0xA0, "MOV", "L", Reg(0, 4), "eax");
        Add(0xA9, "PSH", "L", Reg(0, 4), "\xFA");
        Add(0xAD, "CALL", "$", "", b);
        break;
      }
      case 1: {
        Add(0xAD, "CALL", "$", "", "jf$Str$@4");
        Add(0xA9, "PSH", "L", "eax", "\xFA");
        Add(0x9C, "LEA", "L", "ecx", "[tmp$]");
        Add(0xA9, "PSH", "L", "ecx", "\xFA");
        Add(0xAD, "CALL", "\xFA", "", "S$ReturnString");
        Add(0xA0, "MOV", "L", "ebx", "eax");
        Add(0xA9, "PSH", "L", "ebx", "\xFA");
        Add(0x9C, "LEA", "L", "edx", "[b$]");
        Add(0xA9, "PSH", "L", "edx", "\xFA");
        Add(0xAD, "CALL", "$", "", g.OneIn(2) ? "j$StringConcat@8" : "j$StringAssign@8");
        break;
      }
      default: {
        Add(0xAD, "CALL", "$", "", "j$StringConcat@8");
        Add(0xA0, "MOV", "L", Reg(0, 4), "eax");
        Add(0xA9, "PSH", "L", Reg(0, 4), "\xFA");
        if (g.OneIn(2)) Add(0x9C, "LEA", "L", Reg(1, 4), "[a$]");
        else Add(0x9A, "LA", "L", Reg(1, 4), "a$");
        Add(0xA9, "PSH", "L", Reg(1, 4), "\xFA");
        Add(0xAD, "CALL", "$", "", g.OneIn(2) ? "j$StringAssign@8" : "j$StringConcat@8");
      }
    }
  }

  // The type letter and the register column come from the same draw, D with fpd and S with fps,
  // because the decoder refuses a pair that disagrees.
  void Floating() {
    bool dbl = g.OneIn(2);
    Add(0xD7, "fld", dbl ? "D" : "S", dbl ? "fpd" : "fps",
        g.OneIn(2) ? "[ebp-8]" : "[esp+8]");
    // Makes room for the 8 bytes that the fstp then writes at [esp]; without it the store lands on
    // what already lies there.
    if (g.OneIn(2)) Add(0x81, "ADD", "L", "esp", "-8");
    Add(0xDE, "fstp", "D", "fpd", "[esp]");
  }
};

}  // namespace

// The code byte lands in column 2, the mnemonic in 11 to 18, the type in 20, the register in 22 to
// 24 and the operand from 26 on. A tab and the note follow, even when the note is empty.
std::string MakeLine(unsigned char code, const std::string& mnemonic, const std::string& type,
                     const std::string& reg, const std::string& operand,
                     const std::string& note) {
  std::string m = mnemonic, r = reg;
  // resize cuts as well as pads, so a longer mnemonic or register loses its tail instead of
  // shifting the later columns.
  m.resize(8, ' ');
  r.resize(3, ' ');
  std::string t = type.empty() ? " " : type;
  std::string head = "+ " + std::string(1, static_cast<char>(code)) + "0100012 " + m + " " + t +
                     " " + r + " " + operand;
  while (!head.empty() && head.back() == ' ') head.pop_back();
  return head + "\t" + note;
}

namespace {

// Sets width to the column of kFamilies (0, 1, 2 for 4, 2, 1 bytes), not to a byte count. On -1,
// as for "esp" or "ah", width is left unset.
int FamilyOf(const std::string& reg, int& width) {
  for (int f = 0; f < 6; ++f) {
    for (int w = 0; w < 3; ++w) {
      if (kFamilies[f][w] != nullptr && reg == kFamilies[f][w]) {
        width = w;
        return f;
      }
    }
  }
  return -1;
}

bool IsWordChar(char c) {
  // The cast matters because isalnum is undefined for negative values, which a char above 0x7F may
  // have.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '$' || c == '_' || c == '@';
}

// A line that ends before the column gives an empty field, and substr clamps the width, so npos
// means the rest of the line.
std::string Column(const std::string& line, std::size_t from, std::size_t width) {
  if (from >= line.size()) return "";
  std::string s = line.substr(from, width);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

}  // namespace

// Splits each line at MakeLine's columns, renames registers, may change cells and literals, and
// joins it again. The number of lines and their notes stay.
std::vector<std::string> MutatedGroup(const std::vector<std::string>& model, uint64_t seed,
                                      uint64_t index) {
  Rng g{seed * 0xD1B54A32D192ED03ull + index * 104729u + 3};
  // Families renamed onto a few, so that registers the model keeps apart
  // coincide; sometimes one line at a time.
  int target[6];
  int pool[3] = {g.Below(6), g.Below(6), g.Below(6)};
  // Several families can share a target. With pool {0, 0, 4}, every renamed register becomes one
  // of the eax or esi family.
  for (int& t : target) t = pool[g.Below(3)];
  const bool per_line = g.OneIn(3);
  static const char* const kEdgeLiterals[] = {"0", "1", "-1", "127", "128", "255", "-128",
                                              "32767", "8000H", "0FFFFH", "7FFFFFFFH"};
  std::vector<std::string> out;
  for (const std::string& line : model) {
    std::size_t tab = line.find('\t');
    std::string head = tab == std::string::npos ? line : line.substr(0, tab);
    std::string note = tab == std::string::npos ? "" : line.substr(tab + 1);
    // Column 2 holds the code, so a shorter head cannot be split and is copied as it stands.
    if (head.size() < 3) {
      out.push_back(line);
      continue;
    }
    unsigned char code = static_cast<unsigned char>(head[2]);
    std::string mnemonic = Column(head, 11, 8), type = Column(head, 20, 1);
    std::string reg = Column(head, 22, 3), operand = Column(head, 26, std::string::npos);
    if (per_line && g.OneIn(2)) {
      for (int& t : target) t = pool[g.Below(3)];
    }
    // Keeps the width and changes the family. One register in five is left alone, and so is one
    // whose target has no name of that width, such as "al" going to esi. target is captured by
    // reference, so a redraw for this line takes effect.
    auto rename = [&](const std::string& r) {
      int w;
      int f = FamilyOf(r, w);
      if (f < 0 || g.OneIn(5)) return r;
      const char* to = kFamilies[target[f]][w];
      return std::string(to != nullptr ? to : r.c_str());
    };
    reg = rename(reg);
    std::string changed;
    for (std::size_t i = 0; i < operand.size();) {
      if (!IsWordChar(operand[i])) {
        changed += operand[i++];
        continue;
      }
      std::size_t j = i;
      while (j < operand.size() && IsWordChar(operand[j])) ++j;
      std::string word = operand.substr(i, j - i);
      // True only when the word fills the brackets: "[m]" qualifies, "[ebp-8]" does not.
      bool bracketed = i > 0 && operand[i - 1] == '[' && j < operand.size() && operand[j] == ']';
      int w;
      if (FamilyOf(word, w) >= 0) {
        word = rename(word);
      } else if (bracketed && g.OneIn(4)) {
        word = kFamilies[pool[g.Below(3)]][0];
        // The closing bracket is still to be copied, so the offset ends up inside it: "[m]"
        // becomes "[esi+4]".
        if (g.OneIn(2)) word += "+4";
      } else if (code == 0x9F && g.OneIn(3) && !word.empty() &&
                 std::isdigit(static_cast<unsigned char>(word[0]))) {
        word = g.Pick(kEdgeLiterals);
      }
      changed += word;
      i = j;
    }
    out.push_back(MakeLine(code, mnemonic, type, reg, changed, note));
  }
  return out;
}

std::vector<std::string> RandomGroup(uint64_t seed, uint64_t index) {
  Group grp;
  grp.g = Rng{seed * 0x9E3779B97F4A7C15ull + index * 7919u + 1};
  // A reference, not a copy: a copy would make the Group methods repeat the numbers drawn here.
  Rng& g = grp.g;
  // Two or three families, often the same ones again.
  int a = g.Below(6), b = g.Below(6), c = g.OneIn(2) ? a : g.Below(6);
  grp.families[0] = a;
  // Slot 1 repeats slot 0 at least one time in four and slot 2 at least every second time, so
  // differently drawn operands often share a register.
  grp.families[1] = g.OneIn(4) ? a : b;
  grp.families[2] = c;
  int pieces = 1 + g.Below(3);
  for (int p = 0; p < pieces; ++p) {
    // Ten of the twelve outcomes give a producer followed by one to four consumers.
    int kind = g.Below(12);
    if (kind == 0) {
      grp.StringCalls();
    } else if (kind == 1) {
      grp.Floating();
    } else {
      grp.Producer();
      int uses = 1 + g.Below(4);
      for (int u = 0; u < uses; ++u) grp.Consumer();
    }
  }
  if (grp.lines.size() < 2) grp.Consumer();
  return grp.lines;
}

}  // namespace trimmo::model
