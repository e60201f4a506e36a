// Judges one rule firing: the window's live lines before the rule fired
// and the lines that replaced them run from the same initial states, and
// what they do is compared under the window convention (and once more with
// the convention relaxed, to tell "sound only by the convention").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "instruction.h"

namespace trimmo::model {

struct Firing {
  std::string procedure;
  std::vector<LineText> before, after;
  std::vector<LineText> later;  // the group's live lines after the window
  std::vector<std::string> before_text, after_text;  // as listing lines
  bool outside_edit = false;    // the rule changed a record outside its window
};

enum class Verdict { kSound, kUnsound, kConventionOnly, kNotJudged };

struct Judgement {
  Verdict verdict = Verdict::kSound;
  std::string why;     // what differs (or why not judged)
  std::string state;   // the first initial state that shows it
  // For "sound only by the convention": the part of the convention the
  // rewrite relies on (flags dead, temporaries, registers read later, calls
  // reading registers, the string routines' contract).
  std::string relies_on;
  int states_run = 0;
};

Judgement JudgeFiring(const Firing& firing, int states, uint64_t seed);

}  // namespace trimmo::model
