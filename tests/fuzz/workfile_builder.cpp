/*
 * Turns arbitrary bytes into a work file whose header, counts and links agree with each other, and
 * optionally damages it afterwards. Choices are drawn in a fixed sequence from one Reader, so the
 * same input gives the same file, and adding or removing a read shifts what all later reads see.
 * BuildWorkFile fills the Tables in order of dependency, LayOut writes them as sections in a drawn
 * order behind the header, and Damage then changes the finished bytes. Links between records are
 * numbers counted from 1, with 0 for none.
 */
#include "workfile_builder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "records.h"
#include "workfile.h"

namespace fuzz {
namespace {

using velt::BlockRecord;
using velt::ExprRecord;
using velt::ParmDimRecord;
using velt::StmtRecord;
using velt::SymbolRecord;
using velt::WorkHeader;

// Reads the input from the front; past its end every read gives 0.
class Reader {
 public:
  // Keeps only a view, so the input must outlive the reader.
  explicit Reader(std::string_view input) : in_(input) {}
  uint8_t Byte() { return at_ < in_.size() ? static_cast<uint8_t>(in_[at_++]) : 0; }
  uint32_t Word() {
    uint32_t w = 0;
    // The first byte is the lowest, whatever the host's byte order: bytes 01 02 00 00 give 0x0201,
    // which is 513.
    for (int i = 0; i < 4; ++i) w |= uint32_t{Byte()} << (8 * i);
    return w;
  }
  // 0 .. n-1 (0 when n <= 0).
  int32_t Below(int64_t n) {
    // Reads four bytes, or none when n is not positive, so an empty range leaves the position
    // where it was.
    return n <= 0 ? 0 : static_cast<int32_t>(Word() % static_cast<uint64_t>(n));
  }
  template <size_t N>
  int32_t OneOf(const int32_t (&values)[N]) {
    // One byte picks the entry, so a value listed twice in a table comes up about twice as often.
    return values[Byte() % N];
  }
  // A short text of letters, digits and blanks, sometimes another byte.
  std::string Text(size_t longest) {
    static constexpr char kChars[] = "ABCXYZabcxyz0123456789 _$.";
    // The length is one byte's remainder, from 0 to `longest`. Once the input has run out it is 0
    // and the text is empty.
    std::string text(Byte() % (longest + 1), ' ');
    for (char& c : text) {
      uint8_t b = Byte();
      // The size less one leaves out the terminating null, which makes 26 characters: byte 30
      // gives index 4, "Y". Bytes from 240 up go in unchanged.
      c = b < 240 ? kChars[b % (sizeof kChars - 1)] : static_cast<char>(b);
    }
    return text;
  }

 private:
  std::string_view in_;
  size_t at_ = 0;
};

constexpr int32_t kTypes[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 3};
constexpr int32_t kSymbolKinds[] = {16593, 16574, 16578, 16610, 16682, 18590, 16573, 0, 46};
constexpr int32_t kUses[] = {0, 0x3001, 0x3201, 0x300A, 0x100B, 0x100D, 0x100E, 0x1011, 7};
constexpr int32_t kScopes[] = {0, 1, 2, 4, 8, 16, 3};
constexpr int32_t kConventions[] = {0x4000, 0x0100, 0x4200, 0x4400, 0x4800, 0x1000, 0x7F00};
// Statement kinds: assignment, Print, If, Locate, GoTo, Next, Dim, Exit,
// Mat, OnGoTo, Call, For, Open, Beep, and two without a catalogue row.
constexpr int32_t kStatementKinds[] = {18594, 16650, 16614, 16622, 16613, 16635, 16593, 16606,
                                       16627, 18764, 16558, 16609, 16637, 16554, 16620, 1};
constexpr int32_t kSubKinds[] = {16561, 44, 59, 16657, 519, 16594, 16609, 16682,
                                 16620, 43, 45, 522, 0, 7};
constexpr int32_t kExprKinds[] = {velt::kExSymbol,   velt::kExNumber,   velt::kExString,
                                  velt::kExParmList, velt::kExVarList,  velt::kExArrayInfo,
                                  velt::kExRefLabel, velt::kExUfunCall, velt::kExUsubCall,
                                  velt::kExSfunCall, velt::kExSsubCall, 6187,
                                  6204,              6187,              1};

// Fills a fixed field padded with blanks and without a terminating null; text beyond 40 bytes is
// cut off.
void SetText40(char (&field)[40], const std::string& text) {
  std::memset(field, ' ', sizeof field);
  std::memcpy(field, text.data(), std::min(text.size(), sizeof field));
}

// The first node after `e` of kind `ty`, or 0.
int32_t NextOfKind(const std::vector<ExprRecord>& exprs, size_t e, int32_t ty) {
  // The search starts behind `e`, so links made from it point forward and cannot form a loop. It
  // reads no input.
  for (size_t k = e + 1; k < exprs.size(); ++k) {
    if (exprs[k].Ty == ty) return static_cast<int32_t>(k);
  }
  return 0;
}

// A node after `e`, or 0.
int32_t Forward(Reader& r, size_t e, size_t count) {
  // `count` includes the unused element 0, so the last node is count - 1. With count 5 and e 3 one
  // node is left and the result can only be 4 or 0. For the last node no byte is read.
  int64_t after = static_cast<int64_t>(count) - static_cast<int64_t>(e) - 1;
  if (after <= 0 || r.Byte() % 3 == 0) return 0;
  return static_cast<int32_t>(e) + 1 + r.Below(after);
}

// Statements and expressions carry an unused element 0, so their number is also their index. In
// the other tables number n sits at index n - 1.
struct Tables {
  std::vector<std::string> names;  // entry 1 first
  std::vector<SymbolRecord> symbols;
  std::vector<ParmDimRecord> parm_dims;
  std::vector<BlockRecord> blocks;
  std::vector<StmtRecord> stmts;   // element 0 unused
  std::vector<ExprRecord> exprs;   // element 0 unused
  std::vector<std::string> strings, numbers, long_names;
};

// Draws links from the sizes of parm_dims and long_names, so both must be filled before this runs.
void BuildSymbols(Reader& r, Tables& t, int count) {
  int32_t parm_dims = static_cast<int32_t>(t.parm_dims.size());
  for (int i = 1; i <= count; ++i) {
    SymbolRecord s{};
    std::string key = std::to_string(i);
    // The running number makes each key different: "S1", "S2" and so on.
    SetText40(s.KeyName, key.insert(0, 1, 'S'));
    s.Src = r.OneOf(kSymbolKinds);
    s.Scope = r.OneOf(kScopes);
    s.Alc = static_cast<int32_t>(r.Word() & 0xF1F);
    s.Use = r.OneOf(kUses);
    s.T = r.OneOf(kTypes);
    s.ns = r.Below(4);
    s.offs = r.Below(2000) - 100;
    s.size = r.Below(100);
    s.fg = s.Src == 16578 ? r.OneOf(kConventions) : r.Below(0x10000);
    s.F2 = r.Below(0x10000);
    std::string name = r.Text(40);
    SetText40(s.sName, name);
    // A positive value is a number in the long-name table. Otherwise it is the negated length of
    // the name just stored, so a name of five characters gives -5 and an empty one gives 0.
    s.xn = !t.long_names.empty() && r.Byte() % 4 == 0
               ? 1 + r.Below(static_cast<int64_t>(t.long_names.size()))
               : -static_cast<int32_t>(name.size());
    s.yn = r.Below(10);
    if (parm_dims > 0 && r.Byte() % 2 == 0) {
      s.FirstParmDim = 1 + r.Below(parm_dims);
      // Keeps the run inside the table: with 5 entries and a first one of 4, the count is 0 to 2,
      // which reaches entry 5 at most.
      s.ar = r.Below(parm_dims - s.FirstParmDim + 2);
    }
    s.Line = r.Below(120);
    s.ElCt = r.Below(50);
    t.symbols.push_back(s);
  }
}

void BuildParmDims(Reader& r, Tables& t, int count) {
  for (int i = 0; i < count; ++i) {
    ParmDimRecord p{};
    p.pas = r.Below(16);
    p.typ = r.OneOf(kTypes);
    p.ary = r.Below(5);
    // The bounds are drawn independently, from -5 to 14 and from 0 to 199, so the lower may lie
    // above the upper.
    p.lbn = r.Below(20) - 5;
    p.ubn = r.Below(200);
    p.xty = r.Below(3);
    t.parm_dims.push_back(p);
  }
}

void BuildExpressions(Reader& r, Tables& t, int count) {
  t.exprs.assign(static_cast<size_t>(count) + 1, ExprRecord{});
  auto symbols = static_cast<int64_t>(t.symbols.size());
  // The kinds of all nodes are set in a pass of their own, because the second pass looks ahead for
  // later nodes of a given kind and would otherwise find them still zero.
  for (size_t e = 1; e < t.exprs.size(); ++e) {
    ExprRecord& x = t.exprs[e];
    x.Ty = r.OneOf(kExprKinds);
    x.RT = r.OneOf(kTypes);
    x.RC = r.Below(6);
  }
  for (size_t e = 1; e < t.exprs.size(); ++e) {
    ExprRecord& x = t.exprs[e];
    switch (x.Ty) {
      case velt::kExSymbol:
      // Needs at least one symbol; BuildWorkFile makes no fewer.
      case velt::kExRefLabel: x.Pointer = 1 + r.Below(symbols); break;
      case velt::kExUfunCall:
      case velt::kExUsubCall:
        x.Pointer = 1 + r.Below(symbols);
        x.Lnk = NextOfKind(t.exprs, e, velt::kExParmList);
        break;
      case velt::kExSfunCall:
      case velt::kExSsubCall:
        // For these calls Pointer takes a value from the kind table, not a symbol number.
        x.Pointer = r.OneOf(kExprKinds);
        x.Lnk = NextOfKind(t.exprs, e, velt::kExParmList);
        break;
      // The range runs from 0 up to the last entry's number, so a node may also refer to no entry.
      case velt::kExNumber: x.Pointer = r.Below(static_cast<int64_t>(t.numbers.size()) + 1); break;
      case velt::kExString: x.Pointer = r.Below(static_cast<int64_t>(t.strings.size()) + 1); break;
      case velt::kExParmList:
        x.R = Forward(r, e, t.exprs.size());
        // Lists are chained through Lnk to the next list node further on, or end here with 0.
        x.Lnk = r.Byte() % 2 ? NextOfKind(t.exprs, e, velt::kExParmList) : 0;
        break;
      case velt::kExVarList:
        x.R = NextOfKind(t.exprs, e, velt::kExSymbol);
        x.Lnk = r.Byte() % 2 ? NextOfKind(t.exprs, e, velt::kExVarList) : 0;
        break;
      case velt::kExArrayInfo:
        x.L = Forward(r, e, t.exprs.size());
        x.R = Forward(r, e, t.exprs.size());
        x.Lnk = r.Byte() % 2 ? NextOfKind(t.exprs, e, velt::kExArrayInfo) : 0;
        break;
      default:
        x.L = Forward(r, e, t.exprs.size());
        x.R = Forward(r, e, t.exprs.size());
        // Filled for about one node in eight; otherwise it stays 0.
        x.X = r.Byte() % 8 == 0 ? Forward(r, e, t.exprs.size()) : 0;
        break;
    }
  }
}

// A slot's value for the operand kind its description gives.
int32_t OperandValue(Reader& r, const Tables& t, char kind) {
  // Leaves out the unused element 0, so 1 + Below(exprs) covers exactly the real nodes.
  auto exprs = static_cast<int64_t>(t.exprs.size()) - 1;
  auto symbols = static_cast<int64_t>(t.symbols.size());
  switch (kind) {
    case 'e':
    case 'a': return r.Byte() % 4 == 0 ? 0 : (exprs > 0 ? 1 + r.Below(exprs) : 0);
    case 'n':
    case 'v': return 1 + r.Below(symbols);
    case 's':
    case 'c': return r.Below(100) - 10;
    // Slots without a known kind are 0 three times out of four, and otherwise a small number.
    default: return r.Byte() % 4 == 0 ? r.Below(50) : 0;
  }
}

void BuildStatements(Reader& r, Tables& t, int count) {
  t.stmts.assign(static_cast<size_t>(count) + 1, StmtRecord{});
  for (size_t s = 1; s < t.stmts.size(); ++s) {
    StmtRecord& st = t.stmts[s];
    st.Ln = r.Below(120);
    st.Tp = r.OneOf(kStatementKinds);
    st.I0 = r.OneOf(kSubKinds);
    // The catalogue's operand description; the last two kinds have none
    // (and naming them would need the string pool, not yet started here).
    bool described = st.Tp != 16620 && st.Tp != 1;
    std::string_view description = described ? velt::StmtDecodeText(st.Tp, st.I0) : "";
    // Fields after the name, one per slot.
    size_t comma = description.find(',');
    // The part before the first comma is the name. A description such as "X,e,v" leaves "e,v": P0
    // gets an expression number, P1 a symbol number, and P2 to P5 see an empty field, which falls
    // to the default kind.
    std::string_view rest = comma == std::string_view::npos ? "" : description.substr(comma + 1);
    for (int k = 0; k <= 5; ++k) {
      size_t next = rest.find(',');
      std::string_view field = rest.substr(0, next);
      rest = next == std::string_view::npos ? "" : rest.substr(next + 1);
      // Setting bit 0x20 turns a capital letter into its small one, so "E" and "e" choose the same
      // operand kind.
      int32_t value = OperandValue(r, t, field.empty() ? '\0' : static_cast<char>(field[0] | 0x20));
      switch (k) {
        case 0: st.P0 = value; break;
        case 1: st.P1 = value; break;
        case 2: st.P2 = value; break;
        case 3: st.P3 = value; break;
        case 4: st.P4 = value; break;
        default: st.P5 = value; break;
      }
    }
    st.I1 = r.Below(10);
  }
  // Chains: runs of consecutive statements, each hung under a block's
  // initialisation, statement or clean-up chain, or under an earlier
  // statement (a nested chain, which follows St); links point forward.
  std::vector<size_t> placed;  // statements already in a chain
  size_t s = 1;
  int chain = 0;
  while (s < t.stmts.size()) {
    // A run has one to six statements and is cut short at the end of the table.
    size_t end = s + 1 + static_cast<size_t>(r.Below(6));
    end = std::min(end, t.stmts.size());
    int slot = r.Below(4);
    // Runs go round the blocks in turn, which needs at least one block.
    BlockRecord& b = t.blocks[static_cast<size_t>(chain) % t.blocks.size()];
    int32_t* head = slot == 0 ? &b.Init : slot == 1 ? &b.Stmt : slot == 2 ? &b.Done : nullptr;
    StmtRecord* parent = nullptr;
    // A drawn slot of 3, or a chain head that is already in use, sends the run to an earlier
    // statement instead, so no existing head is overwritten.
    if (head == nullptr || *head != 0) {
      head = nullptr;
      for (size_t p : placed) {
        // A statement takes at most one nested chain. Each free candidate is accepted on an even
        // byte, so the search may also end without a parent.
        if (t.stmts[p].Rt == 0 && r.Byte() % 2 == 0) {
          parent = &t.stmts[p];
          break;
        }
      }
    }
    // With neither head nor parent the value is -1 and no links are made: the statements are in
    // the table but hang under nothing.
    int follow = parent != nullptr ? 1 : (head == nullptr ? -1 : slot);
    if (parent != nullptr) parent->Rt = static_cast<int32_t>(s);
    if (head != nullptr) *head = static_cast<int32_t>(s);
    // Links each statement to its neighbour through the field that belongs to the chain. The last
    // one keeps 0, which ends the chain.
    for (size_t k = s; k + 1 < end; ++k) {
      int32_t next = static_cast<int32_t>(k + 1);
      if (follow == 0) t.stmts[k].In = next;
      if (follow == 1) t.stmts[k].St = next;
      if (follow == 2) t.stmts[k].Dn = next;
    }
    for (size_t k = s; k < end; ++k) placed.push_back(k);
    s = end;
    ++chain;
  }
}

// Sections in file order; the header is fixed at the front.
enum Section { kNames, kSymbols, kParmDims, kBlocks, kStmts, kExprs, kStrings, kNumbers, kLongs };

// Copies the word in the host's byte order, as AppendRecords does with whole records.
void AppendWord(std::string& out, int32_t v) {
  char bytes[4];
  std::memcpy(bytes, &v, 4);
  out.append(bytes, 4);
}

void AppendCounted(std::string& out, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    AppendWord(out, static_cast<int32_t>(text.size()));
    out += text;
  }
}

template <class Record>
void AppendRecords(std::string& out, const Record* first, size_t count) {
  // The records go out exactly as they lie in memory, so a change to a record's layout changes the
  // file format with it.
  out.append(reinterpret_cast<const char*>(first), count * sizeof(Record));
}

std::string LayOut(Reader& r, const Tables& t) {
  std::array<int, 9> order = {kNames, kSymbols, kParmDims, kBlocks, kStmts,
                              kExprs, kStrings, kNumbers, kLongs};
  // A Fisher-Yates shuffle: position i swaps with one from 0 to i. Sections can thus stand in any
  // order, and only the positions in the header tell where they are.
  for (size_t i = order.size() - 1; i > 0; --i) {
    std::swap(order[i], order[static_cast<size_t>(r.Below(static_cast<int64_t>(i) + 1))]);
  }
  WorkHeader h{};
  for (int32_t& w : h.unread0) w = static_cast<int32_t>(r.Word());
  // Room for the header comes first, so the section positions already count it. The header is
  // copied in at the end, once its fields are known.
  std::string out(sizeof h, '\0');
  for (int section : order) {
    // Positions count from 1, so the first section starts at sizeof h + 1. An empty section still
    // gets a position.
    auto position = static_cast<int32_t>(out.size() + 1);
    auto count = [](size_t n) { return static_cast<int32_t>(n); };
    switch (section) {
      case kNames:
        h.NameTablePos = position;
        h.NameTableCount = count(t.names.size());
        AppendCounted(out, t.names);
        break;
      case kSymbols:
        h.SymbolPos = position;
        h.SymbolCount = count(t.symbols.size());
        AppendRecords(out, t.symbols.data(), t.symbols.size());
        break;
      case kParmDims:
        h.ParmDimPos = position;
        h.ParmDimCount = count(t.parm_dims.size());
        AppendRecords(out, t.parm_dims.data(), t.parm_dims.size());
        break;
      case kBlocks:
        h.BlockPos = position;
        h.BlockCount = count(t.blocks.size());
        AppendRecords(out, t.blocks.data(), t.blocks.size());
        break;
      case kStmts:
        h.StmtPos = position;
        // The unused element 0 is neither counted nor written, so statement 1 is the first record
        // of the section.
        h.StmtCount = count(t.stmts.size() - 1);
        AppendRecords(out, t.stmts.data() + 1, t.stmts.size() - 1);
        break;
      case kExprs:
        h.ExprPos = position;
        h.ExprCount = count(t.exprs.size() - 1);
        AppendRecords(out, t.exprs.data() + 1, t.exprs.size() - 1);
        break;
      case kStrings:
        h.StringPos = position;
        h.StringCount = count(t.strings.size());
        AppendCounted(out, t.strings);
        break;
      case kNumbers:
        h.NumberPos = position;
        h.NumberCount = count(t.numbers.size());
        AppendCounted(out, t.numbers);
        break;
      default:
        h.LongNamePos = position;
        h.LongNameCount = count(t.long_names.size());
        AppendCounted(out, t.long_names);
        break;
    }
  }
  std::memcpy(out.data(), &h, sizeof h);
  return out;
}

// Up to three changes: a header word, a byte, a word anywhere, or a cut.
void Damage(Reader& r, std::string& file) {
  int changes = r.Byte() % 4;
  for (int i = 0; i < changes && !file.empty(); ++i) {
    auto size = static_cast<int64_t>(file.size());
    switch (r.Byte() % 4) {
      case 0: {
        int32_t v = static_cast<int32_t>(r.Word());
        std::memcpy(file.data() + 4 * r.Below(32), &v, 4);
        break;
      }
      case 1: file[static_cast<size_t>(r.Below(size))] = static_cast<char>(r.Byte()); break;
      case 2:
        if (size >= 4) {
          int32_t v = static_cast<int32_t>(r.Word());
          // The highest offset is size - 4, so the word still fits; it may start at any byte, not
          // just on a word boundary.
          std::memcpy(file.data() + r.Below(size - 3), &v, 4);
        }
        break;
      // The new length is below the old one, so a cut removes at least one byte and may empty the
      // file.
      default: file.resize(static_cast<size_t>(r.Below(size))); break;
    }
  }
}

}  // namespace

BuiltWorkFile BuildWorkFile(std::string_view input, const std::string& source_path,
                            bool damage) {
  Reader r(input);
  Tables t;
  // The first nine bytes of the input set the table sizes. Symbols and blocks get at least one
  // entry, because later steps draw symbol numbers and take a remainder by the number of blocks.
  int symbols = 1 + r.Byte() % 24;
  int parm_dims = r.Byte() % 16;
  int blocks = 1 + r.Byte() % 4;
  int stmts = r.Byte() % 40;
  int exprs = r.Byte() % 64;
  int strings = r.Byte() % 6, numbers = r.Byte() % 6, long_names = r.Byte() % 3;
  int extra_names = r.Byte() % 4;

  // Six names go in ahead of the source path, which makes the path entry 7 of the name table; the
  // extra names follow it.
  for (int i = 1; i <= 6; ++i) t.names.push_back(r.Text(12));
  t.names.push_back(source_path);
  for (int i = 0; i < extra_names; ++i) t.names.push_back(r.Text(12));
  for (int i = 0; i < strings; ++i) t.strings.push_back(r.Text(20));
  for (int i = 0; i < numbers; ++i) t.numbers.push_back(std::to_string(r.Below(100000) - 500));
  for (int i = 0; i < long_names; ++i) t.long_names.push_back(r.Text(60));
  // From here on the order matters: symbols link to parm_dims, expressions to symbols, strings and
  // numbers, and statements to expressions, symbols and blocks.
  BuildParmDims(r, t, parm_dims);
  BuildSymbols(r, t, symbols);
  BuildExpressions(r, t, exprs);
  for (int b = 1; b <= blocks; ++b) {
    BlockRecord block{};
    block.This = b;
    // Joins the blocks into one chain in table order, with 0 after the last.
    block.Link = b < blocks ? b + 1 : 0;
    block.Name = 1 + r.Below(symbols);
    // One byte value in 256 gives type 9, outside the usual 1 to 3.
    block.Type = r.Byte() == 255 ? 9 : 1 + r.Below(3);
    block.Exit = r.Below(3);
    t.blocks.push_back(block);
  }
  BuildStatements(r, t, stmts);

  BuiltWorkFile built;
  built.bytes = LayOut(r, t);
  // Symbol and statement line numbers are drawn from 0 to 119, so 120 lines cover them all.
  for (int line = 1; line <= 120; ++line) built.source += "line " + std::to_string(line) + "\r\n";
  // Damage comes last and reads on from where LayOut stopped, so the whole and the damaged file of
  // one input differ only by these changes. The source text stays as it is.
  if (damage) Damage(r, built.bytes);
  return built;
}

}  // namespace fuzz
