// Expression trees and lists, walked with an explicit stack of pending
// steps so that the order of the output is that of a recursive walk while
// the depth of a tree costs heap, not machine stack.
#include "expression_printer.h"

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
      WriteNodeLine("", "RegComm", "- - - - - - ");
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

  void NodeLine(int32_t e) {
    const ExprRecord& r = Work().exprs[e];
    Str info;
    ConcatAssign(info, "RT=", TypeName(r.RT), ", RC=", ClassName(r.RC), ", Ty=");
    WriteNodeLine(std::move(info), Description(r), Ids(e, r));
  }

  static Temp Description(const ExprRecord& r) {
    WorkFile& w = Work();
    switch (r.Ty) {
      case kExNumber:
        if (r.Pointer >= 0 && r.Pointer <= w.number_count) {
          return Concat("Num: Value=", w.numbers[r.Pointer]);
        }
        return Concat("Num: Value=", NumberRef(r.Pointer));
      case kExSymbol: return Concat("Sym: sName=", SymbolRef(r.Pointer));
      case kExString:
        if (r.Pointer >= 0 && r.Pointer <= w.string_count) {
          return Concat("Str: Value=\"", w.strings[r.Pointer], "\"");
        }
        return Concat("Str: Value=\"", StringRef(r.Pointer), "\"");
      case kExParmList: return Concat("PrmL", "");
      case kExArrayInfo: return Concat("Array", "");
      case kExRefLabel: return Concat("Ref Label, Name=", SymbolRef(r.Pointer));
      case kExUfunCall: return Concat("UFCall, Name=", SymbolRef(r.Pointer));
      case kExUsubCall: return Concat("USCall, Name=", SymbolRef(r.Pointer));
      case kExSfunCall: return Concat("SFCall, Name=", ExprName(r.Pointer));
      case kExSsubCall: return Concat("SSCall, Name=", ExprName(r.Pointer));
      default: return Concat("Opr: ", ExprName(r.Ty));
    }
  }

  // The decimal of v without a leading blank.
  static Temp Plain(int32_t v) { return LTrim(IntToText(v)); }

  static Temp Ids(int32_t e, const ExprRecord& r) {
    Str ids;
    ConcatAssign(ids, "E:", Plain(e), " l:", Plain(r.L));
    ConcatAssign(ids, ids, " r:", Plain(r.R), " x:", Plain(r.X));
    return Concat(ids, " k:", Plain(r.Lnk), " a:", Plain(r.Pointer));
  }

  static void WriteNodeLine(StrRef info, StrRef txt, StrRef ids) {
    SetCurrentOutput(kOutputChannel);
    PrintText(std::move(info));
    PrintText(std::move(txt));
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
      PrintOut(SymbolRef(s.Pointer));
      v = r.Lnk;
    }
  }

  void ResetCount() { visited_ = 0; }

 private:
  std::vector<Step> steps_;
  int32_t visited_ = 0;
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
