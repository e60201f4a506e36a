// Loading a work file: the header, the name table and the block section
// (always), the statement, expression and three literal tables (when their
// count is not 0); symbol and parameter/dimension records later, on demand.
//
// Positions are 1-based byte positions computed in 64-bit arithmetic; the
// channel's Seek rejects a position below 1 with "Bad record number".
//
// A read that the file cannot satisfy in full (the file ends inside the
// header, a section, a counted string or a record) names the place on the
// console and stops the program. Going on would dump zeros in place of the
// missing data as if the file were whole, and a count far beyond the end
// of a small file would have the dump run on for billions of records.
#include <string>

#include "workfile.h"

namespace velt {
namespace {

// Large sections are read in pieces so that no single read is too large
// for the system; the pieces continue where the previous one stopped.
constexpr uint32_t kReadPiece = 1u << 20;

// True when a read came back short (the flag stays set: the first short
// read stops the program).
bool ReadShort() { return AtEnd(kWorkChannel) != 0; }

[[noreturn]] void StopShort(StrRef what) {
  PrintLine(Concat("Work file ends inside ", std::move(what)));
  Stop();
}

void CheckWhole(const char* what) {
  if (ReadShort()) StopShort(what);
}

void ReadBytes(void* buffer, uint64_t length, const char* what) {
  auto* at = static_cast<uint8_t*>(buffer);
  while (length > 0) {
    uint32_t piece = length > kReadPiece ? kReadPiece : static_cast<uint32_t>(length);
    GetRecord(kWorkChannel, 0, at, piece);
    CheckWhole(what);
    at += piece;
    length -= piece;
  }
}

void SeekTo(int64_t position) { Seek(kWorkChannel, position); }

// A counted string: a 4-byte length, then that many bytes. A negative
// length is refused by Space, an oversized one by the string pool.
void ReadCountedString(Str& target, const char* what) {
  int32_t length = 0;
  GetRecord(kWorkChannel, 0, &length, sizeof length);
  CheckWhole(what);
  Str text = Space(length);
  if (length > 0) {
    GetRecord(kWorkChannel, 0, text.raw_text(), static_cast<uint32_t>(length));
    CheckWhole(what);
  }
  target = std::move(text);
}

void ReadStrings(Array<Str>& table, int32_t count, int32_t position, const char* what) {
  if (count == 0) return;
  table.Dim(0, count);
  SeekTo(position);
  for (int32_t i = 1; i <= count; ++i) ReadCountedString(table[i], what);
}

template <class Record>
void ReadRecords(Array<Record>& table, int32_t count, int32_t position, const char* what) {
  table.Dim(0, count);
  SeekTo(position);
  if (count > 0) ReadBytes(&table[1], static_cast<uint64_t>(count) * sizeof(Record), what);
}

void ReadNameTable(WorkFile& w) {
  int32_t count = w.header.NameTableCount;
  if (count > kMaxNameEntries) {
    PrintLine(Concat("Work file name table has", IntToText(count),
                     " entries; at most 15 can be loaded"));
    Stop();
  }
  w.name_count = count;
  SeekTo(w.header.NameTablePos);
  for (int32_t i = 1; i <= count; ++i) ReadCountedString(w.names[i], "its name table");
}

// Puts the tables into their state before any load.
void ResetTables(WorkFile& w) {
  w.names.Dim(0, kMaxNameEntries);
  w.blocks.Dim(0, 0);
  w.stmts.Dim(0, 0);
  w.exprs.Dim(0, 0);
  w.strings.Dim(0, 0);
  w.numbers.Dim(0, 0);
  w.long_names.Dim(0, 0);
}

}  // namespace

WorkFile& Work() {
  static WorkFile* work = [] {
    auto* w = new WorkFile;
    ResetTables(*w);
    return w;
  }();
  return *work;
}

void LoadWorkFile(StrRef path) {
  WorkFile& w = Work();
  Open(std::move(path), kWorkChannel, -1, kOpenReadBinary);
  GetRecord(kWorkChannel, 1, &w.header, sizeof w.header);
  CheckWhole("its header");
  const WorkHeader& h = w.header;

  ReadNameTable(w);
  w.symbol_count = h.SymbolCount;
  w.parm_dim_count = h.ParmDimCount;

  ReadRecords(w.blocks, h.BlockCount, h.BlockPos, "its block section");
  w.block_count = h.BlockCount;
  if (h.StmtCount != 0) ReadRecords(w.stmts, h.StmtCount, h.StmtPos, "its statement section");
  w.stmt_count = h.StmtCount;
  if (h.ExprCount != 0) ReadRecords(w.exprs, h.ExprCount, h.ExprPos, "its expression section");
  w.expr_count = h.ExprCount;
  ReadStrings(w.strings, h.StringCount, h.StringPos, "its string table");
  w.string_count = h.StringCount;
  ReadStrings(w.numbers, h.NumberCount, h.NumberPos, "its number table");
  w.number_count = h.NumberCount;
  ReadStrings(w.long_names, h.LongNameCount, h.LongNamePos, "its long-name table");
  w.long_name_count = h.LongNameCount;
}

void UnloadWorkFile() {
  Close(kWorkChannel);
  WorkFile& w = Work();
  for (int32_t i = 0; i <= kMaxNameEntries; ++i) w.names[i].Release();
  ResetTables(w);
  w.header = WorkHeader{};
  w.symbol = SymbolRecord{};
  w.parm_dim = ParmDimRecord{};
  w.name_count = w.symbol_count = w.parm_dim_count = w.block_count = w.stmt_count = 0;
  w.expr_count = w.string_count = w.number_count = w.long_name_count = 0;
}

void ReadSymbol(int32_t n) {
  WorkFile& w = Work();
  if (n < 0 || n > w.symbol_count) {
    PrintLine(Concat("Symbol number", IntToText(n), " is outside the symbol table of",
                     IntToText(w.symbol_count), " entries"));
    Stop();
  }
  SeekTo(int64_t{w.header.SymbolPos} + (int64_t{n} - 1) * int64_t{sizeof(SymbolRecord)});
  GetRecord(kWorkChannel, 0, &w.symbol, sizeof w.symbol);
  if (ReadShort()) StopShort(Concat("symbol", IntToText(n)));
}

void ReadParmDim(int64_t n) {
  WorkFile& w = Work();
  if (n < 0 || n > w.parm_dim_count) {
    PrintLine(Concat("ParmDim record ", std::to_string(n), " is outside the table of",
                     IntToText(w.parm_dim_count), " records"));
    Stop();
  }
  SeekTo(int64_t{w.header.ParmDimPos} + (n - 1) * int64_t{sizeof(ParmDimRecord)});
  GetRecord(kWorkChannel, 0, &w.parm_dim, sizeof w.parm_dim);
  if (ReadShort()) StopShort(Concat("ParmDim record ", std::to_string(n)));
}

}  // namespace velt
