// The work-file decoder shared by the dump and formatter programs: loading
// a work file into memory tables, reading symbols and parameter/dimension
// records on demand, naming the codes found in the file, the statement
// catalogue and the symbol listing.
//
// Conventions
// - LoadWorkFile runs once, before any other operation; the tables then
//   stay unchanged until the program ends.
// - Every failure ends the program through the library's fatal report
//   (bad positions, negative counts, numbers past a count, a file that ends
//   before the data its header promises); references by number never fail
//   but give a "<?? ... Ptr:n>" text.
// - Every printing operation here writes to channel 9 through PrintOut.
#pragma once

#include <cstdint>
#include <string_view>

#include "records.h"
#include "support.h"

namespace velt {

constexpr int kWorkChannel = 33;    // the open work file
constexpr int kOutputChannel = 9;   // the program's output file
constexpr int kMaxNameEntries = 15;

// Keyword codes that the decoder and the programs act on.
constexpr int32_t kExSymbol = 2194;
constexpr int32_t kExParmList = 2196;
constexpr int32_t kExVarList = 2197;
constexpr int32_t kExArrayInfo = 2198;
constexpr int32_t kExRefLabel = 2199;
constexpr int32_t kExUfunCall = 2200;
constexpr int32_t kExUsubCall = 2201;
constexpr int32_t kExSfunCall = 2202;
constexpr int32_t kExSsubCall = 2203;
constexpr int32_t kExNumber = 6289;
constexpr int32_t kExString = 6291;

constexpr int32_t kKwConst = 16574;
constexpr int32_t kKwDeclare = 16578;
constexpr int32_t kKwExit = 16606;
constexpr int32_t kKwMat = 16627;
constexpr int32_t kKwPrint = 16650;

constexpr int32_t kTypeString = 128;

// Where a trimmed name lies in its 40-byte field.
struct NameSpan {
  uint8_t start;
  uint8_t length;
};

// The loaded work file. Tables are indexed 0..count; element 0 exists and
// stays empty or all-zero. Before a load the name table holds 0..15 and
// every other table element 0 only.
struct WorkFile {
  WorkHeader header{};
  Array<Str> names;          // 0..15; entry 7 is the source module's path
  Array<BlockRecord> blocks;
  Array<StmtRecord> stmts;
  Array<ExprRecord> exprs;
  Array<Str> strings;        // string literals, without quotes
  Array<Str> numbers;        // numeric literal texts
  Array<Str> long_names;

  int32_t name_count = 0;
  int32_t symbol_count = 0;
  int32_t parm_dim_count = 0;
  int32_t block_count = 0;
  int32_t stmt_count = 0;
  int32_t expr_count = 0;
  int32_t string_count = 0;
  int32_t number_count = 0;
  int32_t long_name_count = 0;

  SymbolRecord symbol{};     // current-symbol buffer (ReadSymbol)
  ParmDimRecord parm_dim{};  // current ParmDim buffer (ReadParmDim)

  // The symbol and parameter/dimension sections, read whole on their first
  // use: element k (from 1) holds record first + k - 1. Only the records
  // that lie wholly inside the file are held; a read of any other record
  // goes to the file and fails there as it always did.
  Array<SymbolRecord> symbol_cache;
  Array<NameSpan> symbol_names;  // trimmed sName of each held symbol
  Array<ParmDimRecord> parm_dim_cache;
  int64_t symbol_first = 1, symbol_last = 0;
  int64_t parm_dim_first = 1, parm_dim_last = 0;
  bool symbols_held = false;
  bool parm_dims_held = false;
  const SymbolRecord* held_symbols = nullptr;  // element 1 of the two tables
  const NameSpan* held_names = nullptr;
};

// The decoder's state. REQUIRES: the library is started.
WorkFile& Work();

// Loading and on-demand reads. Every load starts from empty tables; tables
// of an earlier load are abandoned (UnloadWorkFile frees them).
void LoadWorkFile(StrRef path);
void ReadSymbol(int32_t n);    // Stop when n < 0 or n > SymbolCount
void ReadParmDim(int64_t n);   // Stop when n < 0 or n > ParmDimCount
// Closes channel 33 and empties the tables, so that another file can be
// loaded (for tests; the programs load once).
void UnloadWorkFile();

// References by number.
Temp SymbolRef(int32_t n);     // trimmed sName field; replaces the symbol buffer
Temp NumberRef(int32_t n);
Temp StringRef(int32_t n);
// The same texts as views, without a pool string: valid until the next
// call of the same function, the next pool allocation (a literal lives in
// the pool) or the unloading of the tables, whichever comes first.
// SymbolRefText leaves the symbol buffer alone when the symbol is held.
std::string_view SymbolRefText(int32_t n);
std::string_view NumberRefText(int32_t n);
std::string_view StringRefText(int32_t n);
// The held copy of symbol n and its trimmed name, or nullptr when symbol n
// is not held (then ReadSymbol goes to the file). Reads the section on
// first use.
const SymbolRecord* HeldSymbol(int32_t n, std::string_view* trimmed_name = nullptr);
Temp SymName(const SymbolRecord& symbol);  // full sName text, long names resolved
Temp ExprName(int32_t code);

// Naming tables.
Temp BlockTypeName(int32_t v);
Temp ScopeName(int32_t v);
Temp AlcName(int32_t v);
Temp CallConvName(int32_t v);
Temp PasName(int32_t v);
Temp DeclKindName(int32_t v);
Temp UseName(int32_t v);
Temp TypeLetter(int32_t v);
Temp TypeName(int32_t v);
Temp ClassName(int32_t v);
// TypeName and ClassName as literal texts, for callers that print many of
// them and need no pool string.
const char* TypeNameText(int32_t v);
const char* ClassNameText(int32_t v);

// The statement catalogue.
constexpr int kKeywordEntries = 416;
struct KeywordEntry {
  const char* name;
  uint16_t code;
};
// The keyword table in stored order (by initial letter, A to Z).
const KeywordEntry* KeywordTable();
// The name of `code`, or empty when no entry has it (also for codes outside
// 0..65535).
Temp KeywordName(int32_t code);
// The same as a literal text, or nullptr when `code` has no name.
const char* KeywordText(int32_t code);
// Name and operand description of a statement of kind `kind` and sub-kind
// `sub_kind`: "name" or "name,description".
Temp StmtDecode(int32_t kind, int32_t sub_kind);
// The same as a view, valid until the next call.
std::string_view StmtDecodeText(int32_t kind, int32_t sub_kind);

// The symbol listing (the first section of both programs' output).
void SymbolTableDump();

// True (-1) when the paths `a` and `b` (backslashes taken as "/") name the
// same existing file, through links too. A program checks its output path
// against its inputs before creating the output over one of them.
int SameFile(StrRef a, StrRef b);

// Writes `text` and a line end to channel 9, after the pieces of the line
// that OutText, OutTab and OutZone kept, all in one piece; the current
// output channel is -1 again afterwards.
void PrintOut(StrRef text);
void PrintOutText(std::string_view text);  // the same for outside text
// Pieces of a line on channel 9, kept until PrintOut ends the line: a text,
// a move to column n (as PrintTab), a move to the next print zone (as
// PrintZone). A move that ends the line writes the line at once.
void OutText(StrRef text);
void OutTab(int column);
void OutZone();
// Writes the pieces kept so far without a line end; called before the
// program stops, so the output keeps what was produced.
void FlushPendingOutput();
// Forgets the pieces kept (every load starts with none).
void DropPendingOutput();

// The signed decimal of v (a blank for v >= 0) right-aligned in `width`
// columns; a wider text loses its leading characters. REQUIRES: width <= 12.
Temp NumberField(int32_t v, int width);

}  // namespace velt
