// Runs a program as a child process, as a user would from a shell in a
// chosen directory, and collects how it ended and what it printed. Every
// test that starts one of the programs (or a probe program) goes through
// here.
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velt_test {

struct RunOptions {
  // The quiet switch (VELT_QUIET=yes) on, so that no banner mixes with the
  // program's own console text; when false the variable is left as this
  // process has it.
  bool quiet = true;
  std::vector<std::pair<std::string, std::string>> set_env;
  std::vector<std::string> unset_env;
  // Standard error written into `out` as well, in the order of writing
  // (the console as a user sees it); `err` stays empty.
  bool console_together = false;
  bool close_stdin = false;   // start without a standard input (else /dev/null)
  bool close_stdout = false;  // start without a standard output
  std::string stdout_path;    // standard output into this file instead
  int stdout_fd = -1;         // or onto this descriptor (a terminal, say)
  // A run that takes longer is ended by SIGALRM (the alarm survives exec)
  // and reported as timed out.
  unsigned watchdog_seconds = 60;
  // Run under an unprivileged user id when the test runs as root, so that
  // permission bits do stop the program.
  bool unprivileged = false;
  // Largest file the program may write (RLIMIT_FSIZE); SIGXFSZ keeps its
  // default action, the program must turn it into a reported failure.
  std::optional<rlim_t> file_size_limit;
  // Largest address space the program may use (RLIMIT_AS).
  std::optional<rlim_t> memory_limit;
};

struct RunResult {
  int exit_code = -1;  // -1 when the program did not exit by itself
  int signal = 0;      // the signal that ended it, if one did
  bool timed_out = false;
  std::string out;
  std::string err;
  // True when the unprivileged run could not be set up on this machine.
  bool unprivileged_unavailable = false;

  // Standard output and standard error, one after the other.
  std::string Console() const { return out + err; }
  // How the run ended and the start of what it printed, for failure messages.
  std::string Describe() const;
};

// Runs `program` with `args` in `dir` (empty: this process's directory).
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& dir = {}, const RunOptions& options = {});

// The same run, started and left going: the test may signal it before
// FinishProgram waits for its end.
struct RunningProgram {
  int pid = -1;
  std::string out_path;
  std::string err_path;
  RunOptions options;
  std::string program;
};
RunningProgram StartProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& dir = {},
                            const RunOptions& options = {});
RunResult FinishProgram(RunningProgram& running);

}  // namespace velt_test
