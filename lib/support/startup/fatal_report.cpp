// The fatal error report: assembled in a buffer set aside in advance, written
// to the standard error stream in one write, then the process ends. Nothing
// on this path allocates, since the report may be caused by a broken pool.
#include <cstring>
#include <string_view>

#include "channels.h"
#include "channels_table.h"
#include "errors.h"
#include "platform/platform.h"
#include "startup.h"

namespace velt {
namespace {

constexpr size_t kReportBytes = 8192;
constexpr int kReportExitCode = 1;

char g_report[kReportBytes];
uintptr_t g_anchor = 0;      // the start-up routine's stack position
uintptr_t g_load_bias = 0;   // where the program was loaded
volatile bool g_reporting = false;

// Appends to the report buffer; text past its end is dropped.
class ReportText {
 public:
  void Put(std::string_view s) noexcept {
    size_t room = kReportBytes - size_;
    size_t n = s.size() < room ? s.size() : room;
    if (n == 0) return;
    std::memcpy(g_report + size_, s.data(), n);
    size_ += n;
  }
  void Hex(uint32_t value, int digits) noexcept {
    char text[8];
    for (int i = digits - 1; i >= 0; --i) {
      text[i] = "0123456789ABCDEF"[value & 0xF];
      value >>= 4;
    }
    Put(std::string_view(text, static_cast<size_t>(digits)));
  }
  void LineEnd() noexcept { Put("\r\n"); }
  bool full() const noexcept { return size_ == kReportBytes; }
  size_t size() const noexcept { return size_; }

 private:
  size_t size_ = 0;
};

// The processor state, as far as this platform gives it cheaply.
struct Registers {
  uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
  uint32_t esp = 0, ebp = 0, esi = 0, edi = 0;
  uint16_t ds = 0, es = 0, fs = 0, gs = 0, ss = 0, cs = 0;
  uint32_t flags = 0;
};

[[gnu::always_inline]] inline void CaptureRegisters(Registers& r) {
#if defined(__x86_64__)
  uint64_t a, b, c, d, si, di, sp, bp;
  asm volatile("mov %%rax, %0" : "=m"(a));
  asm volatile("mov %%rbx, %0" : "=m"(b));
  asm volatile("mov %%rcx, %0" : "=m"(c));
  asm volatile("mov %%rdx, %0" : "=m"(d));
  asm volatile("mov %%rsi, %0" : "=m"(si));
  asm volatile("mov %%rdi, %0" : "=m"(di));
  asm volatile("mov %%rsp, %0" : "=m"(sp));
  asm volatile("mov %%rbp, %0" : "=m"(bp));
  r.eax = static_cast<uint32_t>(a);
  r.ebx = static_cast<uint32_t>(b);
  r.ecx = static_cast<uint32_t>(c);
  r.edx = static_cast<uint32_t>(d);
  r.esi = static_cast<uint32_t>(si);
  r.edi = static_cast<uint32_t>(di);
  r.esp = static_cast<uint32_t>(sp);
  r.ebp = static_cast<uint32_t>(bp);
  asm volatile("mov %%ds, %0" : "=r"(r.ds));
  asm volatile("mov %%es, %0" : "=r"(r.es));
  asm volatile("mov %%fs, %0" : "=r"(r.fs));
  asm volatile("mov %%gs, %0" : "=r"(r.gs));
  asm volatile("mov %%ss, %0" : "=r"(r.ss));
  asm volatile("mov %%cs, %0" : "=r"(r.cs));
  // Into a register: the compiler's own flags read may pop into a stack
  // slot addressed before the push, overwriting a neighbouring variable.
  uint64_t flags;
  asm volatile("pushfq\n\tpopq %0" : "=r"(flags));
  r.flags = static_cast<uint32_t>(flags);
#else
  (void)r;
#endif
}

void PutErrorLines(ReportText& out, int code, int service_index, uint32_t system_error) {
  if (code == error_code::kSystemService) {
    out.Put("System API ");
    out.Put(ServiceName(service_index));
    out.Put(" Error 0x");
    out.Hex(system_error, 8);
    out.Put(" Occurred");
    out.LineEnd();
    const char* text = platform::ErrorText(static_cast<int>(system_error));
    if (text != nullptr) {
      constexpr size_t kMaxExplanation = 255;
      out.Put(std::string_view(text, strnlen(text, kMaxExplanation)));
      out.LineEnd();
    }
    return;
  }
  if (code >= 0) {
    out.Put("Basic");
    out.Put(" Error 0x");
    out.Hex(static_cast<uint32_t>(code) & 0xFFFF, 4);
  } else {
    out.Put("Run Time");
    out.Put(" Error 0x");
    out.Hex(static_cast<uint32_t>(-static_cast<int64_t>(code)) & 0xFFFF, 4);
  }
  out.Put(" Occurred");
  out.LineEnd();
  out.Put(ErrorMessage(code));
  out.LineEnd();
}

void PutLabelled(ReportText& out, std::string_view label, uint32_t value, int digits) {
  out.Put(label);
  out.Hex(value, digits);
}

void PutRegisters(ReportText& out, const Registers& r, uint32_t ip) {
  out.Put("Registers:");
  out.LineEnd();
  PutLabelled(out, " EAX=", r.eax, 8);
  PutLabelled(out, " EBX=", r.ebx, 8);
  PutLabelled(out, " ECX=", r.ecx, 8);
  PutLabelled(out, " EDX=", r.edx, 8);
  out.LineEnd();
  PutLabelled(out, " ESP=", r.esp, 8);
  PutLabelled(out, " EBP=", r.ebp, 8);
  PutLabelled(out, " ESI=", r.esi, 8);
  PutLabelled(out, " EDI=", r.edi, 8);
  out.LineEnd();
  PutLabelled(out, " DS=", r.ds, 4);
  PutLabelled(out, " ES=", r.es, 4);
  PutLabelled(out, " FS=", r.fs, 4);
  PutLabelled(out, " GS=", r.gs, 4);
  PutLabelled(out, " SS=", r.ss, 4);
  PutLabelled(out, " CS=", r.cs, 4);
  PutLabelled(out, " IP=", ip, 8);
  PutLabelled(out, " FL=", r.flags, 8);
  out.LineEnd();
}

// The stack walk: frames are skipped up to the raising place's own frame;
// from there on each frame's return address is one line, until the frame
// of the routine that started the library has been shown (the walker gives
// each frame the stack position of its call, which for that routine is the
// anchor), the walk ends, or the buffer is full.
struct Walk {
  ReportText* out;
  uintptr_t place;  // the raising call, one byte before its return address
  bool from_start;  // show every frame (the raising place was not found)
  bool started;
  bool found;
};

bool WalkFrame(uintptr_t ip, uintptr_t frame, void* arg) {
  auto* walk = static_cast<Walk*>(arg);
  if (!walk->started) {
    if (walk->from_start) {
      walk->started = true;
    } else {
      if (ip == walk->place + 1) {  // the frame that returns past the call
        walk->started = true;
        walk->found = true;
        if (g_anchor != 0 && frame >= g_anchor) return false;
      }
      return true;
    }
  }
  walk->out->Put(" From ");
  walk->out->Put("     ");
  walk->out->Hex(static_cast<uint32_t>(ip - g_load_bias), 8);
  walk->out->LineEnd();
  if (walk->out->full()) return false;
  return g_anchor == 0 || frame < g_anchor;
}

void PutBacktrace(ReportText& out, uintptr_t place) {
  out.LineEnd();
  out.Put("Backtrace:");
  out.LineEnd();
  Walk walk{&out, place, false, false, false};
  platform::WalkStack(WalkFrame, &walk);
  if (!walk.found) {
    walk = Walk{&out, place, true, false, false};
    platform::WalkStack(WalkFrame, &walk);
  }
}

bool CountFrame(uintptr_t, uintptr_t, void* arg) {
  ++*static_cast<int*>(arg);
  return true;
}

}  // namespace

uint32_t RelativeCodeAddress(const void* address) noexcept {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address) - g_load_bias);
}

void PrepareFatalReport(const void* anchor) noexcept {
  g_anchor = reinterpret_cast<uintptr_t>(anchor);
  g_reporting = false;
  g_load_bias = platform::ModuleLoadAddress();
  // The first walk loads and sets up what the unwinder needs.
  int frames = 0;
  platform::WalkStack(CountFrame, &frames);
}

void FatalErrorReport(int code, int service_index, uint32_t system_error,
                      const void* place) {
  Registers registers;
  CaptureRegisters(registers);
  if (g_reporting) EndProcess(kReportExitCode);  // failed inside the report
  g_reporting = true;

  // Everything printed before the error is on disk before the report.
  FlushChannels();
  channel::AbandonOutputFiles();

  ReportText out;
  const uint32_t at = RelativeCodeAddress(place);
  out.LineEnd();
  out.LineEnd();
  PutErrorLines(out, code, service_index, system_error);
  out.Put("   at ");
  out.Hex(at, 8);
  out.LineEnd();
  PutRegisters(out, registers, at);
  PutBacktrace(out, reinterpret_cast<uintptr_t>(place));

  int ignored = 0;
  platform::WriteAll(platform::StandardHandle(platform::kStdError), g_report, out.size(), ignored);
  EndProcess(kReportExitCode);
}

}  // namespace velt
