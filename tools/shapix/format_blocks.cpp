// The block listing: a double rule, the block's head line, and its
// initialisation, statement and clean-up chains under single-rule heads.
#include <string>

#include "shapix.h"
#include "expression_printer.h"
#include "output_line.h"
#include "workfile.h"

namespace shapix {
namespace {

using velt::Concat;
using velt::PrintOut;

constexpr int kRuleWidth = 79;

// The full rule is appended and the result cut to kRuleWidth, so heads of different length end at
// the same column: the 14 characters of "Block Cleanup " leave 65 for the rule.
void SectionHead(const char* title, const velt::Str& rule) {
  PrintOut("");
  PrintOut(velt::Left(Concat(title, rule), kRuleWidth));
}

}  // namespace

void FormatBlocks() {
  velt::WorkFile& w = velt::Work();
  velt::Str double_rule = velt::StringOf(kRuleWidth, 205);
  velt::Str rule = velt::StringOf(kRuleWidth, 196);
  PrintOut("");
  // Element 0 is not listed; real blocks start at 1.
  for (int32_t b = 1; b <= w.block_count; ++b) {
    const velt::BlockRecord block = w.blocks[b];
    PrintOut(double_rule);
    velt::OutputLine head;
    velt::OutText(((head << "Block").Int(b) << " : ").view());
    switch (block.Type) {
      case velt::kBlockModule: velt::OutText("  Module: "); break;
      case velt::kBlockFunction: velt::OutText("Function: "); break;
      case velt::kBlockSub: velt::OutText("     Sub: "); break;
      default:
        // The "Block n : " head is already written without a line end, so it is flushed before the
        // stop.
        velt::FlushPendingOutput();
        velt::Stop();
    }
    PrintOut(velt::SymbolRefText(block.Name));

    SectionHead("Block Initialize ", rule);
    FormatChain(block.Init, Follow::kIn, false);
    SectionHead("Block Statements ", rule);
    // Only this chain echoes source. The echo reads forward only, so a line number lower than one
    // already reached repeats the last line read.
    FormatChain(block.Stmt, Follow::kSt, true);
    SectionHead("Block Cleanup ", rule);
    FormatChain(block.Done, Follow::kDn, false);
  }
}

}  // namespace shapix
