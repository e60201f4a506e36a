// Listing lines at the edges of the line reader: the longest line it takes
// (32767 bytes) and the first it refuses (32768 bytes, error 127), a byte
// 26 that ends the input wherever it stands, and a lone CR after the last
// line end (error 62).
#include <gtest/gtest.h>

#include <string>

#include "fatal_report.h"
#include "fixtures.h"
#include "common_names.h"

namespace robust {
namespace {

constexpr int kLongestLine = 32767;
const std::string kCompleted = "Completed! - ";

struct Outcome {
  RunResult run;
  std::string output;
  bool output_exists;
  bool input_unchanged;
};

Outcome Optimize(const std::string& listing) {
  ScratchDir dir("listing");
  dir.Write("prog.asd", listing);
  Outcome outcome;
  outcome.run = RunProgram(Trimmo().program, {"prog"}, dir.path());
  // A failed run leaves what it wrote beside the output's name.
  const std::string written = outcome.run.exit_code == 0 ? "prog.ase" : "prog.ase.partial";
  outcome.output_exists = dir.Has(written);
  outcome.output = dir.Read(written);
  outcome.input_unchanged = dir.Read("prog.asd") == listing;
  return outcome;
}

// The output of a clean run over `listing`.
std::string CleanOutput(const std::string& listing) {
  Outcome outcome = Optimize(listing);
  EXPECT_TRUE(EndedCleanly(outcome.run));
  return outcome.output;
}

// --- Long lines ----------------------------------------------------------

// A pass-through line with no blanks at its ends comes out as it went in.
struct AcceptedCase {
  std::string label;
  std::string listing;
  std::string expected;
};
void PrintTo(const AcceptedCase& c, std::ostream* os) { *os << c.label; }


class PassThroughLine : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(PassThroughLine, PassesThroughWhole) {
  const AcceptedCase& c = GetParam();
  Outcome outcome = Optimize(c.listing);
  EXPECT_TRUE(EndedCleanly(outcome.run));
  EXPECT_NE(outcome.run.out.find(kCompleted), std::string::npos) << outcome.run.out;
  EXPECT_TRUE(outcome.output == c.expected)
      << "output of " << outcome.output.size() << " bytes, expected " << c.expected.size();
}

const std::string kLong(kLongestLine, 'x');

INSTANTIATE_TEST_SUITE_P(
    Lines, PassThroughLine,
    ::testing::Values(
        AcceptedCase{"between_short_lines", "first\r\n" + kLong + "\r\nlast\r\n",
                     "first\r\n" + kLong + "\r\nlast\r\n"},
        AcceptedCase{"last_without_line_end", "first\r\n" + kLong, "first\r\n" + kLong + "\r\n"},
        AcceptedCase{"lf_line_ends", "first\n" + kLong + "\nlast\n",
                     "first\r\n" + kLong + "\r\nlast\r\n"},
        AcceptedCase{"two_in_a_row", kLong + "\r\n" + kLong + "\r\n",
                     kLong + "\r\n" + kLong + "\r\n"}),
    [](const auto& info) { return info.param.label; });

// Bytes that mean something to the reader elsewhere are plain text inside
// a line: NUL bytes, and the byte 0xFE that the reader hands back for the
// end of the input (a line holding only that byte is not the end).
INSTANTIATE_TEST_SUITE_P(
    Bytes, PassThroughLine,
    ::testing::Values(
        AcceptedCase{"nul_bytes", std::string("a\0b\r\n\0\r\nlast\r\n", 14),
                     std::string("a\0b\r\n\0\r\nlast\r\n", 14)},
        AcceptedCase{"end_marker_byte_line", "first\r\n\xfe\r\nlast\r\n",
                     "first\r\n\xfe\r\nlast\r\n"},
        AcceptedCase{"end_marker_byte_with_blanks", "first\r\n  \xfe  \r\nlast\r\n",
                     "first\r\n\xfe\r\nlast\r\n"}),
    [](const auto& info) { return info.param.label; });

// A line that reaches 32768 bytes stops the run with error 127; the output
// holds what was written before the line (a group being read is lost with
// it), and the completion line never comes.
struct RefusedCase {
  std::string label;
  std::string listing;
  std::string written_before;  // a listing whose clean output is the expected one
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.label; }


class LongLineRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(LongLineRefused, StopsWithStringInputTooLong) {
  const RefusedCase& c = GetParam();
  Outcome outcome = Optimize(c.listing);
  EXPECT_TRUE(EndedWithReport(outcome.run, BasicError(127, "String Input Too Long")));
  EXPECT_EQ(outcome.run.out, " Optimizing: prog.asd");
  EXPECT_TRUE(outcome.input_unchanged);
  EXPECT_EQ(outcome.output, CleanOutput(c.written_before));
}

const std::string kTooLong(kLongestLine + 1, 'x');
const std::string kGroupLine = "+ \x9f" "0100012 LIT      L eax 1\tx = 1\r\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, LongLineRefused,
    ::testing::Values(
        RefusedCase{"followed_by_line_end", "first\r\n" + kTooLong + "\r\nlast\r\n", "first\r\n"},
        RefusedCase{"at_end_of_file", "first\r\n" + kTooLong, "first\r\n"},
        RefusedCase{"far_too_long", "first\r\n" + std::string(100000, 'y') + "\r\n", "first\r\n"},
        RefusedCase{"first_line", kTooLong + "\r\n", ""},
        RefusedCase{"inside_a_group",
                    "; before\r\n" + kGroupLine + "+ \x9f" "0100012 LIT      L eax 2\t" +
                        std::string(kLongestLine, 'n') + "\r\n",
                    "; before\r\n"},
        // The line that would end the group cannot be read: the group is lost.
        RefusedCase{"ending_a_group", "; before\r\n" + kGroupLine + kGroupLine + kTooLong + "\r\n",
                    "; before\r\n"},
        RefusedCase{"after_a_group", kGroupLine + kGroupLine + "; after\r\n" + kTooLong + "\r\n",
                    kGroupLine + kGroupLine + "; after\r\n"}),
    [](const auto& info) { return info.param.label; });

// --- Byte 26 -------------------------------------------------------------

// The listing ends just before a byte 26, whatever follows it on disk: the
// run is clean and its output is that of the listing cut there.
struct EndByteCase {
  std::string label;
  // Makes the listing up to the byte 26 and what follows it.
  std::pair<std::string, std::string> (*make)();
};
void PrintTo(const EndByteCase& c, std::ostream* os) { *os << c.label; }


class EndOfFileByte : public ::testing::TestWithParam<EndByteCase> {};

TEST_P(EndOfFileByte, EndsTheListing) {
  const auto [before, after] = GetParam().make();
  Outcome outcome = Optimize(before + '\x1a' + after);
  EXPECT_TRUE(EndedCleanly(outcome.run));
  EXPECT_NE(outcome.run.out.find(kCompleted), std::string::npos) << outcome.run.out;
  EXPECT_EQ(outcome.output, CleanOutput(before));
  // The cut matters: the bytes after the 26 would have changed the output.
  EXPECT_NE(outcome.output, CleanOutput(before + after));
}

std::pair<std::string, std::string> SplitAt(const std::string& text, size_t at) {
  return {text.substr(0, at), text.substr(at)};
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EndOfFileByte,
    ::testing::Values(
        EndByteCase{"first_byte", [] { return std::pair<std::string, std::string>(
                                           "", "first\r\nsecond\r\n"); }},
        EndByteCase{"inside_a_line", [] { return SplitAt("first\r\nsecond\r\nthird\r\n", 10); }},
        EndByteCase{"at_a_line_start", [] { return SplitAt("first\r\nsecond\r\n", 7); }},
        // In the note of a line of the example's first statement group.
        EndByteCase{"inside_a_group",
                    [] {
                      std::string demo = DemoListing(1);
                      return SplitAt(demo, demo.find('\t', demo.find("\n+ ")) + 3);
                    }},
        // The same, past the first 4096-byte buffer of the reader.
        EndByteCase{"past_the_first_buffer",
                    [] {
                      std::string demo = DemoListing(3);
                      return SplitAt(demo, demo.find('\t', demo.find("\n+ ", 5000)) + 3);
                    }}),
    [](const auto& info) { return info.param.label; });

// --- A lone CR after the last line end -----------------------------------

// The end-of-file test sees the CR and says there is more; the line read
// then finds nothing before the end: error 62.
TEST(LoneCarriageReturn, AfterTheLastLineEndIsInputPastEnd) {
  Outcome outcome = Optimize("first\r\nsecond\r\n\r");
  EXPECT_TRUE(EndedWithReport(outcome.run, BasicError(62, "Input past end of file")));
  EXPECT_EQ(outcome.output, CleanOutput("first\r\nsecond\r\n"));
}

}  // namespace
}  // namespace robust
