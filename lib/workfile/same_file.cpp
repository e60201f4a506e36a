// Whether two paths name one file: creating an output that is a link to an
// input would truncate the input while it is still being read.
#include <filesystem>
#include <string>
#include <system_error>

#include "workfile.h"

namespace velt {
namespace {

std::string SystemPath(std::string_view path) {
  std::string name(path);
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  return name;
}

}  // namespace

int SameFile(StrRef a, StrRef b) {
  std::error_code error;
  bool same = std::filesystem::equivalent(SystemPath(a.view()), SystemPath(b.view()), error);
  return !error && same ? kTrue : kFalse;
}

}  // namespace velt
