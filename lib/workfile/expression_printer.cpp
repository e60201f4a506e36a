// Expression trees and lists, walked with an explicit stack of pending
// steps so that the order of the output is that of a recursive walk while
// the depth of a tree costs heap, not machine stack.
#include "expression_printer.h"

#include <string>
#include <vector>

#include "output_line.h"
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
    line_.Clear();
    line_ << "RT=" << TypeNameText(r.RT) << ", RC=" << ClassNameText(r.RC) << ", Ty=";
    AppendDescription(r);
    OutText(line_.view());
    OutTab(50);
    line_.Clear();
    (line_ << "E:").Plain(e);
    (line_ << " l:").Plain(r.L);
    (line_ << " r:").Plain(r.R);
    (line_ << " x:").Plain(r.X);
    (line_ << " k:").Plain(r.Lnk);
    (line_ << " a:").Plain(r.Pointer);
    PrintOut(line_.view());
  }

  void AppendDescription(const ExprRecord& r) {
    WorkFile& w = Work();
    switch (r.Ty) {
      case kExNumber:
        line_ << "Num: Value=";
        if (r.Pointer >= 0 && r.Pointer <= w.number_count) {
          line_ << w.numbers[r.Pointer];
        } else {
          line_ << NumberRefText(r.Pointer);
        }
        return;
      case kExSymbol: line_ << "Sym: sName=" << SymbolRefText(r.Pointer); return;
      case kExString:
        line_ << "Str: Value=\"";
        if (r.Pointer >= 0 && r.Pointer <= w.string_count) {
          line_ << w.strings[r.Pointer];
        } else {
          line_ << StringRefText(r.Pointer);
        }
        line_ << '"';
        return;
      case kExParmList: line_ << "PrmL"; return;
      case kExArrayInfo: line_ << "Array"; return;
      case kExRefLabel: line_ << "Ref Label, Name=" << SymbolRefText(r.Pointer); return;
      case kExUfunCall: line_ << "UFCall, Name=" << SymbolRefText(r.Pointer); return;
      case kExUsubCall: line_ << "USCall, Name=" << SymbolRefText(r.Pointer); return;
      case kExSfunCall: line_ << "SFCall, Name=" << ExprName(r.Pointer); return;
      case kExSsubCall: line_ << "SSCall, Name=" << ExprName(r.Pointer); return;
      default: (line_ << "Opr: ").ExprKind(r.Ty); return;
    }
  }

  static void WriteNodeLine(StrRef text, StrRef ids) {
    OutText(std::move(text));
    OutTab(50);
    PrintOut(std::move(ids));
  }

  void Prm(int32_t p, int32_t i) {
    if (p == 0) return;
    const ExprRecord& r = Node(p, "parameter list");
    if (r.Ty != kExParmList) StopDamaged(Concat("Not a parameter list node:", IntToText(p)));
    line_.Clear();
    ((line_ << "Prm:").Int(i) << " ").Out();
    Push(Step::kPrm, r.Lnk, i + 1);
    if (r.R != 0) Push(Step::kExpr, r.R);
  }

  void Dim(int32_t a, int32_t i) {
    if (a == 0) return;
    const ExprRecord& r = Node(a, "dimension list");
    if (r.Ty != kExArrayInfo) StopDamaged(Concat("Not a dimension node:", IntToText(a)));
    line_.Clear();
    OutText(((line_ << "Dim:").Int(i) << " ").view());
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
      line_.Clear();
      OutText(((line_ << "Var:").Int(i) << " ").view());
      const ExprRecord& s = Node(r.R, "variable list entry");
      if (s.Ty != kExSymbol) StopDamaged(Concat("Not a symbol node:", IntToText(r.R)));
      OutZone();
      PrintOut(SymbolRefText(s.Pointer));
      v = r.Lnk;
    }
  }

  void ResetCount() { visited_ = 0; }

 private:
  std::vector<Step> steps_;
  int32_t visited_ = 0;
  OutputLine line_;
};

Walk& TheWalk() {
  static Walk walk;
  return walk;
}

}  // namespace

void StopDamaged(StrRef problem) {
  FlushPendingOutput();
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
