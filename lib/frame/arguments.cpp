// The argument list. Where the system keeps the command line as one text
// (Windows), the list is split from its tail; where it hands over an
// argument vector (POSIX), the shell has already split and unquoted the
// command line, and the vector stands in for the text.
#include <string_view>

#include "frame.h"
#include "platform/platform.h"

namespace velt {
namespace {

bool IsWhiteByte(char c) { return c == ' ' || c == '\t' || c == '\0'; }

bool AllWhite(std::string_view s) {
  for (char c : s) {
    if (!IsWhiteByte(c)) return false;
  }
  return true;
}

// Appends one element to the list, keeping its contents.
void Grow(Array<Str>& list, int32_t upper) { list.Dim(0, upper, /*keep=*/true); }

void StoreProgramPath(Array<Str>& list) {
  constexpr size_t kPathBytes = 4096;
  char self[kPathBytes];
  int error = 0;
  if (platform::ProgramPath(self, sizeof self, error)) {
    list[0] = std::string_view(self);
  } else if (error != 0) {
    RaiseSystemError(service::kGetModuleFileName, error);
  } else if (ProcessArgc() > 0) {
    list[0] = ProcessArgv()[0];
  }
}

void ArgumentsFromVector(Array<Str>& list, int32_t& count) {
  Str whole;
  for (int i = 1; i < ProcessArgc(); ++i) {
    std::string_view arg = ProcessArgv()[i];
    if (AllWhite(arg)) continue;
    ++count;
    Grow(list, count);
    list[count] = arg;
    if (whole.empty()) {
      whole = arg;
    } else {
      ConcatAssign(whole, whole, " ", arg);
    }
  }
  Grow(list, count + 1);
  list[count + 1] = RTrim(whole);
}

}  // namespace

std::string_view TailOfCommandLine(std::string_view line) {
  constexpr size_t kQuoteSearch = 512;
  size_t at;
  if (!line.empty() && line[0] == '"') {
    size_t limit = line.size() < kQuoteSearch ? line.size() : kQuoteSearch;
    size_t close = line.substr(0, limit).find('"', 1);
    if (close == std::string_view::npos) return {};
    at = close + 1;
  } else {
    at = line.find(' ');
    if (at == std::string_view::npos) return {};
  }
  while (at < line.size() && line[at] == ' ') ++at;
  return line.substr(at);
}

void SplitCommandTail(std::string_view tail, Array<Str>& list, int32_t& count) {
  size_t begin = 0;
  size_t end = tail.size();
  while (begin < end && IsWhiteByte(tail[begin])) ++begin;
  while (end > begin && IsWhiteByte(tail[end - 1])) --end;
  std::string_view rest = tail.substr(begin, end - begin);
  size_t at = 0;
  while (at < rest.size()) {
    size_t stop;
    char first = rest[at];
    if (first == '"' || first == '\'') {
      size_t partner = rest.find(first, at + 1);
      stop = partner == std::string_view::npos ? rest.size() : partner + 1;
    } else {
      stop = at;
      while (stop < rest.size() && !IsWhiteByte(rest[stop])) ++stop;
    }
    ++count;
    Grow(list, count);
    list[count] = rest.substr(at, stop - at);
    at = stop;
    while (at < rest.size() && IsWhiteByte(rest[at])) ++at;
  }
  Grow(list, count + 1);
  list[count + 1] = RTrim(tail);
}

void GetArgs(Array<Str>& list, int32_t& count) {
  count = 0;
  list.Dim(0, 0);
  StoreProgramPath(list);
  if (const char* line = platform::CommandLine()) {
    SplitCommandTail(TailOfCommandLine(line), list, count);
  } else {
    ArgumentsFromVector(list, count);
  }
}

}  // namespace velt
