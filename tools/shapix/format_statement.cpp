// Statements of a chain: the statement line with its echoed source, its
// labelled operands and its nested chain between ">>>>>>" and "<<<<<<".
// Chains are walked with an explicit stack, so nesting depth costs heap,
// not machine stack, and a walk longer than the statement table (a cycle)
// stops cleanly.
#include <string_view>
#include <vector>

#include "expression_printer.h"
#include "shapix.h"
#include "workfile.h"

namespace shapix {
namespace {

using velt::Concat;
using velt::IntToText;
using velt::PrintOut;
using velt::Str;
using velt::StrRef;

// The comma-separated fields of a statement description, numbered from 1.
class Fields {
 public:
  explicit Fields(velt::Temp description) : text_(std::move(description)) {}
  // Field n (empty past the last comma).
  velt::Temp Field(int n) const {
    std::string_view rest = text_.view();
    size_t start = 0;
    for (int i = 1; i < n; ++i) {
      size_t comma = rest.find(',', start);
      if (comma == std::string_view::npos) return velt::Temp();
      start = comma + 1;
    }
    size_t end = rest.find(',', start);
    size_t count = (end == std::string_view::npos ? rest.size() : end) - start;
    if (count == 0) return velt::Temp();
    return velt::Mid(text_, static_cast<int32_t>(start + 1), static_cast<int32_t>(count));
  }

 private:
  Str text_;
};

int32_t NextOf(const velt::StmtRecord& r, Follow follow) {
  switch (follow) {
    case Follow::kIn: return r.In;
    case Follow::kSt: return r.St;
    case Follow::kDn: return r.Dn;
  }
  return 0;
}

void PrintOperand(const Str& pad, const Str& field, int32_t value) {
  Str label = Concat(field, ":");
  char kind = field.empty() ? '\0' : static_cast<char>(field[0] | 0x20);
  switch (kind) {
    case 'a':
      velt::OutText(Concat(pad, label));
      velt::FmtDim(value);
      PrintOut("");
      break;
    case 'c':
    case 's':
      PrintOut(Concat(pad, label, IntToText(value)));
      break;
    case 'e':
      velt::OutText(Concat(pad, label));
      velt::FmtExpr(value);
      PrintOut("");
      break;
    case 'n':
    case 'v':
      PrintOut(Concat(pad, label, " ", velt::SymbolRef(value)));
      break;
    default:
      PrintOut(Concat(pad, "   Unknown:", IntToText(value)));
      break;
  }
}

void PrintStatement(int32_t s, const velt::StmtRecord& r, const Str& pad, bool echo) {
  velt::Yield();
  Fields fields(velt::StmtDecode(r.Tp, r.I0));
  PrintOut("");
  if (echo) PrintOut(Concat("; ===> ", EchoLine(r.Ln)));
  velt::OutText(Concat(pad, "Stmt", IntToText(s), ": ", fields.Field(1)));
  velt::OutTab(40);
  PrintOut(Concat("Src Line:", IntToText(r.Ln)));
  for (int k = 0; k <= 5; ++k) {
    int32_t value = r.P(k);
    if (value != 0) PrintOperand(pad, Str(fields.Field(k + 2)), value);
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
      if (!levels.empty()) PrintOut(Concat(velt::Space(indent - 2), "<<<<<<"));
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
    Str pad = velt::Space(indent);
    PrintStatement(s, r, pad, echo);
    if (r.Rt != 0) {
      PrintOut(Concat(pad, ">>>>>>"));
      if (levels.size() >= kMaxNesting) {
        velt::StopDamaged(Concat("Statement chains nested deeper than 1000 levels at statement",
                                 IntToText(s)));
      }
      levels.push_back(Level{r.Rt, Follow::kSt, indent + 2});
    }
  }
}

}  // namespace shapix
