// Work files cut short at every section boundary (and inside the header),
// in two layouts. The programs read the header, the name table, blocks,
// statements, expressions and the three literal tables when they load, and
// symbols and their parameter records one at a time while they list them.
// The first of these reads that finds the file ended names the place on
// the console and stops the program: a cut during loading leaves no output
// file; a cut in the symbols leaves the output written so far, which is
// the start of the output of the whole file, without its completion line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fatal_report.h"
#include "fixtures.h"
#include "common_names.h"

namespace robust {
namespace {

constexpr int64_t kHeaderSize = 128;

struct Section {
  int position_offset;   // where the header keeps the section's position
  std::string place;     // how the stop message names a cut in it
  bool loaded;           // read whole by the load, else while listing
  int64_t start = 0;     // byte offset in the file
  int64_t end = 0;
};

// The sections in the order the programs read them.
std::vector<Section> ReadOrder() {
  return {{16, "its name table", true},       {48, "its block section", true},
          {56, "its statement section", true}, {64, "its expression section", true},
          {72, "its string table", true},      {80, "its number table", true},
          {88, "its long-name table", true},   {32, "symbol 1", false},
          {40, "ParmDim record 1", false}};
}

int32_t HeaderWord(const std::string& file, int offset) {
  int32_t value;
  std::memcpy(&value, file.data() + offset, sizeof value);
  return value;
}

// Fills in where each section starts and ends: it ends where the next one
// starts, the last at the end of the file.
std::vector<Section> Sections(const std::string& file) {
  std::vector<Section> sections = ReadOrder();
  std::vector<int64_t> starts;
  for (Section& s : sections) {
    s.start = HeaderWord(file, s.position_offset) - 1;
    starts.push_back(s.start);
  }
  std::sort(starts.begin(), starts.end());
  for (Section& s : sections) {
    auto next = std::upper_bound(starts.begin(), starts.end(), s.start);
    s.end = next == starts.end() ? static_cast<int64_t>(file.size()) : *next;
  }
  return sections;
}

struct Layout {
  std::string label;
  std::string order;  // an iwfgen order line, or nothing for the default
};

struct TruncationCase {
  Layout layout;
  Tool tool;
};
void PrintTo(const TruncationCase& c, std::ostream* os) {
  *os << c.tool.name << " " << c.layout.label;
}


class TruncatedWorkFile : public ::testing::TestWithParam<TruncationCase> {};

TEST_P(TruncatedWorkFile, StopsAtTheFirstIncompleteRead) {
  const TruncationCase& c = GetParam();
  const std::string file = BuildWorkFile(c.layout.order + ModuleDescription());
  const std::vector<Section> sections = Sections(file);
  const std::string output = "prog" + c.tool.output_ext;
  const std::string completion = c.tool.name == "listak" ? "DUMP COMPLETE!" : "FORMAT COMPLETE!";

  std::string whole_output;
  {
    ScratchDir dir("whole");
    dir.Write("prog.iwf", file);
    dir.Write("src.bas", ModuleSource());
    ASSERT_TRUE(EndedCleanly(RunProgram(c.tool.program, {"prog"}, dir.path())));
    whole_output = dir.Read(output);
    ASSERT_NE(whole_output.find(completion), std::string::npos);
  }

  std::vector<int64_t> cuts = {0, 20, kHeaderSize};
  for (const Section& s : sections) {
    ASSERT_LT(s.start, s.end) << "every section of the fixture has data";
    cuts.push_back(s.start);
  }
  for (int64_t cut : cuts) {
    SCOPED_TRACE("work file cut to " + std::to_string(cut) + " bytes");
    // The place of the first read that the cut file cannot satisfy.
    const Section* first_short = nullptr;
    std::string place = "its header";
    if (cut >= kHeaderSize) {
      for (const Section& s : sections) {
        if (s.end > cut) {
          first_short = &s;
          break;
        }
      }
      ASSERT_NE(first_short, nullptr);
      place = first_short->place;
    }
    const bool during_load = first_short == nullptr || first_short->loaded;

    ScratchDir dir("cut");
    dir.Write("prog.iwf", file.substr(0, static_cast<size_t>(cut)));
    dir.Write("src.bas", ModuleSource());
    RunResult run = RunProgram(c.tool.program, {"prog"}, dir.path());

    EXPECT_TRUE(EndedWithReport(run, LibraryError(-1, "STOP Statement")));
    EXPECT_EQ(run.out, "Work file ends inside " + place + "\r\n");
    EXPECT_EQ(dir.Read("prog.iwf").size(), static_cast<size_t>(cut));
    // The output's own name is never left by a failed run; a cut found
    // while listing leaves what was written as the partial file.
    EXPECT_FALSE(dir.Has(output));
    if (during_load) {
      EXPECT_FALSE(dir.Has(output + ".partial"));
    } else {
      ASSERT_TRUE(dir.Has(output + ".partial"));
      std::string partial = dir.Read(output + ".partial");
      EXPECT_FALSE(partial.empty());
      EXPECT_LT(partial.size(), whole_output.size());
      EXPECT_EQ(partial, whole_output.substr(0, partial.size()));
    }
  }
}

const Layout kDefaultLayout{"default_layout", ""};
// Symbols and their parameter records last: the load succeeds and the cut
// is found while the symbols are listed.
const Layout kSymbolsLast{"symbols_last",
                          "order names blocks stmts exprs strings numbers longnames symbols "
                          "parmdims\n"};

INSTANTIATE_TEST_SUITE_P(
    WorkFiles, TruncatedWorkFile,
    ::testing::Values(TruncationCase{kDefaultLayout, Listak()},
                      TruncationCase{kDefaultLayout, Shapix()},
                      TruncationCase{kSymbolsLast, Listak()},
                      TruncationCase{kSymbolsLast, Shapix()}),
    [](const auto& info) { return info.param.tool.name + "_" + info.param.layout.label; });

}  // namespace
}  // namespace robust
