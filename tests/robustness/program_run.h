// Runs one of the programs in a directory, as a user would from a shell
// there: quiet switch on, standard input empty, standard output and
// standard error kept apart.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace robust {

struct RunOptions {
  // Run under an unprivileged user id when the test runs as root, so that
  // permission bits do stop the program.
  bool unprivileged = false;
  // Largest file the program may write (RLIMIT_FSIZE), with SIGXFSZ
  // ignored so that the write itself fails with EFBIG.
  std::optional<rlim_t> file_size_limit;
  // Largest address space the program may use (RLIMIT_AS).
  std::optional<rlim_t> memory_limit;
};

struct RunResult {
  int exit_code = -1;  // -1 when the program did not exit by itself
  int signal = 0;      // the signal that ended it, if one did
  std::string out;
  std::string err;
  // True when the unprivileged run could not be set up on this machine.
  bool unprivileged_unavailable = false;

  std::string Describe() const;
};

RunResult RunTool(const std::string& program, const std::vector<std::string>& args,
              const std::filesystem::path& dir, const RunOptions& options = {});

// The same run, started and left going: the test may signal it, feed its
// input or drain its output before FinishTool waits for its end.
struct RunningTool {
  int pid = -1;
  std::string out_path;
  std::string err_path;
  RunOptions options;
  std::string program;
};
RunningTool StartTool(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& dir, const RunOptions& options = {});
RunResult FinishTool(RunningTool& running);

}  // namespace robust
