// Loading a work file: the header, the name table and the block section
// (always), the statement, expression and three literal tables (when their
// count is not 0); the symbol and parameter/dimension sections later, each
// read whole on its first use (the dump and the formatter fetch their
// records many times and out of order).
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
#include <algorithm>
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
  FlushPendingOutput();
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

// A negative count gets the report that sizing a table by it gives, as
// the tables sized at load do.
void RefuseNegativeCount(int32_t count) {
  if (count >= 0) return;
  Array<int32_t> table;
  table.Dim(0, count);
}

// A work file is read by position, which only a regular file allows: a
// FIFO would block the open and then fail the first positioning, and a
// device such as /dev/zero reads as an endless run of zeros. Such a file
// is refused before it is opened. A missing name and a directory are left
// to the open, which reports them.
void RefuseUnlessRegular(const std::string& name) {
  std::string path = name;
  platform::ToSystemSeparators(path.data());
  if (platform::KindOfFile(path.c_str()) != platform::FileKind::kOther) return;
  PrintLine(Concat("Work file ", name, " is not a regular file"));
  Stop();
}

void ReadNameTable(WorkFile& w) {
  int32_t count = w.header.NameTableCount;
  RefuseNegativeCount(count);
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
  w.symbol_cache.Erase();
  w.symbol_names.Erase();
  w.parm_dim_cache.Erase();
  w.symbol_first = w.parm_dim_first = 1;
  w.symbol_last = w.parm_dim_last = 0;
  w.symbols_held = w.parm_dims_held = false;
  w.held_symbols = nullptr;
  w.held_names = nullptr;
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
  DropPendingOutput();  // a run that ended inside a line left its pieces
  std::string name(path.view());
  RefuseUnlessRegular(name);
  g_file_size = FileSize(name);
  Open(std::move(path), kWorkChannel, -1, kOpenReadBinaryExisting);
  GetRecord(kWorkChannel, 1, &w.header, sizeof w.header);
  CheckWhole("its header");
  const WorkHeader& h = w.header;

  ReadNameTable(w);
  RefuseNegativeCount(h.SymbolCount);  // both are read later, on first use
  RefuseNegativeCount(h.ParmDimCount);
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
  DropPendingOutput();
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

namespace {

// The records first..last of a section of `count` records of `size` bytes
// at 1-based `position` that lie wholly inside the file: only those can be
// read without an error, so only those are held. Empty (first > last) when
// the file's size is unknown or the section is too large to hold at once.
struct HeldRange {
  int64_t first = 1;
  int64_t last = 0;
};

HeldRange RecordsInFile(int64_t position, int64_t count, int64_t size) {
  constexpr int64_t kMaxHeldBytes = int64_t{1} << 30;
  HeldRange range;
  if (g_file_size < 0 || count <= 0) return range;
  if (position < 1) range.first = 1 + (1 - position + size - 1) / size;
  int64_t room = g_file_size - position - size + 1;  // last record's offset at most
  if (room < 0) return HeldRange{};
  range.last = std::min(count, 1 + room / size);
  if (range.first > range.last || (range.last - range.first + 1) * size > kMaxHeldBytes) {
    return HeldRange{};
  }
  return range;
}

template <class Record>
void HoldSection(Array<Record>& cache, int64_t& first, int64_t& last, int64_t position,
                 int64_t count, const char* what) {
  HeldRange range = RecordsInFile(position, count, int64_t{sizeof(Record)});
  first = range.first;
  last = range.last;
  if (range.first > range.last) return;
  int64_t held = range.last - range.first + 1;
  cache.Dim(1, static_cast<int32_t>(held));
  SeekTo(position + (range.first - 1) * int64_t{sizeof(Record)});
  ReadBytes(&cache[1], static_cast<uint64_t>(held) * sizeof(Record), what);
}

bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\0'; }

NameSpan TrimmedSpan(const char (&field)[40]) {
  size_t first = 0, last = sizeof field;
  while (first < last && IsWhite(field[first])) ++first;
  while (last > first && IsWhite(field[last - 1])) --last;
  return NameSpan{static_cast<uint8_t>(first), static_cast<uint8_t>(last - first)};
}

void HoldSymbols(WorkFile& w) {
  w.symbols_held = true;
  HoldSection(w.symbol_cache, w.symbol_first, w.symbol_last, w.header.SymbolPos, w.symbol_count,
              "its symbol section");
  if (w.symbol_first > w.symbol_last) return;
  int32_t held = static_cast<int32_t>(w.symbol_last - w.symbol_first + 1);
  w.symbol_names.Dim(1, held);
  const SymbolRecord* records = &w.symbol_cache[1];
  NameSpan* names = &w.symbol_names[1];
  for (int32_t k = 0; k < held; ++k) names[k] = TrimmedSpan(records[k].sName);
  w.held_symbols = records;
  w.held_names = names;
}

const ParmDimRecord* HeldParmDim(int64_t n) {
  WorkFile& w = Work();
  if (!w.parm_dims_held) {
    w.parm_dims_held = true;
    HoldSection(w.parm_dim_cache, w.parm_dim_first, w.parm_dim_last, w.header.ParmDimPos,
                w.parm_dim_count, "its ParmDim section");
  }
  if (n < w.parm_dim_first || n > w.parm_dim_last) return nullptr;
  return &w.parm_dim_cache[static_cast<int32_t>(n - w.parm_dim_first + 1)];
}

}  // namespace

const SymbolRecord* HeldSymbol(int32_t n, std::string_view* trimmed_name) {
  WorkFile& w = Work();
  if (!w.symbols_held) HoldSymbols(w);
  if (n < w.symbol_first || n > w.symbol_last) return nullptr;
  size_t k = static_cast<size_t>(n - w.symbol_first);
  const SymbolRecord& s = w.held_symbols[k];
  if (trimmed_name != nullptr) {
    NameSpan name = w.held_names[k];
    *trimmed_name = std::string_view(s.sName + name.start, name.length);
  }
  return &s;
}

void ReadSymbol(int32_t n) {
  WorkFile& w = Work();
  if (n < 0 || n > w.symbol_count) {
    FlushPendingOutput();
    PrintLine(Concat("Symbol number", IntToText(n), " is outside the symbol table of",
                     IntToText(w.symbol_count), " entries"));
    Stop();
  }
  if (const SymbolRecord* held = HeldSymbol(n)) {
    w.symbol = *held;
    return;
  }
  FlushPendingOutput();  // the read from the file may stop the program
  SeekTo(int64_t{w.header.SymbolPos} + (int64_t{n} - 1) * int64_t{sizeof(SymbolRecord)});
  GetRecord(kWorkChannel, 0, &w.symbol, sizeof w.symbol);
  if (ReadShort()) StopShort(Concat("symbol", IntToText(n)));
}

void ReadParmDim(int64_t n) {
  WorkFile& w = Work();
  if (n < 0 || n > w.parm_dim_count) {
    FlushPendingOutput();
    PrintLine(Concat("ParmDim record ", std::to_string(n), " is outside the table of",
                     IntToText(w.parm_dim_count), " records"));
    Stop();
  }
  if (const ParmDimRecord* held = HeldParmDim(n)) {
    w.parm_dim = *held;
    return;
  }
  FlushPendingOutput();  // the read from the file may stop the program
  SeekTo(int64_t{w.header.ParmDimPos} + (n - 1) * int64_t{sizeof(ParmDimRecord)});
  GetRecord(kWorkChannel, 0, &w.parm_dim, sizeof w.parm_dim);
  if (ReadShort()) StopShort(Concat("ParmDim record ", std::to_string(n)));
}

}  // namespace velt
