// The program's load address and the stack walk, through the dynamic
// loader's list of loaded objects and the compiler's unwinder.
#include <link.h>
#include <unwind.h>

#include "platform/platform.h"

namespace velt::platform {
namespace {

int FirstObject(dl_phdr_info* info, size_t, void* arg) {
  // The first object listed is the program itself.
  *static_cast<uintptr_t*>(arg) = info->dlpi_addr;
  return 1;
}

struct Visit {
  FrameVisitor visit;
  void* context;
};

_Unwind_Reason_Code OneFrame(_Unwind_Context* unwind, void* arg) {
  auto* v = static_cast<Visit*>(arg);
  uintptr_t ip = _Unwind_GetIP(unwind);
  if (ip == 0) return _URC_END_OF_STACK;
  return v->visit(ip, _Unwind_GetCFA(unwind), v->context) ? _URC_NO_REASON : _URC_END_OF_STACK;
}

}  // namespace

uintptr_t ModuleLoadAddress() noexcept {
  uintptr_t address = 0;
  ::dl_iterate_phdr(FirstObject, &address);
  return address;
}

void WalkStack(FrameVisitor visit, void* context) noexcept {
  Visit v{visit, context};
  _Unwind_Backtrace(OneFrame, &v);
}

}  // namespace velt::platform
