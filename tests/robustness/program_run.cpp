#include "program_run.h"

#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "scratch_dir.h"

namespace robust {
namespace {

// Exit codes of the child before the program starts.
constexpr int kSetupFailed = 120;
constexpr int kCannotDrop = 121;
constexpr int kExecFailed = 122;

// A program that runs this long is hung; the alarm survives exec.
constexpr unsigned kWatchdogSeconds = 60;

// The user and group that unprivileged runs take (nobody, nogroup).
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

int TempCapture(std::string& path) {
  path = (std::filesystem::temp_directory_path() / "velt_robust_console_XXXXXX").string();
  int fd = mkstemp(path.data());
  if (fd < 0) throw std::runtime_error("mkstemp failed");
  return fd;
}

[[noreturn]] void StartChild(const std::string& program, const std::vector<std::string>& args,
                             const std::filesystem::path& dir, const RunOptions& options,
                             int out_fd, int err_fd) {
  int in_fd = open("/dev/null", O_RDONLY);
  if (in_fd < 0 || dup2(in_fd, 0) < 0 || dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0) {
    _exit(kSetupFailed);
  }
  // Into the directory first: an unprivileged user may not be able to
  // reach it, though it may work in it.
  if (chdir(dir.c_str()) != 0) _exit(kSetupFailed);
  if (options.file_size_limit) {
    // SIGXFSZ keeps its default action here: the programs themselves must
    // turn the signal into a reported write failure.
    signal(SIGXFSZ, SIG_DFL);
    rlimit limit{*options.file_size_limit, *options.file_size_limit};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(kSetupFailed);
  }
  if (options.memory_limit) {
    rlimit limit{*options.memory_limit, *options.memory_limit};
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(kSetupFailed);
  }
  if (options.unprivileged && geteuid() == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0) {
      _exit(kCannotDrop);
    }
  }
  setenv("VELT_QUIET", "yes", 1);
  // A test runner started in the background may have SIGINT ignored, and
  // the program keeps what it inherits ignored: the tests that signal the
  // program want the ordinary actions.
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) signal(signal_number, SIG_DFL);
  alarm(kWatchdogSeconds);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(kExecFailed);
}

}  // namespace

std::string RunResult::Describe() const {
  std::string text = "exit code " + std::to_string(exit_code);
  if (signal != 0) text += ", ended by signal " + std::to_string(signal);
  text += "\n--- stdout ---\n" + out.substr(0, 2000) + "\n--- stderr ---\n" + err.substr(0, 2000);
  return text;
}

RunningTool StartTool(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& dir, const RunOptions& options) {
  RunningTool running;
  running.options = options;
  running.program = program;
  int out_fd = TempCapture(running.out_path);
  int err_fd = TempCapture(running.err_path);
  pid_t pid = fork();
  if (pid == 0) StartChild(program, args, dir, options, out_fd, err_fd);
  close(out_fd);
  close(err_fd);
  running.pid = pid;
  return running;
}

RunResult FinishTool(RunningTool& running) {
  int status = 0;
  while (waitpid(running.pid, &status, 0) < 0 && errno == EINTR) {
  }
  RunResult result;
  result.out = ReadFile(running.out_path);
  result.err = ReadFile(running.err_path);
  unlink(running.out_path.c_str());
  unlink(running.err_path.c_str());
  if (WIFEXITED(status)) {
    result.exit_code = WEXITSTATUS(status);
    // The unprivileged user may not be allowed to reach the program.
    bool cannot_start = result.exit_code == kCannotDrop ||
                        (running.options.unprivileged && result.exit_code == kExecFailed);
    if (cannot_start) {
      result.unprivileged_unavailable = true;
    } else if (result.exit_code == kSetupFailed || result.exit_code == kExecFailed) {
      throw std::runtime_error("could not start " + running.program);
    }
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

RunResult RunTool(const std::string& program, const std::vector<std::string>& args,
              const std::filesystem::path& dir, const RunOptions& options) {
  RunningTool running = StartTool(program, args, dir, options);
  return FinishTool(running);
}

}  // namespace robust
