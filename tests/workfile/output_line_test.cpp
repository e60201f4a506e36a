// The output line of the listings: the pieces of a line kept until it ends,
// whose tabs and print zones must come out exactly as the channel's own tab
// and zone would put them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "output_line.h"
#include "workfile.h"

namespace {

// One step of a line: a text, a tab to a column, a print zone, or the end
// of the line with a text.
struct Step {
  enum Kind { kText, kTab, kZone, kEnd } kind;
  std::string text;
  int column = 0;
};

std::string Written(const std::string& name, const std::function<void()>& write) {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("output_line_" + std::to_string(getpid()) + "_" + name);
  velt::Open(path.string(), velt::kOutputChannel, -1, velt::kOpenWriteText);
  write();
  velt::Close(velt::kOutputChannel);
  std::string bytes;
  {
    // Closed before the removal: Windows removes no file that is open.
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::remove(path);
  return bytes;
}

TEST(KeptPieces, ComeOutAsTheChannelsOwnTabsAndZones) {
  const std::string sixty(60, 'x');
  const std::vector<std::vector<Step>> lines = {
      {{Step::kText, "abc"}, {Step::kTab, "", 10}, {Step::kEnd, "x"}},
      // A column already passed starts a new line first.
      {{Step::kText, sixty}, {Step::kTab, "", 50}, {Step::kEnd, "ids"}},
      {{Step::kText, "abc"}, {Step::kTab, "", 3}, {Step::kEnd, "same column"}},
      {{Step::kText, "abc"}, {Step::kTab, "", 4}, {Step::kEnd, "next column"}},
      {{Step::kText, "a"}, {Step::kTab, "", 0}, {Step::kEnd, "tab 0 ends the line"}},
      {{Step::kTab, "", 5}, {Step::kText, "z"}, {Step::kTab, "", 40}, {Step::kEnd, "two tabs"}},
      {{Step::kText, "Var:1 "}, {Step::kZone, ""}, {Step::kEnd, "name"}},
      {{Step::kText, std::string(56, 'y')}, {Step::kZone, ""}, {Step::kEnd, "last zone"}},
      // Past the last zone's start the zone ends the line.
      {{Step::kText, std::string(57, 'y')}, {Step::kZone, ""}, {Step::kEnd, "past the zones"}},
      {{Step::kEnd, ""}},
  };
  auto kept = [&] {
    for (const auto& line : lines) {
      for (const Step& s : line) {
        switch (s.kind) {
          case Step::kText: velt::OutText(s.text); break;
          case Step::kTab: velt::OutTab(s.column); break;
          case Step::kZone: velt::OutZone(); break;
          case Step::kEnd: velt::PrintOut(s.text); break;
        }
      }
    }
  };
  auto direct = [&] {
    velt::SetCurrentOutput(velt::kOutputChannel);
    for (const auto& line : lines) {
      for (const Step& s : line) {
        switch (s.kind) {
          case Step::kText: velt::PrintText(s.text); break;
          case Step::kTab: velt::PrintTab(s.column); break;
          case Step::kZone: velt::PrintZone(); break;
          case Step::kEnd: velt::PrintLine(s.text); break;
        }
      }
    }
    velt::SetCurrentOutput(-1);
  };
  std::string expected = Written("direct", direct);
  ASSERT_NE(expected.find("same column"), std::string::npos);
  EXPECT_EQ(Written("kept", kept), expected);
}

// Pieces written before a stop are on the channel; an ended line leaves
// nothing kept.
TEST(KeptPieces, FlushWritesThemWithoutALineEnd) {
  std::string bytes = Written("flush", [] {
    velt::OutText("label:");
    velt::OutTab(10);
    velt::FlushPendingOutput();
    velt::FlushPendingOutput();  // nothing kept any more
  });
  EXPECT_EQ(bytes, "label:   ");
}

}  // namespace
