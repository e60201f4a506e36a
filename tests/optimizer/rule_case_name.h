// Test names for tables of rule cases: the rule's name as it stands in the
// case's expected stop message ("... Peep4CAL"), so that a failing case
// names its rule.
#pragma once

#include <regex>
#include <string>

namespace trimmo {

inline std::string RuleNameIn(const char* message) {
  std::cmatch found;
  std::regex rule("Peep[0-9]+[A-Za-z]+");
  return std::regex_search(message, found, rule) ? found.str() : std::string("unnamed");
}

// For INSTANTIATE_TEST_SUITE_P over cases with a `message_regex` field.
struct RuleCaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return RuleNameIn(info.param.message_regex);
  }
};

}  // namespace trimmo
