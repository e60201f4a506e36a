// Reading a work-file description: logical lines (with indented
// continuations), tokens (words, KEY=VALUE, quoted strings), then one item
// per logical line.
#include "description.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <vector>

namespace iwfgen {
namespace {

// quoted is kept apart from the value because "5" and 5 are different to the parsers: numbers
// refuse quotes, while text fields and counted strings demand them.
struct Token {
  std::string key;    // empty for a token without "="
  std::string value;  // unescaped for quoted values
  bool quoted = false;
};

struct LogicalLine {
  int number = 0;  // first physical line
  std::string text;
};

// Thrown by the helpers below without a position; ParseDescription catches it and adds the line
// number.
class Failure {
 public:
  explicit Failure(std::string message) : message_(std::move(message)) {}
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// Strips a comment that starts outside quotes.
std::string StripComment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted && c == '\\') {
      // Skips the escaped byte, so that \" does not end the quotes and a # after it is still text.
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == '#' && !quoted) {
      return std::string(line.substr(0, i));
    }
  }
  return std::string(line);
}

// Carriage return counts as space, so files with CRLF line ends parse the same.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsBlankLine(std::string_view s) {
  for (char c : s) {
    if (!IsSpace(c)) return false;
  }
  return true;
}

// Comments go before lines are joined, so each physical line of an item may carry its own. Blank
// and comment-only lines are dropped but still counted, and they do not end an item: an indented
// line after them still continues it.
std::vector<LogicalLine> SplitLines(std::string_view text) {
  std::vector<LogicalLine> lines;
  int number = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    std::string line = StripComment(text.substr(start, end - start));
    if (!IsBlankLine(line)) {
      // line[0] exists because the line is not blank. An indented line with no item before it
      // starts one itself.
      if (IsSpace(line[0]) && !lines.empty()) {
        lines.back().text += ' ';
        lines.back().text += line;
      } else {
        lines.push_back({number, line});
      }
    }
    // The last line may lack its newline; without this exit, start would never pass the end of the
    // text.
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

// Also serves decimal numbers: ParseInteger rejects digits that are not below its base.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted string starting at text[i] == '"'; leaves i after it.
std::string ReadQuoted(const std::string& text, size_t& i) {
  std::string out;
  ++i;
  while (i < text.size() && text[i] != '"') {
    char c = text[i++];
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash at the very end falls through to the missing-quote failure below.
    if (i >= text.size()) break;
    char e = text[i++];
    switch (e) {
      case '\\': out += '\\'; break;
      case '"': out += '"'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case '0': out += '\0'; break;
      // Takes exactly two digits, so \x414 is the byte 4 * 16 + 1 = 65 followed by the character
      // 4.
      case 'x': {
        int hi = i < text.size() ? HexValue(text[i]) : -1;
        int lo = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
        if (hi < 0 || lo < 0) throw Failure("\\x needs two hexadecimal digits");
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default: throw Failure(std::string("unknown escape \\") + e);
    }
  }
  if (i >= text.size()) throw Failure("quoted string without its closing quote");
  ++i;
  return out;
}

// A bare word ends at a space, an equals sign or a quote, but an unquoted value ends only at a
// space: a=b=c has key a and value b=c.
std::vector<Token> Tokenize(const std::string& text) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < text.size()) {
    if (IsSpace(text[i])) {
      ++i;
      continue;
    }
    Token t;
    if (text[i] == '"') {
      t.value = ReadQuoted(text, i);
      t.quoted = true;
      tokens.push_back(t);
      continue;
    }
    size_t start = i;
    while (i < text.size() && !IsSpace(text[i]) && text[i] != '=' && text[i] != '"') ++i;
    std::string word = text.substr(start, i - start);
    if (i < text.size() && text[i] == '=') {
      ++i;
      t.key = word;
      if (i < text.size() && text[i] == '"') {
        t.value = ReadQuoted(text, i);
        t.quoted = true;
      } else {
        size_t vstart = i;
        while (i < text.size() && !IsSpace(text[i])) ++i;
        t.value = text.substr(vstart, i - vstart);
        // An empty value has to be written as KEY="", which takes the quoted branch.
        if (t.value.empty()) throw Failure("no value after " + word + "=");
      }
    } else {
      if (word.empty()) throw Failure("stray character '" + std::string(1, text[i]) + "'");
      t.value = word;
    }
    tokens.push_back(t);
  }
  return tokens;
}

// Accepts an optional sign, then decimal digits or 0x and hexadecimal digits, and checks the
// result against low and high, both included.
int64_t ParseInteger(const Token& t, int64_t low, int64_t high) {
  if (t.quoted) throw Failure("'" + t.key + "' needs a number, not a quoted text");
  const std::string& s = t.value;
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  int base = 10;
  if (s.size() > i + 1 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= s.size()) throw Failure("'" + s + "' is not a number");
  int64_t value = 0;
  for (; i < s.size(); ++i) {
    int d = HexValue(s[i]);
    if (d < 0 || d >= base) throw Failure("'" + s + "' is not a number");
    value = value * base + d;
    // Checked after each digit, so value * base + d stays far below the int64_t limit. It also
    // caps the result at 2^40, even when high is larger.
    if (value > (int64_t{1} << 40)) throw Failure("'" + s + "' is too large");
  }
  if (negative) value = -value;
  // Hexadecimal words may be written as unsigned 32-bit patterns.
  if (base == 16 && high == std::numeric_limits<int32_t>::max() && value > high &&
      value <= 0xFFFFFFFFLL) {
    // Only for full-range words: 0xFFFFFFFF is 4294967295, and minus 4294967296 gives -1. The same
    // number in decimal is out of range.
    value -= int64_t{1} << 32;
  }
  if (value < low || value > high) throw Failure("'" + s + "' is out of range");
  return value;
}

int32_t ParseWord(const Token& t) {
  return static_cast<int32_t>(ParseInteger(t, std::numeric_limits<int32_t>::min(),
                                           std::numeric_limits<int32_t>::max()));
}

// Applies KEY=VALUE tokens to a record of `kind`.
void ApplyFields(const RecordKind& kind, const std::vector<Token>& tokens, Record& record,
                 std::vector<std::pair<int, int32_t>>* header_overrides) {
  bool xn_given = false;
  int sname_length = -1;
  // Token 0 is the item keyword. Fields are applied in order, so a repeated one overwrites the
  // earlier value in a record.
  for (size_t i = 1; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.key.empty()) throw Failure("expected FIELD=VALUE, found '" + t.value + "'");
    int offset = -1;
    bool text = false;
    if (t.key[0] == '@') {
      Token number{"", t.key.substr(1), false};
      // The limit of size - 4 keeps the whole word inside the record. Raw offsets reach words that
      // have no name in the field table.
      offset = static_cast<int>(ParseInteger(number, 0, kind.size - 4));
      if (offset % 4 != 0) throw Failure("offset " + t.key + " is not a multiple of 4");
    } else {
      const Field* field = FindField(kind, t.key);
      if (field == nullptr) {
        throw Failure(std::string("no field '") + t.key + "' in " + kind.keyword);
      }
      offset = field->offset;
      text = field->kind == FieldKind::kText40;
    }
    if (text) {
      if (!t.quoted) throw Failure("'" + t.key + "' needs a quoted text");
      if (t.value.size() > 40) throw Failure("'" + t.key + "' is longer than 40 bytes");
      record.SetText40(offset, t.value);
      if (t.key == "sName") sname_length = static_cast<int>(t.value.size());
    } else {
      int32_t value = ParseWord(t);
      if (header_overrides != nullptr) {
        // Header values are only collected here as offset and value pairs; the record passed in
        // keeps its contents.
        header_overrides->push_back({offset, value});
      } else {
        record.SetWord(offset, value);
      }
      if (t.key == "xn") xn_given = true;
    }
  }
  // A symbol with sName but no xn gets the negated length: sName="COUNT" stores -5. This waits
  // until after the loop because xn may follow sName. Kinds are compared by address, so they must
  // be the table's own objects, not copies.
  if (&kind == &SymbolKind() && sname_length >= 0 && !xn_given) {
    SetInt(record, kind, "xn", -sname_length);
  }
}

// The text and len may come in either order, but a second quoted text is refused. len is stored
// without being compared to the real length, so a description can declare a length that does not
// match.
CountedString ParseCounted(const std::vector<Token>& tokens) {
  CountedString s;
  bool have_text = false;
  for (size_t i = 1; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.key.empty() && t.quoted && !have_text) {
      s.text = t.value;
      have_text = true;
    } else if (t.key == "len") {
      s.declared_length = ParseWord(t);
    } else {
      throw Failure("expected a quoted text and an optional len=N");
    }
  }
  if (!have_text) throw Failure("a quoted text is missing");
  return s;
}

// Has no list for the header, which ParseItem handles before calling this. A new record kind needs
// a line here, as the caller uses the result unchecked.
std::vector<Record>* RecordList(WorkImage& image, const RecordKind& kind) {
  if (&kind == &SymbolKind()) return &image.symbols;
  if (&kind == &ParmDimKind()) return &image.parmdims;
  if (&kind == &BlockKind()) return &image.blocks;
  if (&kind == &StmtKind()) return &image.stmts;
  if (&kind == &ExprKind()) return &image.exprs;
  return nullptr;
}

void ParseItem(const std::vector<Token>& tokens, WorkImage& image) {
  // There is at least one token, since SplitLines drops blank lines.
  const Token& head = tokens[0];
  if (!head.key.empty() || head.quoted) throw Failure("a line must start with an item keyword");
  const std::string& word = head.value;

  if (word == "name" || word == "string" || word == "number" || word == "longname") {
    CountedString s = ParseCounted(tokens);
    if (word == "name") image.names.push_back(s);
    if (word == "string") image.strings.push_back(s);
    if (word == "number") image.numbers.push_back(s);
    if (word == "longname") image.long_names.push_back(s);
    return;
  }
  if (word == "order") {
    for (size_t i = 1; i < tokens.size(); ++i) {
      std::optional<Section> s = SectionByKeyword(tokens[i].value);
      if (!s || !tokens[i].key.empty()) throw Failure("unknown section '" + tokens[i].value + "'");
      // Sections are appended, so several order lines add up and repeats are kept.
      image.order.push_back(*s);
    }
    return;
  }
  if (word == "truncate") {
    if (tokens.size() != 2) throw Failure("truncate takes one byte count");
    image.truncate_at = ParseInteger(tokens[1], 0, std::numeric_limits<int64_t>::max());
    return;
  }
  const RecordKind* kind = FindRecordKind(word);
  if (kind == nullptr) throw Failure("unknown item '" + word + "'");
  if (kind == &HeaderKind()) {
    // Only satisfies the parameter; header values end up in header_overrides.
    Record scratch(kind->size);
    ApplyFields(*kind, tokens, scratch, &image.header_overrides);
    return;
  }
  Record record(kind->size);
  ApplyFields(*kind, tokens, record, nullptr);
  // Reached only when all fields parsed, so a faulty line adds no record.
  RecordList(image, *kind)->push_back(record);
}

}  // namespace

// Stops at the first mistake. Items from earlier lines remain in image then, so a caller should
// not use it after false.
bool ParseDescription(std::string_view text, WorkImage& image, std::string& error) {
  for (const LogicalLine& line : SplitLines(text)) {
    try {
      ParseItem(Tokenize(line.text), image);
    } catch (const Failure& f) {
      error = "line " + std::to_string(line.number) + ": " + f.message();
      return false;
    }
  }
  return true;
}

}  // namespace iwfgen
