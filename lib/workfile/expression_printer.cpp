// Expression trees and lists, walked with an explicit stack of pending
// steps so that the order of the output is that of a recursive walk while
// the depth of a tree costs heap, not machine stack.
#include "expression_printer.h"

#include <charconv>
#include <string>
#include <vector>

#include "workfile.h"

namespace velt {
namespace {

// One pending step of a walk.
struct Step {
  enum Kind { kExpr, kNodeLine, kPrm, kDim, kText } kind;
  int32_t node;   // expression number (kExpr, kNodeLine) or list node
  int32_t index;  // 1-based list position (kPrm, kDim)
};

class Walk {
 public:
  // Runs `first` and every step it leads to.
  void Run(Step first) {
    steps_.clear();
    visited_ = 0;
    steps_.push_back(first);
    while (!steps_.empty()) {
      Step s = steps_.back();
      steps_.pop_back();
      switch (s.kind) {
        case Step::kExpr: Expr(s.node); break;
        case Step::kNodeLine: NodeLine(s.node); break;
        case Step::kPrm: Prm(s.node, s.index); break;
        case Step::kDim: Dim(s.node, s.index); break;
        case Step::kText: OutText("to:"); break;
      }
    }
  }

 private:
  // The record of node `e`, counted against the table size so that a cycle
  // ends the walk.
  const ExprRecord& Node(int32_t e, const char* via) {
    if (e < 1 || e > Work().expr_count) {
      StopDamaged(Concat("Expression number out of range in ", via, ":", IntToText(e)));
    }
    if (++visited_ > Work().expr_count) {
      StopDamaged(Concat("Expression walk passes ", LTrim(IntToText(Work().expr_count)),
                         " nodes (a cycle) at node", IntToText(e)));
    }
    return Work().exprs[e];
  }

  void Push(Step::Kind kind, int32_t node, int32_t index = 0) {
    steps_.push_back(Step{kind, node, index});
  }

  // Pushes the subtrees so that L is printed first, then R, then X.
  void PushSubtrees(const ExprRecord& r) {
    if (r.X != 0) Push(Step::kExpr, r.X);
    if (r.R != 0) Push(Step::kExpr, r.R);
    if (r.L != 0) Push(Step::kExpr, r.L);
  }

  void Expr(int32_t e) {
    if (e == 0) {
      PrintOut("");  // only ends the current line
      return;
    }
    if (e < 0) {
      WriteNodeLine("RegComm", "- - - - - - ");
      return;
    }
    const ExprRecord& r = Node(e, "tree");
    switch (r.Ty) {
      case 0:
        StopDamaged(Concat("Expression node of kind 0:", IntToText(e)));
      case kExVarList:
        FmtVarListFrom(e);
        return;
      case kExArrayInfo:
        NodeLine(e);
        PushSubtrees(r);
        Push(Step::kNodeLine, e);
        Push(Step::kDim, r.Lnk, 1);
        return;
      case kExUfunCall:
      case kExUsubCall:
      case kExSfunCall:
      case kExSsubCall:
        NodeLine(e);
        Push(Step::kPrm, r.Lnk, 1);
        return;
      default:
        NodeLine(e);
        PushSubtrees(r);
        return;
    }
  }

  // A node line: info and description, a tab to column 50, the ids. The
  // line is assembled in a reused buffer: it is printed at once and kept
  // nowhere, so it needs no pool string.
  void NodeLine(int32_t e) {
    const ExprRecord& r = Work().exprs[e];
    line_.assign("RT=").append(TypeNameText(r.RT));
    line_.append(", RC=").append(ClassNameText(r.RC)).append(", Ty=");
    AppendDescription(r);
    ids_.assign("E:");
    AppendPlain(ids_, e);
    AppendPlain(ids_.append(" l:"), r.L);
    AppendPlain(ids_.append(" r:"), r.R);
    AppendPlain(ids_.append(" x:"), r.X);
    AppendPlain(ids_.append(" k:"), r.Lnk);
    AppendPlain(ids_.append(" a:"), r.Pointer);
    WriteNodeLine(line_, ids_);
  }

  // Appends `text`, a temporary that lives until the end of the statement.
  void AppendTemp(Temp text) { line_.append(text.view()); }

  void AppendDescription(const ExprRecord& r) {
    WorkFile& w = Work();
    switch (r.Ty) {
      case kExNumber:
        line_.append("Num: Value=");
        if (r.Pointer >= 0 && r.Pointer <= w.number_count) {
          line_.append(w.numbers[r.Pointer].view());
        } else {
          line_.append(NumberRefText(r.Pointer));
        }
        return;
      case kExSymbol:
        line_.append("Sym: sName=");
        line_.append(SymbolRefText(r.Pointer));
        return;
      case kExString:
        line_.append("Str: Value=\"");
        if (r.Pointer >= 0 && r.Pointer <= w.string_count) {
          line_.append(w.strings[r.Pointer].view());
        } else {
          line_.append(StringRefText(r.Pointer));
        }
        line_.append("\"");
        return;
      case kExParmList: line_.append("PrmL"); return;
      case kExArrayInfo: line_.append("Array"); return;
      case kExRefLabel: line_.append("Ref Label, Name="); line_.append(SymbolRefText(r.Pointer)); return;
      case kExUfunCall: line_.append("UFCall, Name="); line_.append(SymbolRefText(r.Pointer)); return;
      case kExUsubCall: line_.append("USCall, Name="); line_.append(SymbolRefText(r.Pointer)); return;
      case kExSfunCall: line_.append("SFCall, Name="); AppendTemp(ExprName(r.Pointer)); return;
      case kExSsubCall: line_.append("SSCall, Name="); AppendTemp(ExprName(r.Pointer)); return;
      default: line_.append("Opr: "); AppendTemp(ExprName(r.Ty)); return;
    }
  }

  // The decimal of v without a leading blank.
  static void AppendPlain(std::string& s, int32_t v) {
    char digits[12];
    auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    s.append(digits, end);
  }

  static void WriteNodeLine(StrRef text, StrRef ids) {
    SetCurrentOutput(kOutputChannel);
    PrintText(std::move(text));
    PrintTab(50);
    PrintLine(std::move(ids));
    SetCurrentOutput(-1);
  }

  void Prm(int32_t p, int32_t i) {
    if (p == 0) return;
    const ExprRecord& r = Node(p, "parameter list");
    if (r.Ty != kExParmList) StopDamaged(Concat("Not a parameter list node:", IntToText(p)));
    PrintOut(Concat("Prm:", IntToText(i), " "));
    Push(Step::kPrm, r.Lnk, i + 1);
    if (r.R != 0) Push(Step::kExpr, r.R);
  }

  void Dim(int32_t a, int32_t i) {
    if (a == 0) return;
    const ExprRecord& r = Node(a, "dimension list");
    if (r.Ty != kExArrayInfo) StopDamaged(Concat("Not a dimension node:", IntToText(a)));
    OutText(Concat("Dim:", IntToText(i), " "));
    Push(Step::kDim, r.Lnk, i + 1);
    if (r.L != 0) {
      Push(Step::kExpr, r.R);  // an absent upper bound only ends the line
      Push(Step::kText, 0);
      Push(Step::kExpr, r.L);
    } else if (r.R != 0) {
      Push(Step::kExpr, r.R);
    } else {
      PrintOut("asdfasdf????");
    }
  }

 public:
  // The variable list prints no subtrees, so it needs no pending steps.
  void FmtVarListFrom(int32_t v) {
    if (v == 0) {
      PrintOut("Var List Empty???");
      return;
    }
    for (int32_t i = 1; v != 0; ++i) {
      const ExprRecord& r = Node(v, "variable list");
      if (r.Ty != kExVarList) StopDamaged(Concat("Not a variable list node:", IntToText(v)));
      OutText(Concat("Var:", IntToText(i), " "));
      const ExprRecord& s = Node(r.R, "variable list entry");
      if (s.Ty != kExSymbol) StopDamaged(Concat("Not a symbol node:", IntToText(r.R)));
      SetCurrentOutput(kOutputChannel);
      PrintZone();
      SetCurrentOutput(-1);
      PrintOut(SymbolRefText(s.Pointer));
      v = r.Lnk;
    }
  }

  void ResetCount() { visited_ = 0; }

 private:
  std::vector<Step> steps_;
  int32_t visited_ = 0;
  std::string line_;
  std::string ids_;
};

Walk& TheWalk() {
  static Walk walk;
  return walk;
}

}  // namespace

void OutText(StrRef text) {
  SetCurrentOutput(kOutputChannel);
  PrintText(std::move(text));
  SetCurrentOutput(-1);
}

void OutTab(int column) {
  SetCurrentOutput(kOutputChannel);
  PrintTab(column);
  SetCurrentOutput(-1);
}

void StopDamaged(StrRef problem) {
  PrintLine(std::move(problem));
  Stop();
}

void FmtExpr(int32_t e) { TheWalk().Run(Step{Step::kExpr, e, 0}); }
void FmtPrm(int32_t p) { TheWalk().Run(Step{Step::kPrm, p, 1}); }
void FmtDim(int32_t a) { TheWalk().Run(Step{Step::kDim, a, 1}); }

void FmtVarList(int32_t v) {
  TheWalk().ResetCount();
  TheWalk().FmtVarListFrom(v);
}

}  // namespace velt
