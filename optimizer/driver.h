// The optimizer's main flow: files, the read loop, statement groups, the
// console lines.
#pragma once

#include <string_view>

#include "frame.h"
#include "window_scan.h"

namespace trimmo {

constexpr int kInputChannel = 1;
constexpr int kOutputChannel = 2;

const velt::ProgramIdentity& TrimmoIdentity();

// The main module: opening sequence, the run over the listing, completion.
void TrimmoMain();

// Report lines go to the output file ahead of the group's records.
class FileReport : public ReportSink {
 public:
  // Error 52 for a channel outside -2..255.
  explicit FileReport(int channel);
  void Report(std::string_view pattern) override;
  // The place of the fire is no part of the output.
  void ReportFiring(std::string_view pattern, const Firing& firing) override {
    (void)firing;
    FileReport::Report(pattern);
  }

 private:
  velt::OutputSink sink_;  // the channel, with its entry looked up once
};

// Copies the listing on kInputChannel to kOutputChannel: pass-through
// lines trimmed, statement groups scanned and written back, each fire
// reported to `report` (the program's own: a FileReport on kOutputChannel).
void OptimizeListing(ReportSink& report);
void OptimizeListing();

// The elapsed time between two readings of the clock (seconds since
// midnight); a negative difference means midnight passed.
struct Elapsed {
  bool crossed_midnight;
  float seconds;
};
Elapsed ElapsedSeconds(float start, float end);

// Prints the midnight line when needed, then "Completed! - " with the
// elapsed time at column 50.
void PrintCompletion(float start, float end);

}  // namespace trimmo
