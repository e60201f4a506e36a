// The program's load address (its module handle) and the stack walk,
// through the compiler's unwinder, which follows the module's own unwind
// tables.
#include <windows.h>
#include <unwind.h>

#include "platform/platform.h"

namespace velt::platform {
namespace {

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
  return reinterpret_cast<uintptr_t>(::GetModuleHandleA(nullptr));
}

void WalkStack(FrameVisitor visit, void* context) noexcept {
  Visit v{visit, context};
  _Unwind_Backtrace(OneFrame, &v);
}

}  // namespace velt::platform
