#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "driver.h"

namespace trimmo {
namespace {

TEST(Elapsed, ADifferenceThatTurnsNegativeCrossedMidnight) {
  Elapsed e = ElapsedSeconds(100.0f, 112.5f);
  EXPECT_FALSE(e.crossed_midnight);
  EXPECT_FLOAT_EQ(e.seconds, 12.5f);
  e = ElapsedSeconds(86399.0f, 1.0f);
  EXPECT_TRUE(e.crossed_midnight);
  EXPECT_FLOAT_EQ(e.seconds, 2.0f);
}

// What PrintCompletion writes on the console, read back through a file that
// stands in for standard output.
std::string CompletionText(float start, float end) {
  std::fflush(stdout);
  char path[] = "/tmp/trimmo_console_XXXXXX";
  int fd = mkstemp(path);
  int saved = dup(1);
  dup2(fd, 1);
  PrintCompletion(start, end);
  velt::FlushChannels();
  dup2(saved, 1);
  close(saved);
  std::string text;
  lseek(fd, 0, SEEK_SET);
  char buffer[512];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(fd);
  unlink(path);
  return text;
}

TEST(Completion, TimeAtColumnFiftyEightWideWithTwoDecimals) {
  EXPECT_EQ(CompletionText(10.0f, 11.25f),
            std::string(49, ' ') + "Completed! -     1.25 Seconds\r\n");
}

TEST(Completion, MidnightAddsALineWithTheThreeTimes) {
  std::string text = CompletionText(86399.5f, 0.25f);
  // start and end each followed by a zone move (numbers print with a blank
  // in front and one behind; zones are 14 wide), then the negative
  // difference, then the Completed line with the corrected time.
  EXPECT_EQ(text, " 86399.5       .25          -86399.2 \r\n" + std::string(49, ' ') +
                      "Completed! -     0.75 Seconds\r\n");
}

}  // namespace
}  // namespace trimmo
