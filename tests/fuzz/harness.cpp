#include "harness.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support.h"

namespace fuzz {
namespace {

// Thrown by the process-end handler; unwinding runs every destructor, so no
// memory is lost between inputs.
struct ProcessEnded {
  int code;
};

void EndByThrowing(int code) { throw ProcessEnded{code}; }

const velt::ModuleTag kModules[] = {
    {"fuzz", velt::kLibraryVersion, velt::kProgramPoolSize, 0},
};

// A work directory of this process, on memory when the machine has one.
const std::filesystem::path& WorkDirectory() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::filesystem::path d = base / ("velt-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    setenv("VELT_QUIET", "yes", 1);
    return d;
  }();
  return dir;
}

}  // namespace

int RunProgramOnce(void (*main_module)(), const std::vector<InputFile>& files,
                   const char* argument) {
  const std::filesystem::path& dir = WorkDirectory();
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::filesystem::remove_all(entry.path());
  }
  for (const InputFile& f : files) {
    std::ofstream(dir / f.name, std::ios::binary)
        .write(f.bytes.data(), static_cast<std::streamsize>(f.bytes.size()));
  }
  if (chdir(dir.c_str()) != 0) return -1;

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

std::vector<InputFile> ShapixFiles(std::string_view input) {
  constexpr std::string_view kSplit = "\n#SOURCE#\n";
  size_t split = input.find(kSplit);
  std::string_view work_file = input.substr(0, split);
  std::string_view source =
      split == std::string_view::npos ? std::string_view() : input.substr(split + kSplit.size());
  return {{"in.iwf", work_file}, {"src.bas", source}};
}

}  // namespace fuzz
