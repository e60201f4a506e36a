// Expecting a Halt: the statement runs in a child process whose standard
// output is sent to its standard error, so that the message Halt prints can
// be matched; the child must end with a non-zero exit code.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

namespace trimmo::testing {

inline bool ExitedWithFailure(int status) {
#if defined(_WIN32)
  return status != 0;  // the exit code itself
#else
  return WIFEXITED(status) && WEXITSTATUS(status) != 0;
#endif
}

}  // namespace trimmo::testing

#define EXPECT_HALT(statement, message_regex)              \
  EXPECT_EXIT(                                             \
      {                                                    \
        dup2(2, 1);                                        \
        statement;                                         \
      },                                                   \
      ::trimmo::testing::ExitedWithFailure, message_regex)
