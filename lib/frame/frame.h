// The tool frame: what the three programs share when they open — the quiet
// switch and banner, the argument list, the input and output paths, and the
// early exits with 9 (no file name) and 5 (input missing).
#pragma once

#include <cstdint>
#include <string_view>

#include "support.h"

namespace velt {

// The platform this build is for; the banner names it.
#if defined(_WIN32)
constexpr int kPlatformCode = 31000;
#elif defined(__FreeBSD__)
constexpr int kPlatformCode = 41000;
#elif defined(__linux__)
constexpr int kPlatformCode = 51000;
#else
constexpr int kPlatformCode = 0;
#endif

constexpr int kVersionMajor = version::kMajor;
constexpr int kVersionMinor = version::kMinor;
constexpr int kVersionPatch = version::kPatch;
constexpr const char* kReleaseStage = version::kReleaseStage;

constexpr int kExitNoFileName = 9;
constexpr int kExitInputMissing = 5;

// What the missing-input line shows after its fixed text.
enum class MissingInputShows {
  kNothing,    // the fixed text alone
  kArgument,   // the argument as typed
  kInputPath,  // the rebuilt input path
};

// One row of the program identity table.
struct ProgramIdentity {
  const char* title;
  const char* input_extension;
  const char* output_extension;
  const char* no_argument_line;
  const char* missing_input_line;
  MissingInputShows missing_input_shows;
};

// The platform suffix of the banner line, e.g. " (Linux)".
const char* PlatformSuffix(int platform_code);

// The banner: title line, rights notice, empty line.
void PrintBanner(StrRef title);

// Fills `list` (lower bound 0) and `count` from the process's arguments:
// element 0 the running program's full path, 1..count the arguments, count
// + 1 the whole argument text. From the command line's tail where the
// system keeps one (Windows), else from the argument vector (empty or
// all-white arguments left out, the rest joined by one blank).
void GetArgs(Array<Str>& list, int32_t& count);

// The command line without the program name: a quoted name runs to its
// closing quote (searched within 512 characters; none: empty tail), any
// other to the first blank (none: empty tail); the blanks after it go.
std::string_view TailOfCommandLine(std::string_view line);
// Splits a command tail into arguments 1..count of `list` (a quoted one
// keeps its quotes and runs to the same quote character or the end; blanks,
// tabs and NULs separate) and stores the trimmed tail as count + 1. `list`
// must hold element 0; `count` counts on from its value.
void SplitCommandTail(std::string_view tail, Array<Str>& list, int32_t& count);

// Splits `path` into drive, directory (with its trailing backslash), base
// name and extension (without its dot); "/" counts as a backslash. Returns
// -1 when a file of `path` exists, else 0.
int SplitPath(StrRef path, Str& drive, Str& directory, Str& base, Str& extension);

// Joins the pieces; returns -1 when a file of the joined path exists, else 0.
int MakePath(Str& result, StrRef drive, StrRef directory, StrRef base,
             StrRef extension);

Temp AddSlash(StrRef text);
Temp StripSlash(StrRef text);

// True (-1) when any directory entry matches `path` (wildcards allowed);
// backslashes are taken as "/".
int PathExists(StrRef path);

// The paths the opening sequence settles on.
struct OpenedPaths {
  Str argument;  // the first argument as typed
  Str input;     // drive + directory + base + "." + input extension
  Str output;    // the same with the output extension
};

// The opening sequence of every program: banner (unless quiet), arguments,
// the input path (exit 5 when missing), the output path (exit 9 when no
// argument was given).
void OpeningSequence(const ProgramIdentity& identity, OpenedPaths& paths);

}  // namespace velt
