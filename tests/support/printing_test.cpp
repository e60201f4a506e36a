// Printing: tab stops, print zones, the column of a channel, the number
// printing forms, and the colour state with and without a terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "child_process.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;
using velt_test::ReadWholeFile;

// Prints into a file channel and hands back what arrived in the file.
class Printing : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time from writing into
    // one another's file.
    path_ = (fs::temp_directory_path() / ("velt_printing_" + std::to_string(getpid()))).string();
    velt::Open(path_, 2, -1, velt::kOpenWriteText);
    velt::SetCurrentOutput(2);
  }
  void TearDown() override {
    velt::SetCurrentOutput(-1);
    velt::Close(2);
    std::remove(path_.c_str());
  }
  // Closing channel 2 pushes its buffered text into the file, so the read comes after the close.
  // The same path is then opened for writing again, which gives the next case an empty file and
  // column 0. Each call therefore returns just what was printed since the one before.
  std::string Printed() {
    velt::SetCurrentOutput(-1);
    velt::Close(2);
    std::string text = ReadWholeFile(path_);
    velt::Open(path_, 2, -1, velt::kOpenWriteText);
    velt::SetCurrentOutput(2);
    return text;
  }
  // Reaches the wanted column only when the line is still empty, since it simply prints that many
  // characters. The column must not be negative, as the cast would turn it into a huge length.
  static void MoveTo(int column) { velt::PrintText(std::string(static_cast<size_t>(column), 'x')); }

  std::string path_;
};

// One row of the two movement tables. The expected text is built in this order: the starting
// characters, the line end if there is one, then the blanks.
struct MoveCase {
  int start;      // column before the move
  int n;          // tab argument (unused for zones)
  int blanks;     // blanks written after the line end, if any
  bool line_end;  // a line end comes first
  int column;     // column after the move
};

TEST_F(Printing, TabMovesToColumnNCountedFromOne) {
  // Arguments above 80 wrap round: 85 acts as 5 and lands in column 4, while 80 itself still means
  // column 79. A target left of the current column needs a new line first, so 10 from column 12
  // gives a line end and 9 blanks. Being there already writes nothing. Zero, negative numbers and
  // 160 give a line end and column 0.
  const MoveCase cases[] = {
      {0, 10, 9, false, 9},   {9, 10, 0, false, 9},  {12, 10, 9, true, 9},
      {0, 85, 4, false, 4},   {0, 160, 0, true, 0},  {5, 0, 0, true, 0},
      {5, -3, 0, true, 0},    {0, 1, 0, false, 0},   {0, 80, 79, false, 79},
      {3, 81, 0, true, 0},    {79, 80, 0, false, 79}, {79, 81, 0, true, 0},
  };
  for (const MoveCase& c : cases) {
    MoveTo(c.start);
    velt::PrintTab(c.n);
    // The column has to be asked for before Printed, which closes the channel and opens it afresh.
    EXPECT_EQ(velt::ChannelColumn(2), c.column) << "tab " << c.n << " from " << c.start;
    std::string expected = std::string(static_cast<size_t>(c.start), 'x') +
                           (c.line_end ? "\r\n" : "") +
                           std::string(static_cast<size_t>(c.blanks), ' ');
    EXPECT_EQ(Printed(), expected) << "tab " << c.n << " from " << c.start;
  }
}

TEST_F(Printing, ZoneMovesToTheNextFourteenColumnZone) {
  // A start on a zone boundary still moves a whole zone, so 14 goes to 28 with 14 blanks. The last
  // zone starts at column 70: 56 can still reach it, but 57 already goes to a new line.
  const MoveCase cases[] = {
      {0, 0, 14, false, 14}, {20, 0, 8, false, 28}, {56, 0, 14, false, 70},
      {57, 0, 0, true, 0},   {13, 0, 1, false, 14}, {14, 0, 14, false, 28},
      {42, 0, 14, false, 56}, {70, 0, 0, true, 0},
  };
  for (const MoveCase& c : cases) {
    MoveTo(c.start);
    velt::PrintZone();
    EXPECT_EQ(velt::ChannelColumn(2), c.column) << "zone from " << c.start;
    std::string expected = std::string(static_cast<size_t>(c.start), 'x') +
                           (c.line_end ? "\r\n" : "") +
                           std::string(static_cast<size_t>(c.blanks), ' ');
    EXPECT_EQ(Printed(), expected) << "zone from " << c.start;
  }
}

TEST_F(Printing, NumbersArePrintedWithTheirSignPlaceAndOneBlank) {
  // Without a second argument the cursor stays on the line. A positive number has a blank where
  // the minus sign would stand, and one more blank follows every number.
  velt::PrintInt(5);
  velt::PrintInt(-5, velt::PrintEnd::kNewLine);
  EXPECT_EQ(velt::ChannelColumn(2), 0);
  velt::PrintInt(42, velt::PrintEnd::kZone);
  EXPECT_EQ(velt::ChannelColumn(2), 14);
  // A fraction below one loses the zero before its point, so -0.05 is expected as "-.05".
  velt::PrintFloat(2.5);
  velt::PrintFloat(-0.05, velt::PrintEnd::kNewLine);
  velt::PrintFloat(1e10, velt::PrintEnd::kNewLine);
  // " 42 " fills 4 columns of the first zone; the zone move adds 10 blanks.
  EXPECT_EQ(Printed(), " 5 -5 \r\n 42 " + std::string(10, ' ') + " 2.5 -.05 \r\n 1e+10 \r\n");
}

TEST_F(Printing, LinesResetTheColumnAndLongLinesArriveWhole) {
  velt::PrintText("abc");
  EXPECT_EQ(velt::ChannelColumn(2), 3);
  velt::PrintLine("def");
  EXPECT_EQ(velt::ChannelColumn(2), 0);
  // Far longer than the 80 columns that tabs work with, yet no line end may be put inside it.
  std::string long_line(10000, 'L');
  velt::PrintLine(long_line);
  velt::PrintNewLine();
  EXPECT_EQ(Printed(), "abcdef\r\n" + long_line + "\r\n\r\n");
}

TEST(Colour, TheAttributeIsBackgroundTimesSixteenPlusForeground) {
  // The colour state outlives a test, so it is reset here and again at the end.
  velt::ResetPrinting();
  EXPECT_EQ(velt::ColourAttribute(), 7);
  velt::Colour(11);
  EXPECT_EQ(velt::ColourAttribute(), 11);
  // A foreground of -1 keeps the 11 set before, so only the background changes and the attribute
  // becomes 27.
  velt::Colour(-1, 1);
  EXPECT_EQ(velt::ColourAttribute(), 1 * 16 + 11);
  velt::Colour(20, 17);  // kept as given, shown modulo 16
  EXPECT_EQ(velt::ColourAttribute(), 1 * 16 + 4);
  velt::Colour(-5, -5);
  EXPECT_EQ(velt::ColourAttribute(), 1 * 16 + 4);
  velt::ResetPrinting();
}

TEST(Colour, RedirectedOutputIsNotTouched) {
  std::string path = (fs::temp_directory_path() / ("velt_colour_" + std::to_string(getpid()))).string();
  velt_test::ChildOptions options;
  options.set_env = {{"VELT_QUIET", "yes"}};
  options.stdout_path = path;
  velt_test::ChildResult r = velt_test::RunChild(VELT_FATAL_PROBE, {"colour"}, options);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(ReadWholeFile(path), "after\r\n");
  std::remove(path.c_str());
}

// Runs the colour probe with its standard output on a pseudo-terminal and
// hands back what the terminal received; false when there is no terminal.
bool ShownOnATerminal(const velt_test::ChildOptions& base, std::string& shown) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return false;
  // The terminal side can be opened only after grantpt and unlockpt have succeeded. O_NOCTTY keeps
  // it from becoming the controlling terminal of the test process.
  int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  if (slave < 0) return false;
  velt_test::ChildOptions options = base;
  options.set_env.push_back({"VELT_QUIET", "yes"});
  options.stdout_fd = slave;
  velt_test::ChildResult r = velt_test::RunChild(VELT_FATAL_PROBE, {"colour"}, options);
  // The child has ended by now, because RunChild waits for it. With this last descriptor closed,
  // reading the master comes to an end once the waiting output is used up.
  close(slave);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  char buffer[256];
  while (true) {
    pollfd p{master, POLLIN, 0};
    // The 200 milliseconds bound the wait, so a terminal that stays silent cannot hang the test.
    if (poll(&p, 1, 200) <= 0) break;
    ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    shown.append(buffer, static_cast<size_t>(n));
  }
  close(master);
  return true;
}

TEST(Colour, ATerminalGetsTheColourOnItsOwnBackgroundAndItsOwnColoursBack) {
  velt_test::ChildOptions options;
  options.set_env = {{"TERM", "xterm"}};
  // A NO_COLOR inherited from the caller's environment would switch off the very sequences looked
  // for here.
  options.unset_env = {"NO_COLOR"};
  std::string shown;
  if (!ShownOnATerminal(options, shown)) GTEST_SKIP() << "no pseudo-terminal here";
  // Colour 11 (light cyan) on the terminal's own background (49, not a
  // forced black 40), then the text, then the terminal's own colours.
  size_t colour = shown.find("\x1b[96;49m");
  size_t text = shown.find("after");
  size_t reset = shown.find("\x1b[0m");
  // These checks must come before the comparisons: npos is the largest size_t, so a missing reset
  // would otherwise count as coming after the text.
  ASSERT_NE(colour, std::string::npos) << shown;
  ASSERT_NE(text, std::string::npos) << shown;
  ASSERT_NE(reset, std::string::npos) << shown;
  EXPECT_LT(colour, text);
  EXPECT_LT(text, reset);
}

struct NoColourCase {
  const char* why;
  std::vector<std::pair<std::string, std::string>> set_env;
  std::vector<std::string> unset_env;
};

TEST(Colour, NoColourAndADumbTerminalTurnColourOff) {
  // The rows with NO_COLOR use xterm, which does get colour in the test above, so the variable
  // alone makes the difference. The dumb terminal row removes NO_COLOR for the same reason.
  const NoColourCase cases[] = {
      {"NO_COLOR set", {{"NO_COLOR", "1"}, {"TERM", "xterm"}}, {}},
      {"NO_COLOR empty", {{"NO_COLOR", ""}, {"TERM", "xterm"}}, {}},
      {"TERM=dumb", {{"TERM", "dumb"}}, {"NO_COLOR"}},
  };
  for (const NoColourCase& c : cases) {
    velt_test::ChildOptions options;
    options.set_env = c.set_env;
    options.unset_env = c.unset_env;
    std::string shown;
    if (!ShownOnATerminal(options, shown)) GTEST_SKIP() << "no pseudo-terminal here";
    // Without this check, a child that printed nothing would pass the search for escape bytes.
    EXPECT_NE(shown.find("after"), std::string::npos) << c.why << ": " << shown;
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << c.why << ": " << shown;
  }
}

}  // namespace
