// End-to-end tests of the opening sequence through the probe program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_run.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

using ProbeRun = velt_test::RunResult;

// Runs the probe in `dir` with `args`; `quiet` sets the quiet switch, else
// the switch is cleared.
ProbeRun RunProbe(const fs::path& dir, const std::vector<std::string>& args, bool quiet) {
  // Only the non-quiet case needs the variable removed: a VELT_QUIET inherited from the shell that
  // starts the tests would otherwise silence the loud run.
  velt_test::RunOptions options;
  options.quiet = quiet;
  if (!quiet) options.unset_env.push_back("VELT_QUIET");
  return velt_test::RunProgram(PROBE_PATH, args, dir, options);
}

// Each test gets its own folder with two input files. kProbe gives "asd" as the input extension,
// so the arguments "prog" and "sub/dir/prog" find them.
class Opening : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.Write("prog.asd", "x");
    scratch_.Write("sub/dir/prog.asd", "x");
  }
  velt_test::ScratchDir scratch_{"frame_probe"};
  // Refers into scratch_, which must stay declared first, since members are initialised in
  // declaration order.
  const fs::path& dir_ = scratch_.path();
};

TEST_F(Opening, BannersOnBothStreamsUnlessQuiet) {
  ProbeRun loud = RunProbe(dir_, {"prog"}, false);
  EXPECT_EQ(loud.exit_code, 0);
  // With start position 0, rfind can match only at the front, so a result of 0 means that the
  // output begins with this text.
  EXPECT_EQ(loud.out.rfind("PROBE - Frame Probe - Ver 0.06 pl 05 (Beta) (Linux)\r\n", 0), 0u)
      << loud.out;
  // Title line, rights notice, empty line.
  size_t second = loud.out.find("\r\n") + 2;
  size_t third = loud.out.find("\r\n", second) + 2;
  EXPECT_EQ(loud.out.substr(third, 2), "\r\n");
  EXPECT_EQ(loud.err.rfind("\r\nVeltLib - VELT runtime routines - Version 0.06 pl 05  (Beta)\r\n", 0),
            0u)
      << loud.err;

  ProbeRun quiet = RunProbe(dir_, {"prog"}, true);
  EXPECT_EQ(quiet.exit_code, 0);
  EXPECT_EQ(quiet.out.find("PROBE - Frame Probe"), std::string::npos);
  EXPECT_EQ(quiet.err, "");
}

TEST_F(Opening, NoArgumentExitsWithNine) {
  // Arguments made only of blanks or tabs count as no argument at all.
  for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"  ", "\t"}}) {
    ProbeRun r = RunProbe(dir_, args, true);
    EXPECT_EQ(r.exit_code, 9);
    EXPECT_NE(r.out.find("Usage: PROBE <file>\r\n"), std::string::npos) << r.out;
    // ProbeMain prints the count after OpeningSequence, so its absence shows that the run ended
    // inside the opening.
    EXPECT_EQ(r.out.find("count="), std::string::npos);
  }
}

TEST_F(Opening, MissingInputExitsWithFiveShowingTheArgument) {
  ProbeRun r = RunProbe(dir_, {"nothere.txt"}, true);
  EXPECT_EQ(r.exit_code, 5);
  EXPECT_NE(r.out.find("file not found: nothere.txt\r\n"), std::string::npos) << r.out;
  // A quoted name keeps its quotes and is reported missing.
  ProbeRun quoted = RunProbe(dir_, {"\"prog\""}, true);
  EXPECT_EQ(quoted.exit_code, 5);
  EXPECT_NE(quoted.out.find("file not found: \"prog\"\r\n"), std::string::npos) << quoted.out;
}

TEST_F(Opening, ArgumentListAndPaths) {
  // The empty argument is dropped, so the count is 2, and the element after the last holds the
  // arguments joined by a blank. The paths come from the first argument, whose whole extension
  // "old.txt" gives way to asd and ase.
  ProbeRun r = RunProbe(dir_, {"prog.old.txt", "", "extra"}, true);
  ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("count= 2\r\n[prog.old.txt]\r\n[extra]\r\n[prog.old.txt extra]\r\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("input=prog.asd\r\noutput=prog.ase\r\n"), std::string::npos) << r.out;

  ProbeRun sub = RunProbe(dir_, {"sub/dir/prog"}, true);
  ASSERT_EQ(sub.exit_code, 0) << sub.out;
  EXPECT_NE(sub.out.find("input=sub\\dir\\prog.asd\r\noutput=sub\\dir\\prog.ase\r\n"),
            std::string::npos)
      << sub.out;
}

}  // namespace
