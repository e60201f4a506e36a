// The argument list as it is split from a command line (the Windows build
// takes its arguments so): the tail after the program name, and the tail
// split into arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame.h"

namespace {

struct TailCase {
  const char* line;
  const char* tail;
};

TEST(CommandTail, SkipsTheProgramNameAndTheBlanksAfterIt) {
  const TailCase cases[] = {
      {"trimmo", ""},
      {"trimmo prog.asd", "prog.asd"},
      {"trimmo    prog.asd  extra", "prog.asd  extra"},
      {"\"C:\\Program Files\\trimmo.exe\" prog.asd", "prog.asd"},
      {"\"C:\\Program Files\\trimmo.exe\"", ""},
      {"\"no closing quote prog.asd", ""},
      {"trimmo\tprog.asd", ""},  // only a blank ends an unquoted name
      {"", ""},
  };
  for (const TailCase& c : cases) {
    EXPECT_EQ(velt::TailOfCommandLine(c.line), c.tail) << c.line;
  }
}

TEST(CommandTail, TheQuoteSearchLooksAtNoMoreThan512Characters) {
  std::string name(600, 'x');
  EXPECT_EQ(velt::TailOfCommandLine("\"" + name + "\" a.asd"), "");
  std::string short_name(500, 'x');
  EXPECT_EQ(velt::TailOfCommandLine("\"" + short_name + "\" a.asd"), "a.asd");
}

struct SplitCase {
  const char* tail;
  std::vector<std::string> arguments;
  const char* whole;
};

TEST(CommandTail, SplitsIntoArgumentsAndKeepsTheWholeText) {
  const SplitCase cases[] = {
      {"", {}, ""},
      {"  \t ", {}, "  \t"},  // only blanks are cut from the whole text
      {"a.asd", {"a.asd"}, "a.asd"},
      {"a.asd  extra", {"a.asd", "extra"}, "a.asd  extra"},
      {"a.asd\textra", {"a.asd", "extra"}, "a.asd\textra"},
      {"\"my file.asd\" b", {"\"my file.asd\"", "b"}, "\"my file.asd\" b"},
      {"'it is' b", {"'it is'", "b"}, "'it is' b"},
      {"\"unclosed b c", {"\"unclosed b c"}, "\"unclosed b c"},
      {"a.asd   ", {"a.asd"}, "a.asd"},
  };
  for (const SplitCase& c : cases) {
    velt::Array<velt::Str> list;
    list.Dim(0, 0);
    int32_t count = 0;
    velt::SplitCommandTail(c.tail, list, count);
    ASSERT_EQ(count, static_cast<int32_t>(c.arguments.size())) << c.tail;
    for (int32_t i = 0; i < count; ++i) {
      EXPECT_EQ(list[i + 1].view(), c.arguments[static_cast<size_t>(i)]) << c.tail;
    }
    EXPECT_EQ(list[count + 1].view(), c.whole) << c.tail;
  }
}

}  // namespace
