// Statements of a chain: the statement line with its echoed source, its
// labelled operands and its nested chain between ">>>>>>" and "<<<<<<".
// Chains are walked with an explicit stack, so nesting depth costs heap,
// not machine stack, and a walk longer than the statement table (a cycle)
// stops cleanly.
#include <string>
#include <string_view>
#include <vector>

#include "expression_printer.h"
#include "output_line.h"
#include "shapix.h"
#include "workfile.h"

namespace shapix {
namespace {

using velt::Concat;
using velt::IntToText;
using velt::PrintOut;

// The comma-separated fields of a statement description, numbered from 1,
// held in a reused buffer outside the pool so that views of it stay valid.
class Fields {
 public:
  void Decode(const velt::StmtRecord& r) { text_.assign(velt::StmtDecodeText(r.Tp, r.I0)); }
  // Field n (empty past the last comma).
  std::string_view Field(int n) const {
    std::string_view rest = text_;
    for (int i = 1; i < n; ++i) {
      size_t comma = rest.find(',');
      if (comma == std::string_view::npos) return {};
      rest.remove_prefix(comma + 1);
    }
    return rest.substr(0, rest.find(','));
  }

 private:
  std::string text_;
};

int32_t NextOf(const velt::StmtRecord& r, Follow follow) {
  switch (follow) {
    case Follow::kIn: return r.In;
    case Follow::kSt: return r.St;
    case Follow::kDn: return r.Dn;
  }
  return 0;
}

// Lines are assembled in a reused buffer and printed at once.
velt::OutputLine& Line() {
  static velt::OutputLine line;
  return line;
}

void PrintOperand(std::string_view pad, std::string_view field, int32_t value) {
  velt::OutputLine& line = Line();
  line.Clear();
  line << pad << field << ":";
  char kind = field.empty() ? '\0' : static_cast<char>(field[0] | 0x20);
  switch (kind) {
    case 'a':
      velt::OutText(line.view());
      velt::FmtDim(value);
      PrintOut("");
      break;
    case 'c':
    case 's':
      line.Int(value).Out();
      break;
    case 'e':
      velt::OutText(line.view());
      velt::FmtExpr(value);
      PrintOut("");
      break;
    case 'n':
    case 'v':
      (line << " " << velt::SymbolRefText(value)).Out();
      break;
    default:
      line.Clear();
      (line << pad << "   Unknown:").Int(value).Out();
      break;
  }
}

void PrintStatement(int32_t s, const velt::StmtRecord& r, std::string_view pad, bool echo) {
  static Fields fields;
  velt::Yield();
  fields.Decode(r);
  PrintOut("");
  if (echo) {
    velt::OutText("; ===> ");
    PrintOut(EchoLine(r.Ln));
  }
  velt::OutputLine& line = Line();
  line.Clear();
  (line << pad << "Stmt").Int(s) << ": " << fields.Field(1);
  velt::OutText(line.view());
  velt::OutTab(40);
  line.Clear();
  (line << "Src Line:").Int(r.Ln).Out();
  for (int k = 0; k <= 5; ++k) {
    int32_t value = r.P(k);
    if (value != 0) PrintOperand(pad, fields.Field(k + 2), value);
  }
}

// One level of nesting: the next statement of its chain and its indent.
struct Level {
  int32_t next;
  Follow follow;
  int32_t indent;
};

// Nesting deeper than this is taken for a damaged file: the indentation of
// such a listing would grow with the square of its depth.
constexpr size_t kMaxNesting = 1000;

}  // namespace

void FormatChain(int32_t first, Follow follow, bool echo) {
  velt::WorkFile& w = velt::Work();
  std::vector<Level> levels;
  levels.push_back(Level{first, follow, 0});
  int32_t visited = 0;
  while (!levels.empty()) {
    Level& level = levels.back();
    if (level.next == 0) {
      int32_t indent = level.indent;
      levels.pop_back();
      if (!levels.empty()) {
        PrintOut(std::string(static_cast<size_t>(indent - 2), ' ').append("<<<<<<"));
      }
      continue;
    }
    int32_t s = level.next;
    if (s < 1 || s > w.stmt_count) {
      velt::StopDamaged(Concat("Statement number out of range in a chain:", IntToText(s)));
    }
    if (++visited > w.stmt_count) {
      velt::StopDamaged(Concat("Statement chain passes ", velt::LTrim(IntToText(w.stmt_count)),
                               " statements (a cycle) at statement", IntToText(s)));
    }
    const velt::StmtRecord r = w.stmts[s];
    level.next = NextOf(r, level.follow);
    int32_t indent = level.indent;
    std::string pad(static_cast<size_t>(indent), ' ');
    PrintStatement(s, r, pad, echo);
    if (r.Rt != 0) {
      PrintOut(std::string(pad).append(">>>>>>"));
      if (levels.size() >= kMaxNesting) {
        velt::StopDamaged(Concat("Statement chains nested deeper than 1000 levels at statement",
                                 IntToText(s)));
      }
      levels.push_back(Level{r.Rt, Follow::kSt, indent + 2});
    }
  }
}

}  // namespace shapix
