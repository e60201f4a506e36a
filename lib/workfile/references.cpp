// References by number into the loaded tables. An out-of-range number
// gives a "<?? ... Ptr:n>" text instead of failing.
#include <algorithm>
#include <string>
#include <string_view>

#include "workfile.h"

namespace velt {
namespace {

Temp BadReference(const char* what, int32_t n) {
  return Concat("<?? ", what, " Ptr:", IntToText(n), ">");
}

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\0'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

// The "<?? what Ptr:n>" text in `buffer`.
std::string_view BadReferenceText(std::string& buffer, const char* what, int32_t n) {
  Temp text = BadReference(what, n);
  buffer.assign(text.view());
  return buffer;
}

// Entry n of a literal table (0..count), trimmed of white bytes.
std::string_view TableRefText(std::string& buffer, const Array<Str>& table, int32_t count,
                              const char* what, int32_t n) {
  if (n < 0 || n > count) return BadReferenceText(buffer, what, n);
  return Trimmed(table[n].view());
}

}  // namespace

std::string_view SymbolRefText(int32_t n) {
  static std::string buffer;
  WorkFile& w = Work();
  if (n <= 0 || n > w.symbol_count) return BadReferenceText(buffer, "Symbol", n);
  std::string_view name;
  if (HeldSymbol(n, &name) != nullptr) return name;
  ReadSymbol(n);  // not held: the read from the file fails or succeeds there
  buffer.assign(Trimmed(std::string_view(w.symbol.sName, sizeof w.symbol.sName)));
  return buffer;
}

std::string_view NumberRefText(int32_t n) {
  static std::string buffer;
  const WorkFile& w = Work();
  return TableRefText(buffer, w.numbers, w.number_count, "Number", n);
}

std::string_view StringRefText(int32_t n) {
  static std::string buffer;
  const WorkFile& w = Work();
  return TableRefText(buffer, w.strings, w.string_count, "String", n);
}

Temp SymbolRef(int32_t n) {
  std::string_view name = SymbolRefText(n);  // held outside the string pool
  const WorkFile& w = Work();
  if (n > 0 && n <= w.symbol_count) ReadSymbol(n);  // a held record: no file read
  return FixedToString(name.data(), static_cast<uint32_t>(name.size()));
}

// A literal lives in the string pool, which may move when the result is
// made, so the piece is cut from the table entry itself.
Temp NumberRef(int32_t n) {
  const WorkFile& w = Work();
  if (n < 0 || n > w.number_count) return BadReference("Number", n);
  return TrimWhite(w.numbers[n]);
}

Temp StringRef(int32_t n) {
  const WorkFile& w = Work();
  if (n < 0 || n > w.string_count) return BadReference("String", n);
  return TrimWhite(w.strings[n]);
}

Temp SymName(const SymbolRecord& symbol) {
  const WorkFile& w = Work();
  if (symbol.xn > 0) {
    if (symbol.xn > w.long_name_count) return BadReference("LongName", symbol.xn);
    return Concat(w.long_names[symbol.xn], "");
  }
  // -xn bytes of the 40-byte field; a length beyond the field takes all of it.
  int64_t length = std::min<int64_t>(-int64_t{symbol.xn}, sizeof symbol.sName);
  return FixedToString(symbol.sName, static_cast<uint32_t>(length));
}

Temp ExprName(int32_t code) {
  Temp name = KeywordName(code);
  if (!name.empty()) return name;
  return Concat("Unknown Expression Name: 0x", Hex(static_cast<uint32_t>(code)));
}

}  // namespace velt
