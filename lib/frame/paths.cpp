// Path pieces: splitting a path into drive, directory, base name and
// extension, and joining them again. Paths are kept in backslash form; the
// existence test hands them to the system in its own form.
#include <string>
#include <string_view>

#include "frame.h"
#include "platform/platform.h"

namespace velt {
namespace {

bool IsWhiteByte(char c) { return c == ' ' || c == '\t' || c == '\0'; }

bool IsBlankText(std::string_view s) {
  for (char c : s) {
    if (!IsWhiteByte(c)) return false;
  }
  return true;
}

}  // namespace

int PathExists(StrRef path) {
  std::string name(path.view());
  if (name.empty()) return kFalse;
  platform::ToSystemSeparators(name.data());
  return platform::AnyEntryMatches(name.c_str()) ? kTrue : kFalse;
}

int SplitPath(StrRef path, Str& drive, Str& directory, Str& base, Str& extension) {
  drive.Release();
  directory.Release();
  base.Release();
  extension.Release();
  // Work on a copy outside the pool: the pieces below allocate.
  std::string copy(path.view());
  if (copy.empty()) return kFalse;
  for (char& c : copy) {
    if (c == '/') c = '\\';
  }
  std::string_view rest = copy;

  if (rest.size() > 1 && rest[1] == ':') {
    drive = rest.substr(0, 2);
    rest.remove_prefix(2);
  } else if (rest.size() >= 2 && rest[0] == '\\' && rest[1] == '\\') {
    // A network path: \\server\share\ is the drive.
    size_t p1 = rest.find('\\', 2);
    size_t p2 = p1 == std::string_view::npos ? p1 : rest.find('\\', p1 + 1);
    if (p2 != std::string_view::npos) {
      drive = rest.substr(0, p2 + 1);
      rest.remove_prefix(p2 + 1);
    }
  }

  size_t slash = rest.rfind('\\');
  if (slash != std::string_view::npos) {
    directory = rest.substr(0, slash + 1);
    rest.remove_prefix(slash + 1);
  }

  size_t dot = rest.find('.');
  if (dot != std::string_view::npos) {
    extension = rest.substr(dot + 1);
    base = rest.substr(0, dot);
  } else {
    base = rest;
  }
  return PathExists(std::string_view(copy));
}

Temp AddSlash(StrRef text) {
  if (text.size() == 0 || text.view().back() == '\\') return Concat(std::move(text), "");
  return Concat(std::move(text), "\\");
}

Temp StripSlash(StrRef text) {
  int32_t length = static_cast<int32_t>(text.size());
  if (length == 0 || text.view().back() != '\\') return Concat(std::move(text), "");
  return Left(std::move(text), length - 1);
}

int MakePath(Str& result, StrRef drive, StrRef directory, StrRef base,
             StrRef extension) {
  std::string_view d = drive.view();
  bool network = d.size() >= 2 && d[0] == '\\' && d[1] == '\\';
  Str joined = network ? AddSlash(std::move(drive)) : StripSlash(std::move(drive));
  ConcatAssign(joined, joined, AddSlash(std::move(directory)), std::move(base));
  if (!IsBlankText(extension.view())) {
    ConcatAssign(joined, joined, ".", std::move(extension));
  }
  result = std::move(joined);
  return PathExists(result);
}

}  // namespace velt
