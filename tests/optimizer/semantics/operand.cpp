/*
 * Turns operand text into an Operand and computes addresses from the result. ParseOperand tells
 * the forms apart and hands memory forms to ParseAddress, which flattens the brackets into one
 * signed sum and reads each term through ParseTerm. EvaluateAddress later adds those terms up
 * against the registers and symbols of a MachineState. A false return can leave the Operand partly
 * filled, so its contents count only after true.
 */
#include "operand.h"

#include <cctype>

namespace trimmo::model {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The cast is needed because isalnum is undefined for negative values, which a plain char above
// 0x7F may hold.
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '$' || c == '_' || c == '@' ||
         c == '.' || c == '?';
}

// Tries register*scale, register, number and symbol in turn, so a name is what remains when the
// others fail. The text carries no sign of its own, since ParseAddress splits at every sign and
// passes it in `sign`.
bool ParseTerm(std::string_view t, int sign, AddressTerm& term, std::string& why) {
  term.sign = sign;
  if (t.empty()) {
    why = "empty address term";
    return false;
  }
  std::size_t star = t.find('*');
  if (star != std::string_view::npos) {
    std::string_view a = t.substr(0, star), b = t.substr(star + 1);
    RegRef r = ParseRegister(a);
    int64_t k;
    // The register may stand on either side of the star: "4*esi" fails on "4" first, then the
    // halves swap and esi gets scale 4.
    if (!r.valid()) std::swap(a, b), r = ParseRegister(a);
    if (!r.valid() || !ParseNumber(b, k)) {
      why = "address term " + std::string(t);
      return false;
    }
    if (r.width != 4) {
      why = "8/16-bit register in an address";
      return false;
    }
    term.reg = r.index;
    term.scale = k;
    return true;
  }
  RegRef r = ParseRegister(t);
  if (r.valid()) {
    if (r.width != 4) {
      why = "8/16-bit register in an address";
      return false;
    }
    term.reg = r.index;
    return true;
  }
  if (ParseNumber(t, term.constant)) return true;
  for (char c : t) {
    if (!IsNameChar(c)) {
      why = "address term " + std::string(t);
      return false;
    }
  }
  term.symbol = std::string(t);
  return true;
}

bool ParseAddress(std::string_view text, Operand& out, std::string& why) {
  std::string flat;
  int depth = 0;
  for (char c : text) {
    if (c == '[') {
      if (++depth > 1) {
        why = "nested bracket";
        return false;
      }
      // A bracket opening right after other text means addition, so "x[ebx]" flattens to "x+ebx".
      // After a sign nothing is inserted, and the minus of "x-[4]" survives.
      if (!flat.empty() && flat.back() != '+' && flat.back() != '-') flat += '+';
      continue;
    }
    if (c == ']') {
      if (--depth < 0) {
        why = "unbalanced bracket";
        return false;
      }
      continue;
    }
    if (c == ' ') continue;
    flat += c;
  }
  if (depth != 0) {
    why = "unbalanced bracket";
    return false;
  }
  // "]+4" leaves a '+' that follows a '+' inserted before a bracket; terms
  // are split at every sign.
  int sign = 1;
  std::string term;
  auto flush = [&]() -> bool {
    // An empty term is no error here: a leading sign flushes nothing, and of two signs in a row
    // the later one wins. "-4[ebp]" gives 4 with sign -1, then ebp with sign 1.
    if (term.empty()) return true;
    AddressTerm t;
    if (!ParseTerm(term, sign, t, why)) return false;
    out.terms.push_back(t);
    term.clear();
    return true;
  };
  for (std::size_t i = 0; i < flat.size(); ++i) {
    char c = flat[i];
    if (c == '+' || c == '-') {
      if (!flush()) return false;
      sign = c == '-' ? -1 : 1;
      continue;
    }
    term += c;
  }
  if (!flush()) return false;
  if (out.terms.empty()) {
    why = "empty address";
    return false;
  }
  return true;
}

}  // namespace

int LetterWidth(char letter) {
  switch (letter) {
    case 'B': return 1;
    case 'I': return 2;
    case 'L': case 'P': case 'l': return 4;
    default: return 0;
  }
}

// The last letter picks the base, so "17o" is 1*8+7 = 15. `value` is written only once all digits
// have been accepted.
bool ParseNumber(std::string_view s, int64_t& value) {
  if (s.empty()) return false;
  char last = s.back();
  auto digits = [&](std::string_view d, int base) -> bool {
    uint64_t v = 0;
    for (char c : d) {
      int x;
      if (c >= '0' && c <= '9') x = c - '0';
      else if (c >= 'a' && c <= 'f') x = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') x = c - 'A' + 10;
      else return false;
      if (x >= base) return false;
      v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(x);
      // Checked after each digit, this keeps v below 2^36, so the next multiplication by at most
      // 16 cannot overflow 64 bits.
      if (v > 0xFFFFFFFFFull) return false;  // far beyond any width
    }
    value = static_cast<int64_t>(v);
    return true;
  };
  if (last == 'H' || last == 'h') return digits(s.substr(0, s.size() - 1), 16);
  if (last == 'O' || last == 'o') return digits(s.substr(0, s.size() - 1), 8);
  int sign = 1;
  if (s.front() == '-' || s.front() == '+') {
    sign = s.front() == '-' ? -1 : 1;
    s.remove_prefix(1);
  }
  if (s.empty() || !digits(s, 10)) return false;
  value *= sign;
  return true;
}

void SplitOperands(std::string_view text, std::string_view& first, std::string_view& second) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '[') ++depth;
    if (text[i] == ']') --depth;
    if (text[i] == ',' && depth == 0) {
      first = Trim(text.substr(0, i));
      second = Trim(text.substr(i + 1));
      return;
    }
  }
  first = Trim(text);
  second = {};
}

bool ParseOperand(std::string_view text, Operand& out, std::string& why) {
  out = Operand();
  text = Trim(text);
  // Empty text is a valid operand of kind kNone, which is what an empty `second` from
  // SplitOperands becomes.
  if (text.empty()) return true;
  if (text == "\xFA") {
    out.kind = Operand::kStackTop;
    return true;
  }
  if (text.size() >= 3 && text[1] == ':' && text[2] == ' ') {
    char letter = text[0];
    std::string_view rest = Trim(text.substr(3));
    if (letter == 'O') {
      out.kind = Operand::kAddressOf;
      out.name = std::string(rest);
      for (char c : rest) {
        if (!IsNameChar(c)) {
          why = "offset of " + std::string(rest);
          return false;
        }
      }
      return !rest.empty();
    }
    // Without brackets the rest is checked first, because ParseAddress accepts a lone register as
    // a term and would read "L: eax" as the cell eax points at.
    if (rest.find('[') == std::string_view::npos) {
      // A prefixed name is a memory cell at the name ("S: x").
      if (rest.empty() || ParseRegister(rest).valid() || rest == "\xFA") {
        why = "prefix on a non-memory operand";
        return false;
      }
    }
    out.prefix = letter;
    out.kind = Operand::kMemory;
    return ParseAddress(rest, out, why);
  }
  if (text.substr(0, 7) == "Offset ") {
    out.kind = Operand::kAddressOf;
    out.name = std::string(Trim(text.substr(7)));
    return !out.name.empty();
  }
  if (text.find('[') != std::string_view::npos || text.find(']') != std::string_view::npos) {
    out.kind = Operand::kMemory;
    return ParseAddress(text, out, why);
  }
  // Registers and numbers must be tried before names, since "eax" and "12" also consist of name
  // characters.
  RegRef r = ParseRegister(text);
  if (r.valid()) {
    out.kind = Operand::kRegister;
    out.reg = r;
    return true;
  }
  if (ParseNumber(text, out.immediate)) {
    out.kind = Operand::kImmediate;
    return true;
  }
  for (char c : text) {
    if (!IsNameChar(c)) {
      why = "operand " + std::string(text);
      return false;
    }
  }
  out.kind = Operand::kName;
  out.name = std::string(text);
  return true;
}

// `undefined` is set if a register used has any undefined byte, but the sum is still returned. A
// symbol absent from the state counts as 0.
uint32_t EvaluateAddress(const Operand& op, const MachineState& state, bool& undefined) {
  undefined = false;
  if (op.kind == Operand::kName || op.kind == Operand::kAddressOf) {
    auto it = state.symbols->find(op.name);
    return it == state.symbols->end() ? 0 : it->second;
  }
  uint32_t a = 0;
  for (const AddressTerm& t : op.terms) {
    uint32_t v;
    if (t.reg >= 0) {
      v = state.reg[t.reg] * static_cast<uint32_t>(t.scale);
      if (state.reg_undefined[t.reg]) undefined = true;
    } else if (!t.symbol.empty()) {
      auto it = state.symbols->find(t.symbol);
      v = it == state.symbols->end() ? 0 : it->second;
    } else {
      v = static_cast<uint32_t>(t.constant);
    }
    // Unsigned arithmetic wraps, so subtraction works modulo 2^32: with ebx=0x1000, "[ebx-8]" adds
    // 0xFFFFFFF8 and gives 0xFF8.
    a += t.sign < 0 ? 0u - v : v;
  }
  return a;
}

// Appends to `names` without clearing it or dropping duplicates.
void CollectSymbols(const Operand& op, std::vector<std::string>& names) {
  if (op.kind == Operand::kName || op.kind == Operand::kAddressOf) names.push_back(op.name);
  for (const AddressTerm& t : op.terms) {
    if (!t.symbol.empty()) names.push_back(t.symbol);
  }
}

}  // namespace trimmo::model
