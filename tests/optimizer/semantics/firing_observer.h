// Watches the program's rules fire, from outside them: a rule set whose
// procedures wrap the program's own. Before a procedure runs, the window's
// live lines and the whole store are copied; when it reports a firing, the
// live lines that now stand between the window's neighbours are taken as
// the lines that replace the window.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "firing_judge.h"
#include "line_store.h"
#include "rule_table.h"

namespace trimmo::model {

// A listing line's fields as the model reads them.
LineText TextOf(const LineRecord& r);
// A record as a listing line, bytes outside printable ASCII as {XX}.
std::string ListingLine(const LineRecord& r);

class FiringObserver {
 public:
  // Receives every firing while the observer is installed.
  explicit FiringObserver(std::function<void(const Firing&)> sink);
  ~FiringObserver();
  FiringObserver(const FiringObserver&) = delete;
  FiringObserver& operator=(const FiringObserver&) = delete;

  // The wrapping rule set (same rows and sizes as the program's).
  const RuleSet& rules() const { return *rules_; }

  // Called by the wrappers.
  bool Observe(int entry, Rule& r);

 private:
  std::function<void(const Firing&)> sink_;
  std::vector<DispatchEntry> entries_;
  std::unique_ptr<RuleSet> rules_;
};

// Parses a group's lines into the observed store and scans it with
// `rules`, as the driver does.
void ScanGroup(const std::vector<std::string>& lines, const RuleSet& rules);
// The lines of the store as the last ScanGroup left it, as ListingLine
// shows them.
std::vector<std::string> ScannedLines();

}  // namespace trimmo::model
