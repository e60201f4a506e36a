// Runs a program as a child process with chosen arguments, environment
// changes and standard streams, and collects what it wrote and how it ended.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace velt_test {

struct ChildResult {
  int exit_code = -1;    // -1 when the child did not exit normally
  int signal = 0;        // the signal that ended it, if one did
  std::string out;       // standard output
  std::string err;       // standard error
};

struct ChildOptions {
  std::vector<std::pair<std::string, std::string>> set_env;
  std::vector<std::string> unset_env;
  std::string stdout_path;   // empty: collected into ChildResult::out
  int stdout_fd = -1;        // used instead when >= 0 (a terminal, say)
  bool close_stdin = false;  // start without a standard input
  bool close_stdout = false; // start without a standard output
};

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                            const ChildOptions& options = {}) {
  char out_template[] = "/tmp/velt_child_out_XXXXXX";
  char err_template[] = "/tmp/velt_child_err_XXXXXX";
  int out_fd = mkstemp(out_template);
  int err_fd = mkstemp(err_template);
  ChildResult result;
  pid_t pid = fork();
  if (pid == 0) {
    for (const auto& [name, value] : options.set_env) setenv(name.c_str(), value.c_str(), 1);
    for (const auto& name : options.unset_env) unsetenv(name.c_str());
    int null_fd = open("/dev/null", O_RDONLY);
    dup2(null_fd, 0);
    if (null_fd != 0) close(null_fd);
    if (options.close_stdout) {
      close(1);
    } else if (options.stdout_fd >= 0) {
      dup2(options.stdout_fd, 1);
    } else if (!options.stdout_path.empty()) {
      int fd = open(options.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
    } else {
      dup2(out_fd, 1);
    }
    dup2(err_fd, 2);
    close(out_fd);
    close(err_fd);
    if (options.close_stdin) close(0);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  close(out_fd);
  close(err_fd);
  result.out = ReadWholeFile(out_template);
  result.err = ReadWholeFile(err_template);
  unlink(out_template);
  unlink(err_template);
  return result;
}

// Splits text at CR LF; a missing final line end leaves a last piece.
inline std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace velt_test
