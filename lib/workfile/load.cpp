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
// Sections and strings are measured against the file's size before their
// tables are sized, so that a count no file of this size can hold asks for
// no memory.
#include <new>
#include <string>

#include "platform/platform.h"
#include "workfile.h"

namespace velt {
namespace {

// Binary reading of an existing file. The usual binary flag word opens
// "always", creating a missing file; a program that only reads must not
// create the file a dangling link or a wildcard name points at, so the
// work file is opened "existing" (a missing one fails as the open does).
constexpr uint32_t kOpenReadBinaryExisting = (kOpenReadBinary & ~0x00FF0000u) | 0x00030000u;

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

// Size of the open work file in bytes, or -1 when the system cannot tell
// (then only the reads themselves find a file that ends early).
int64_t g_file_size = -1;

int64_t FileSize(std::string path) {
  platform::ToSystemSeparators(path.data());
  return platform::FileSizeOfPath(path.c_str());
}

// Stops unless `bytes` bytes from 1-based `position` lie inside the file.
void RequireInFile(int64_t position, int64_t bytes, const char* what) {
  if (bytes > 0 && g_file_size >= 0 && position - 1 + bytes > g_file_size) StopShort(what);
}

// A counted string at `position`: a 4-byte length, then that many bytes. A
// negative length is refused by Space, an oversized one by the string pool.
// Moves `position` past the string.
void ReadCountedString(Str& target, int64_t& position, const char* what) {
  int32_t length = 0;
  GetRecord(kWorkChannel, 0, &length, sizeof length);
  CheckWhole(what);
  position += sizeof length;
  if (length > 0) RequireInFile(position, length, what);
  Str text = Space(length);
  position += length;
  if (length > 0) {
    GetRecord(kWorkChannel, 0, text.raw_text(), static_cast<uint32_t>(length));
    CheckWhole(what);
  }
  target = std::move(text);
}

// The table is sized only after the position is checked and the count
// measured against the file (each string takes at least its length word);
// a negative count is refused by the sizing first.
void ReadStrings(Array<Str>& table, int32_t count, int32_t position, const char* what) {
  if (count == 0) return;
  if (count < 0) table.Dim(0, count);
  SeekTo(position);
  RequireInFile(position, int64_t{count} * sizeof(int32_t), what);
  table.Dim(0, count);
  int64_t at = position;
  for (int32_t i = 1; i <= count; ++i) ReadCountedString(table[i], at, what);
}

template <class Record>
void ReadRecords(Array<Record>& table, int32_t count, int32_t position, const char* what) {
  if (count < 0) table.Dim(0, count);
  SeekTo(position);
  RequireInFile(position, int64_t{count} * int64_t{sizeof(Record)}, what);
  table.Dim(0, count);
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
  int64_t at = w.header.NameTablePos;
  for (int32_t i = 1; i <= count; ++i) ReadCountedString(w.names[i], at, "its name table");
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

// The state lives in static storage and is made afresh by every load: a
// harness that restarts the library between runs destroys the heap that the
// previous tables lived in, so they are abandoned, never freed.
alignas(WorkFile) unsigned char g_storage[sizeof(WorkFile)];
WorkFile* g_work = nullptr;

WorkFile& FreshWork() {
  g_work = new (g_storage) WorkFile;
  ResetTables(*g_work);
  return *g_work;
}

}  // namespace

WorkFile& Work() { return g_work != nullptr ? *g_work : FreshWork(); }

void LoadWorkFile(StrRef path) {
  WorkFile& w = FreshWork();
  g_file_size = FileSize(std::string(path.view()));
  Open(std::move(path), kWorkChannel, -1, kOpenReadBinaryExisting);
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
