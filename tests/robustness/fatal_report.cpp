/*
 * Checks how a program run ended, from its standard error and exit code. BasicError, LibraryError
 * and SystemError build the two lines a test expects, ReadReportHead cuts the actual two out of
 * the captured text, and EndedWithReport compares them. EndedCleanly parses nothing: any byte on
 * standard error fails it.
 */
#include "fatal_report.h"

#include <stdio.h>
#include <string.h>

namespace robust {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Pads with zeros to at least `digits` upper-case digits, so 127 with 4 gives 007F; a longer value
// keeps all its digits.
std::string Hex(unsigned value, int digits) {
  char text[16];
  snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

}  // namespace

std::optional<ReportHead> ReadReportHead(std::string_view err) {
  // A failed open names its file on one line before the report.
  constexpr std::string_view kOpenLine = "Cannot open ";
  if (err.substr(0, kOpenLine.size()) == kOpenLine) {
    size_t line_end = err.find(kLineEnd);
    if (line_end == std::string_view::npos) return std::nullopt;
    // The line goes with its own line end, so the report's two opening line ends must still
    // follow.
    err.remove_prefix(line_end + kLineEnd.size());
  }
  constexpr std::string_view kOpening = "\r\n\r\n";
  if (err.substr(0, kOpening.size()) != kOpening) return std::nullopt;
  std::string_view rest = err.substr(kOpening.size());
  ReportHead head;
  size_t end = rest.find(kLineEnd);
  if (end == std::string_view::npos) return std::nullopt;
  head.error_line = std::string(rest.substr(0, end));
  rest.remove_prefix(end + kLineEnd.size());
  end = rest.find(kLineEnd);
  if (end == std::string_view::npos) return std::nullopt;
  head.message_line = std::string(rest.substr(0, end));
  rest.remove_prefix(end + kLineEnd.size());
  // Requiring this prefix on the third line means a message that spans two lines is no report; the
  // text after it is not compared.
  if (rest.substr(0, 6) != "   at ") return std::nullopt;
  return head;
}

ReportHead BasicError(int code, std::string_view message) {
  return {"Basic Error 0x" + Hex(static_cast<unsigned>(code), 4) + " Occurred", std::string(message)};
}

ReportHead LibraryError(int code, std::string_view message) {
  // Codes come in negative and are shown positive: -1 gives 0x0001.
  return {"Run Time Error 0x" + Hex(static_cast<unsigned>(-code), 4) + " Occurred",
          std::string(message)};
}

// The message is the test process's own strerror text, so the expected wording follows its C
// library and locale.
ReportHead SystemError(std::string_view service, int error_value) {
  return {"System API " + std::string(service) + " Error 0x" +
              Hex(static_cast<unsigned>(error_value), 8) + " Occurred",
          strerror(error_value)};
}

::testing::AssertionResult EndedWithReport(const RunResult& run, const ReportHead& want) {
  std::optional<ReportHead> head = ReadReportHead(run.err);
  if (!head) return ::testing::AssertionFailure() << "no fatal report; " << run.Describe();
  if (head->error_line != want.error_line || head->message_line != want.message_line) {
    return ::testing::AssertionFailure()
           << "report head is\n  " << head->error_line << "\n  " << head->message_line
           << "\nexpected\n  " << want.error_line << "\n  " << want.message_line;
  }
  if (run.exit_code != 1) {
    return ::testing::AssertionFailure() << "report given but " << run.Describe();
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult EndedCleanly(const RunResult& run) {
  if (run.exit_code != 0 || !run.err.empty()) {
    return ::testing::AssertionFailure() << run.Describe();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace robust
