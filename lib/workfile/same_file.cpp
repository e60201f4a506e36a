// Whether two paths name one file: creating an output that is a link to an
// input would truncate the input while it is still being read.
#include <string>

#include "platform/platform.h"
#include "workfile.h"

namespace velt {
namespace {

std::string SystemPath(std::string_view path) {
  std::string name(path);
  platform::ToSystemSeparators(name.data());
  return name;
}

}  // namespace

int SameFile(StrRef a, StrRef b) {
  platform::FileIdentity first;
  platform::FileIdentity second;
  bool same = platform::IdentityOfPath(SystemPath(a.view()).c_str(), first) &&
              platform::IdentityOfPath(SystemPath(b.view()).c_str(), second) && first == second;
  return same ? kTrue : kFalse;
}

}  // namespace velt
