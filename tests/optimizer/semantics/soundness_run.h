// Runs statement groups through the program's rules and judges every
// firing. Groups are scanned in a child process, since a rule may stop the
// program (Halt) on a window it cannot handle; such a group is counted as
// halted and the run goes on with the next one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rule_table.h"

namespace trimmo::model {

struct GroupInput {
  std::string origin;  // golden case or seed and group number
  std::vector<std::string> lines;
};

struct ProcedureTally {
  int count = 0;
  std::string first;  // the first example, in full
};

struct SoundnessSummary {
  int groups = 0;
  int changed_groups = 0;  // groups in which some rule fired
  int halted = 0;          // groups on which a rule stopped the program
  int crashed = 0;         // groups whose scan ended any other way (a fault)
  int firings = 0;
  int judged = 0;
  int sound = 0;
  int unsound = 0;
  int convention_only = 0;
  int not_judged = 0;
  double seconds = 0;
  std::map<std::string, ProcedureTally> unsound_by_procedure;
  std::map<std::string, ProcedureTally> convention_by_procedure;
  std::map<std::string, ProcedureTally> convention_by_case;  // first: where
  std::map<std::string, ProcedureTally> not_judged_by_reason;  // first: where
  std::map<std::string, ProcedureTally> halted_by_message;     // first: where
  std::string first_crash;

  void Add(const SoundnessSummary& more);
  std::string Report() const;
};

// Judges every firing in `groups`, `states` initial states per firing.
SoundnessSummary JudgeGroups(const std::vector<GroupInput>& groups, int states);

// What the scan makes of each of `groups` with `rules`: its lines as
// ScannedLines gives them, one per line, or "halt: " and the first line of
// what a rule that stopped the program printed. Scanned in child processes,
// as JudgeGroups does.
std::vector<std::string> GroupOutcomes(const std::vector<GroupInput>& groups,
                                       const RuleSet& rules);

// The statement groups of a listing file's text.
std::vector<GroupInput> GroupsOfListing(const std::string& text, const std::string& origin);

}  // namespace trimmo::model
