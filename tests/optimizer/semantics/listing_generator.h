// Random statement groups shaped like what the rules look for: a literal,
// load, move, sign extension, address or call followed by lines that use
// its register, drawn from few register families (so that registers
// coincide) and few cells, some addressed through those registers (so that
// addresses alias).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trimmo::model {

// One instruction line in the listing's columns.
std::string MakeLine(unsigned char code, const std::string& mnemonic, const std::string& type,
                     const std::string& reg, const std::string& operand,
                     const std::string& note = "");

// The group of number `index` for `seed`: 2 to about 12 lines.
std::vector<std::string> RandomGroup(uint64_t seed, uint64_t index);

// A variant of a model group (a golden case's, which has the shape some
// rule looks for): register families renamed onto few families, cells
// addressed through the group's registers, literals replaced by edge
// values. Codes, mnemonics and types stay.
std::vector<std::string> MutatedGroup(const std::vector<std::string>& model, uint64_t seed,
                                      uint64_t index);

}  // namespace trimmo::model
