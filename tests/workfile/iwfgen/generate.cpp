// The generator of large work files. Statements come in groups of four —
// an assignment, a Print, an If and a Locate nested under the If — spread
// over a module block and a number of function and sub blocks. Each group
// uses ten expression nodes and three source lines.
#include "generate.h"

#include <algorithm>
#include <cstdio>

namespace iwfgen {
namespace {

// Keyword codes of the kinds the generator writes.
constexpr int kStAssignment = 18594;
constexpr int kPrint = 16650;
constexpr int kPrintSemi = 59;
constexpr int kIf = 16614;
constexpr int kLocate = 16622;
constexpr int kExPlus = 6187;
constexpr int kExLess = 6204;
constexpr int kExSymbol = 2194;
constexpr int kExNumber = 6289;
constexpr int kExString = 6291;

constexpr int kConst = 16574;
constexpr int kDeclare = 16578;
constexpr int kDim = 16593;
constexpr int kFunction = 16610;
constexpr int kSub = 16682;
constexpr int kLabel = 18590;

constexpr int kTypeInteger = 2;
constexpr int kTypeLong = 4;
constexpr int kTypeDouble = 32;
constexpr int kTypeString = 128;

constexpr int kClassConstant = 2;
constexpr int kClassVariable = 3;
constexpr int kClassExpression = 4;

// Generate stores exactly this many strings and numbers, and AddGroup picks entry g % 500 + 1, so
// a literal reference stays within 1..500.
constexpr int kLiterals = 500;
constexpr int kBlocks = 40;

// The format must take exactly one int. snprintf cuts the result at 63 characters, so a longer
// text comes out shortened.
std::string Numbered(const char* format, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, n);
  return buf;
}

struct Builder {
  WorkImage& image;
  bool spread = false;
  std::vector<int> variables;  // symbol numbers usable in ExSymbol nodes

  // Returns the new symbol's 1-based number, the form in which expressions, blocks and AddParmDims
  // refer to it. Index the vector with that number minus one.
  int AddSymbol(const std::string& key, int src, int use, int type, const std::string& sname,
                int line) {
    Record r(kSymbolSize);
    const RecordKind& k = SymbolKind();
    r.SetText40(4, key);
    SetInt(r, k, "Src", src);
    SetInt(r, k, "Scope", 1);
    SetInt(r, k, "Use", use);
    SetInt(r, k, "T", type);
    SetInt(r, k, "size", type == kTypeDouble ? 8 : 4);
    SetInt(r, k, "offs", static_cast<int32_t>(image.symbols.size()) * 4);
    SetInt(r, k, "Line", line);
    // The sign of xn tells the two cases apart. Over 40 bytes, the whole name goes to long_names,
    // the record keeps the first 40 bytes and xn is the 1-based entry number. Otherwise xn is
    // minus the length, so "Var0001" gives -7.
    if (sname.size() > 40) {
      image.long_names.push_back({sname, std::nullopt});
      r.SetText40(96, sname.substr(0, 40));
      SetInt(r, k, "xn", static_cast<int32_t>(image.long_names.size()));
    } else {
      r.SetText40(96, sname);
      SetInt(r, k, "xn", -static_cast<int32_t>(sname.size()));
    }
    image.symbols.push_back(r);
    return static_cast<int>(image.symbols.size());
  }

  void AddParmDims(int symbol, int count, bool dimensions) {
    Record& s = image.symbols[static_cast<size_t>(symbol - 1)];
    SetInt(s, SymbolKind(), "ar", count);
    // The 1-based start must be taken before the loop appends anything. The symbol's records then
    // follow it in one unbroken run of count entries.
    SetInt(s, SymbolKind(), "ParmDim", static_cast<int32_t>(image.parmdims.size()) + 1);
    for (int i = 0; i < count; ++i) {
      Record p(kParmDimSize);
      const RecordKind& k = ParmDimKind();
      SetInt(p, k, "pas", dimensions ? 0 : (i % 2));
      SetInt(p, k, "typ", i % 2 ? kTypeLong : kTypeString);
      if (dimensions) {
        SetInt(p, k, "lbn", 0);
        // Upper bounds fall in 10..99: symbol 200 gives 10 + 20 = 30.
        SetInt(p, k, "ubn", 10 + symbol % 90);
      }
      image.parmdims.push_back(p);
    }
  }

  // Operands have to be added before the node that uses them, because l and r are the 1-based
  // numbers earlier calls returned. Zero means no operand.
  int AddExpr(int ty, int rt, int rc, int pointer, int l = 0, int r = 0) {
    Record e(kExprSize);
    const RecordKind& k = ExprKind();
    SetInt(e, k, "Ty", ty);
    SetInt(e, k, "RT", rt);
    SetInt(e, k, "RC", rc);
    SetInt(e, k, "Pointer", pointer);
    SetInt(e, k, "L", l);
    SetInt(e, k, "R", r);
    image.exprs.push_back(e);
    return static_cast<int>(image.exprs.size());
  }

  // A spread file visits the variables in a scattered order (a prime
  // multiplier: every variable is met when the table is not a multiple of it).
  int Variable(int n) const {
    // The list must not be empty, or the modulo below divides by zero. With 1000 variables in a
    // spread file, n = 1 picks index 919 and n = 2 picks 838.
    size_t i = static_cast<size_t>(n);
    if (spread) i = i * 7919u;
    return variables[i % variables.size()];
  }

  int AddStmt(int ln, int tp, int i0, int p0, int p1) {
    Record s(kStmtSize);
    const RecordKind& k = StmtKind();
    SetInt(s, k, "Ln", ln);
    SetInt(s, k, "Tp", tp);
    SetInt(s, k, "I0", i0);
    SetInt(s, k, "P0", p0);
    SetInt(s, k, "P1", p1);
    image.stmts.push_back(s);
    return static_cast<int>(image.stmts.size());
  }

  // Patches a statement that is already stored, since the number of its successor is known only
  // once that one has been added. Both numbers are 1-based.
  void Link(int from, const char* field, int to) {
    SetInt(image.stmts[static_cast<size_t>(from - 1)], StmtKind(), field, to);
  }
};

void AddSymbols(Builder& b, int count, int blocks) {
  // MAIN has to be symbol 1 and routine i symbol i + 1, because Generate names block i by writing
  // i + 1. Adding a symbol earlier or between them would shift those references.
  b.AddSymbol("MAIN", 0, 0x1011, 0, "MAIN", 1);
  for (int i = 1; i < blocks; ++i) {
    // Odd numbers are functions and even ones subs (FUNC001, SUB002). Generate uses the same
    // parity for the block's Type, so the two must change together.
    bool function = i % 2 == 1;
    int sym = b.AddSymbol(Numbered(function ? "FUNC%03d" : "SUB%03d", i),
                          function ? kFunction : kSub, function ? 0x100B : 0x100D,
                          function ? kTypeLong : 0, Numbered(function ? "Func%03d" : "Sub%03d", i),
                          i * 10);
    b.AddParmDims(sym, 2, false);
  }
  for (int i = 1; i <= 20; ++i) {
    b.AddSymbol(Numbered("L%d", i * 100), kLabel, 0x100E, 0, Numbered("%d", i * 100), i);
    b.AddSymbol(Numbered("CONST%02d", i), kConst, 0x300A, i % 2 ? kTypeString : kTypeInteger,
                Numbered("%d", i * 7), i);
    int sym = b.AddSymbol(Numbered("EXTERN%02d", i), kDeclare, 0x100B, kTypeLong,
                          Numbered("ExternalRoutine%02d@8", i), i);
    SetInt(b.image.symbols[static_cast<size_t>(sym - 1)], SymbolKind(), "fg", 0x4400);
    if (b.spread) b.AddParmDims(sym, 2, false);
  }
  // With 40 blocks, 100 symbols are already in place here: MAIN, 39 routines and 60 from the loop
  // above. A count of 200 therefore adds n = 1..100, and a count of 100 or less adds no variable.
  for (int n = 1; static_cast<int>(b.image.symbols.size()) < count; ++n) {
    bool array = b.spread ? n % 2 == 0 : n % 10 == 0;
    bool long_name = n % 50 == 0;
    std::string name = long_name ? Numbered("AVariableWithAVeryLongNameThatNeedsTheTable%04d", n)
                                 : Numbered("Var%04d", n);
    int type = n % 3 == 0 ? kTypeDouble : (n % 3 == 1 ? kTypeInteger : kTypeLong);
    int sym = b.AddSymbol(Numbered("VAR%04d", n), kDim, array ? 0x3201 : 0x3001, type, name,
                          n % 9000 + 1);
    if (array) {
      // In a spread file the number of dimensions runs from 1 to 3: n = 2 gives 3, n = 4 gives 2
      // and n = 6 gives 1. Arrays stay out of the variables list, so expressions name scalars.
      b.AddParmDims(sym, b.spread ? 1 + n % 3 : 1, true);
    } else {
      b.variables.push_back(sym);
    }
  }
}

// One group of four statements at source lines 3g+1 .. 3g+3. Returns the
// first and last top-level statement of the group.
std::pair<int, int> AddGroup(Builder& b, int g, int size) {
  int line = 3 * g + 1;
  int literal = g % kLiterals + 1;
  int first = 0;
  int last = 0;
  // Chains top-level statements through St and remembers both ends of the chain. The nested Locate
  // must not pass through here, or it would also become the If's successor.
  auto top = [&](int s) {
    if (first == 0) first = s;
    if (last != 0) b.Link(last, "St", s);
    last = s;
  };

  int sym = b.AddExpr(kExSymbol, kTypeLong, kClassVariable, b.Variable(g));
  int num = b.AddExpr(kExNumber, kTypeInteger, kClassConstant, literal);
  int sum = b.AddExpr(kExPlus, kTypeLong, kClassExpression, 0, sym, num);
  int dst = b.AddExpr(kExSymbol, kTypeLong, kClassVariable, b.Variable(g + 1));
  top(b.AddStmt(line, kStAssignment, 0, sum, dst));
  // A short last group stops as soon as it has its statements, so no expression is left without a
  // statement using it. One statement alone uses four expressions.
  if (size == 1) return {first, last};

  int str = b.AddExpr(kExString, kTypeString, kClassConstant, literal);
  top(b.AddStmt(line + 1, kPrint, kPrintSemi, str, 0));
  if (size == 2) return {first, last};

  int l = b.AddExpr(kExSymbol, kTypeLong, kClassVariable, b.Variable(g + 2));
  int r = b.AddExpr(kExNumber, kTypeInteger, kClassConstant, literal);
  int cond = b.AddExpr(kExLess, kTypeInteger, kClassExpression, 0, l, r);
  int if_stmt = b.AddStmt(line + 2, kIf, 0, cond, 0);
  top(if_stmt);
  if (size == 3) return {first, last};

  int row = b.AddExpr(kExNumber, kTypeInteger, kClassConstant, literal);
  // Mirrors the row literal within the same range: literal 1 gives 500 and literal 500 gives 1.
  int col = b.AddExpr(kExNumber, kTypeInteger, kClassConstant, kLiterals - literal + 1);
  int locate = b.AddStmt(line + 2, kLocate, 0, row, col);
  // Rt hangs the Locate under the If. The returned last statement is still the If, so the next
  // group follows the If and not its body.
  b.Link(if_stmt, "Rt", locate);
  return {first, last};
}

// Reorders the parameter/dimension section so that the records of symbol
// k and symbol k+1 lie far apart: the symbols' runs are laid out in a
// scattered order of the symbols, each run kept whole.
void ScatterParmDims(WorkImage& image) {
  struct Run {
    size_t symbol;
    int32_t first;  // 1-based, in the section as built
    int32_t count;
  };
  // All runs are collected before anything is rewritten, because the second loop overwrites the
  // ParmDim values read here.
  std::vector<Run> runs;
  for (size_t s = 0; s < image.symbols.size(); ++s) {
    const std::vector<uint8_t>& bytes = image.symbols[s].bytes();
    auto word = [&](size_t at) {
      uint32_t u = 0;
      // Reassembles a little-endian word. Each byte is widened to unsigned first, so shifting by
      // 24 cannot reach a sign bit.
      for (int i = 0; i < 4; ++i) u |= uint32_t{bytes[at + static_cast<size_t>(i)]} << (8 * i);
      return static_cast<int32_t>(u);
    };
    int32_t count = word(68);   // ar
    int32_t first = word(144);  // FirstParmDim
    if (count > 0 && first > 0) runs.push_back({s, first, count});
  }
  std::vector<Record> scattered;
  scattered.reserve(image.parmdims.size());
  size_t n = runs.size();
  // 7919 is prime, so it shares a factor with n only when n is a multiple of it; stride 1 then
  // avoids repeating and dropping runs. For n = 1000 the order starts 0, 919, 838. With no runs
  // the loop, and its modulo, never executes.
  size_t stride = n % 7919u == 0 ? 1 : 7919u;  // prime to n: each run once
  for (size_t k = 0; k < n; ++k) {
    const Run& run = runs[k * stride % n];
    SetInt(image.symbols[run.symbol], SymbolKind(), "ParmDim",
           static_cast<int32_t>(scattered.size()) + 1);
    for (int32_t i = 0; i < run.count; ++i) {
      scattered.push_back(image.parmdims[static_cast<size_t>(run.first - 1 + i)]);
    }
  }
  image.parmdims = std::move(scattered);
  // Expressions are not listed, and BuildFile appends unlisted sections afterwards. That is what
  // puts the parameter records between statements and expressions.
  image.order = {Section::kNames, Section::kSymbols, Section::kBlocks, Section::kStmts,
                 Section::kParmDims};
}

}  // namespace

int Generate(const GenerateOptions& options, WorkImage& image) {
  Builder b{image, options.spread_parameters, {}};
  int statements = std::max(options.statements, 0);
  int blocks = kBlocks;

  const char* names[] = {"BENCH", "", "", "", "", ""};
  for (const char* n : names) image.names.push_back({n, std::nullopt});
  image.names.push_back(
      {options.source_path.empty() ? "bench.bas" : options.source_path, std::nullopt});

  // The minimum of 200 leaves room for scalar variables after the 100 fixed symbols, which
  // Builder::Variable depends on.
  AddSymbols(b, std::max(options.symbols, 200), blocks);
  for (int i = 1; i <= kLiterals; ++i) {
    image.strings.push_back({Numbered("Message number %04d", i), std::nullopt});
    image.numbers.push_back({Numbered("%d", i), std::nullopt});
  }

  // Zero marks a block that has no statement yet; real statement numbers start at 1.
  std::vector<int> last_of_block(static_cast<size_t>(blocks), 0);
  for (int i = 0; i < blocks; ++i) {
    Record r(kBlockSize);
    const RecordKind& k = BlockKind();
    SetInt(r, k, "This", i + 1);
    SetInt(r, k, "Link", i + 1 < blocks ? i + 2 : 0);
    SetInt(r, k, "Name", i + 1);
    SetInt(r, k, "Type", i == 0 ? 1 : (i % 2 == 1 ? 2 : 3));
    SetInt(r, k, "Exit", i);
    image.blocks.push_back(r);
  }

  // Rounds up, so 5 statements make two groups of sizes 4 and 1. Zero statements make no group,
  // and the division by groups below is not reached.
  int groups = (statements + 3) / 4;
  for (int g = 0; g < groups; ++g) {
    int size = std::min(4, statements - 4 * g);
    auto [first, last] = AddGroup(b, g, size);
    // Deals the groups out in order and evenly. With 25000 groups each block gets 625, so g = 625
    // opens block 1. With fewer groups than blocks, some blocks keep a zero Stmt. The product is
    // formed in 64 bits so that it cannot overflow int.
    size_t block = static_cast<size_t>(static_cast<int64_t>(g) * blocks / groups);
    if (last_of_block[block] == 0) {
      SetInt(image.blocks[block], BlockKind(), "Stmt", first);
    } else {
      b.Link(last_of_block[block], "St", first);
    }
    last_of_block[block] = last;
  }
  if (options.spread_parameters) ScatterParmDims(image);
  // A short last group still counts as three lines: 5 statements return 6.
  return 3 * groups;
}

std::string GeneratedSource(int lines) {
  std::string out;
  for (int i = 0; i < lines; ++i) {
    // Must follow AddGroup's line scheme, three lines per group with the If and its Locate sharing
    // the third. Line index 7 is thus the Print of group 2.
    int g = i / 3;
    switch (i % 3) {
      case 0: out += Numbered("A%d = B + 1\r\n", g); break;
      case 1: out += "PRINT \"Message\";\r\n"; break;
      default: out += Numbered("IF X < %d THEN LOCATE 1, 2\r\n", g % kLiterals + 1); break;
    }
  }
  return out;
}

}  // namespace iwfgen
