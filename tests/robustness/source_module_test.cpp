// The source module that a work file names cannot be read: it is missing,
// a directory, under a regular file, or not named at all. Shapix opens it
// before its listing, so no listing may be left. And the source module's
// own line ends: a byte 26 ends it, a lone CR after the last line end is
// error 62.
#include <errno.h>
#include <gtest/gtest.h>

#include <string>

#include "fatal_report.h"
#include "fixtures.h"
#include "common_names.h"

namespace robust {
namespace {

enum class Setup { kNothing, kDirectory, kRegularFile };

struct SourceCase {
  std::string label;
  std::string entry;  // name-table entry 7
  Setup setup;        // what is made under the name "made"
  ReportHead report;
};
void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.label; }


class UnreadableSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(UnreadableSource, StopsBeforeTheListing) {
  const SourceCase& c = GetParam();
  ScratchDir dir("source");
  dir.Write("prog.iwf", BuildWorkFile(ModuleDescription(c.entry)));
  if (c.setup == Setup::kDirectory) dir.MakeDir("made");
  if (c.setup == Setup::kRegularFile) dir.Write("made", ModuleSource());
  const std::string work_file = dir.Read("prog.iwf");
  const auto names = dir.Names();

  RunResult run = RunProgram(Shapix().program, {"prog"}, dir.path());

  EXPECT_TRUE(EndedWithReport(run, c.report));
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(dir.Names(), names);  // no prog.fmt
  EXPECT_EQ(dir.Read("prog.iwf"), work_file);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, UnreadableSource,
    ::testing::Values(
        SourceCase{"missing", "nothere.bas", Setup::kNothing, SystemError("CreateFileA", ENOENT)},
        SourceCase{"directory", "made", Setup::kDirectory, SystemError("CreateFileA", EISDIR)},
        SourceCase{"under_a_regular_file", "made/src.bas", Setup::kRegularFile,
                   SystemError("CreateFileA", ENOTDIR)},
        SourceCase{"not_named", "", Setup::kNothing, BasicError(52, "Bad file name or number")}),
    [](const auto& info) { return info.param.label; });

struct Listing {
  RunResult run;
  std::string text;
};

Listing Format(const std::string& source) {
  ScratchDir dir("source_lines");
  dir.Write("prog.iwf", BuildWorkFile(ModuleDescription()));
  dir.Write("src.bas", source);
  RunResult run = RunProgram(Shapix().program, {"prog"}, dir.path());
  // A failed run leaves what it wrote beside the output's name.
  std::string text = dir.Read(run.exit_code == 0 ? "prog.fmt" : "prog.fmt.partial");
  return Listing{run, text};
}

// The source ends just before a byte 26: statements on later lines echo
// the last line read before it, as when the file really ends there.
TEST(SourceModuleLines, ByteTwentySixEndsTheSource) {
  Listing cut = Format("DIM X\r\nSHOW \"hi\"");
  Listing marked = Format("DIM X\r\nSHOW \"hi\"\x1a + 42\r\nBEEP\r\nBEEP\r\n");
  Listing whole = Format("DIM X\r\nSHOW \"hi\" + 42\r\nBEEP\r\nBEEP\r\n");
  ASSERT_TRUE(EndedCleanly(cut.run));
  EXPECT_TRUE(EndedCleanly(marked.run));
  EXPECT_EQ(marked.text, cut.text);
  EXPECT_NE(marked.text, whole.text);
  EXPECT_NE(marked.text.find("; ===> SHOW \"hi\"\r\nStmt 3"), std::string::npos) << marked.text;
}

// A lone CR after the last line end is not one more line: the echo of the
// next statement stops the program with error 62, after the empty line
// that opens the statement and before any echo text.
TEST(SourceModuleLines, LoneCarriageReturnAtTheEndIsInputPastEnd) {
  Listing failed = Format("DIM X\r\n\r");
  Listing reference = Format("DIM X\r\n");
  ASSERT_TRUE(EndedCleanly(reference.run));
  EXPECT_TRUE(EndedWithReport(failed.run, BasicError(62, "Input past end of file")));
  size_t first_echo = reference.text.find("; ===> ");
  ASSERT_NE(first_echo, std::string::npos);
  EXPECT_EQ(failed.text, reference.text.substr(0, first_echo));
}

}  // namespace
}  // namespace robust
