#include "harness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "support.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "velt-fuzz-";

// Thrown by the process-end handler; unwinding runs every destructor, so no
// memory is lost between inputs.
struct ProcessEnded {
  int code;
};

void EndByThrowing(int code) { throw ProcessEnded{code}; }

const velt::ModuleTag kModules[] = {
    {"fuzz", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
};

// The scratch directory's path and the process it belongs to, kept as plain
// values for the exit handler, which may run after the static objects are
// gone (and in a forked child, which inherits the handler).
char g_scratch[4096];
pid_t g_owner = 0;

void RemoveScratch() {
  std::error_code ignored;
  if (g_owner == getpid() && g_scratch[0] != '\0') fs::remove_all(g_scratch, ignored);
}

// Removes the scratch directories of processes that no longer run.
void RemoveAbandoned(const fs::path& base) {
  std::error_code error;
  for (fs::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (name.compare(0, kPrefix.size(), kPrefix) != 0) continue;
    char* rest = nullptr;
    long pid = std::strtol(name.c_str() + kPrefix.size(), &rest, 10);
    if (pid <= 0 || *rest != '\0' || pid == getpid()) continue;
    if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      std::error_code ignored;
      fs::remove_all(it->path(), ignored);
    }
  }
}

// Made on first use in each process (a forked child makes its own).
const fs::path& ScratchDirectory() {
  static fs::path dir;
  if (g_owner == getpid()) return dir;
  fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm")
                                         : fs::absolute(fs::temp_directory_path());
  RemoveAbandoned(base);
  dir = base / (std::string(kPrefix) + std::to_string(getpid()));
  fs::create_directories(dir);
  std::snprintf(g_scratch, sizeof g_scratch, "%s", dir.c_str());
  if (g_owner == 0) std::atexit(RemoveScratch);
  g_owner = getpid();
  setenv("VELT_QUIET", "yes", 1);
  return dir;
}

// Works in `dir` until destroyed, then goes back to the directory the
// process worked in, through a handle on it (its name may not lead back).
class WorkingIn {
 public:
  explicit WorkingIn(const fs::path& dir) : saved_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    entered_ = saved_ >= 0 && chdir(dir.c_str()) == 0;
  }
  ~WorkingIn() {
    if (entered_ && fchdir(saved_) != 0) std::abort();  // the corpus paths would break
    if (saved_ >= 0) close(saved_);
  }
  WorkingIn(const WorkingIn&) = delete;
  WorkingIn& operator=(const WorkingIn&) = delete;
  bool entered() const { return entered_; }

 private:
  int saved_;
  bool entered_ = false;
};

int RunMain(void (*main_module)(), const std::string& argument) {
  static char program[] = "fuzz";
  std::string arg = argument;
  char* argv[] = {program, arg.data(), nullptr};
  int code = 0;
  velt::SetProcessEndHandler(EndByThrowing);
  try {
    velt::StartLibrary(kModules);
    velt::SetProcessArgs(2, argv);
    main_module();
    velt::ExitNow(0);
  } catch (const ProcessEnded& end) {
    code = end.code;
  }
  return code;
}

}  // namespace

std::string ScratchPath(const std::string& name) { return (ScratchDirectory() / name).string(); }

int RunProgramOnce(void (*main_module)(), const std::vector<InputFile>& files,
                   const char* argument, Names names) {
  const fs::path& dir = ScratchDirectory();
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
  for (const InputFile& f : files) {
    std::ofstream(dir / f.name, std::ios::binary)
        .write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
  }
  if (names == Names::kAbsolute) return RunMain(main_module, ScratchPath(argument));
  WorkingIn working(dir);
  if (!working.entered()) return -1;
  return RunMain(main_module, argument);
}

std::vector<InputFile> ShapixFiles(std::string_view input) {
  constexpr std::string_view kSplit = "\n#SOURCE#\n";
  size_t split = input.find(kSplit);
  std::string_view work_file = input.substr(0, split);
  std::string_view source =
      split == std::string_view::npos ? std::string_view() : input.substr(split + kSplit.size());
  return {{"in.iwf", work_file}, {"src.bas", source}};
}

}  // namespace fuzz
