// Reading the fatal error report that a program leaves on standard error.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "common_names.h"

namespace robust {

// The report opens with two line ends (an empty line on a fresh console),
// then the error line and the message line, then the "   at " line.
struct ReportHead {
  std::string error_line;
  std::string message_line;
};

// The head of the report that `err` begins with; nothing when `err` does
// not begin with a well-formed report.
std::optional<ReportHead> ReadReportHead(std::string_view err);

// The error and message lines of a numbered error (Basic Error) and of a
// failed system service with the system's error value.
ReportHead BasicError(int code, std::string_view message);
ReportHead LibraryError(int code, std::string_view message);
ReportHead SystemError(std::string_view service, int error_value);

// Passes when the run ended with exit code 1 after a report whose head is
// `want`.
::testing::AssertionResult EndedWithReport(const RunResult& run, const ReportHead& want);

// Passes when the run ended with exit code 0 and wrote no report.
::testing::AssertionResult EndedCleanly(const RunResult& run);

}  // namespace robust
