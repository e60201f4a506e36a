// References by number into the loaded tables. An out-of-range number
// gives a "<?? ... Ptr:n>" text instead of failing.
#include <algorithm>

#include "workfile.h"

namespace velt {
namespace {

Temp BadReference(const char* what, int32_t n) {
  return Concat("<?? ", what, " Ptr:", IntToText(n), ">");
}

// Entry n of a literal table (0..count), trimmed of white bytes.
Temp TableRef(const Array<Str>& table, int32_t count, const char* what, int32_t n) {
  if (n < 0 || n > count) return BadReference(what, n);
  return TrimWhite(table[n]);
}

}  // namespace

Temp SymbolRef(int32_t n) {
  WorkFile& w = Work();
  if (n <= 0 || n > w.symbol_count) return BadReference("Symbol", n);
  ReadSymbol(n);
  return TrimWhite(std::string_view(w.symbol.sName, sizeof w.symbol.sName));
}

Temp NumberRef(int32_t n) {
  const WorkFile& w = Work();
  return TableRef(w.numbers, w.number_count, "Number", n);
}

Temp StringRef(int32_t n) {
  const WorkFile& w = Work();
  return TableRef(w.strings, w.string_count, "String", n);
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
