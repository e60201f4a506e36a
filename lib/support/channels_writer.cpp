// The background writer of full output buffers. Writing a buffer to a
// file costs the system about as much as the programs spend filling it; a
// helper thread does the writing, one buffer at a time, while the program
// fills the channel's second buffer. Every path that needs the bytes with
// the system (close, seek, exit, the fatal report, a signal) waits first.
#include <cstdlib>

#include "channels_table.h"
#include "errors.h"
#include "helper_thread.h"
#include "platform_posix.h"

namespace velt::channel {

namespace {

struct WriteJob {
  int fd = -1;
  const char* bytes = nullptr;
  uint32_t length = 0;
  Channel* channel = nullptr;
  // Filled in by the helper.
  size_t written = 0;
  int error = 0;
};

constinit HelperThread g_writer;
WriteJob g_job;

// A background write that failed, kept until it can be raised.
bool g_failed = false;
int g_failed_error = 0;

void Write(void* job) {
  WriteJob& j = *static_cast<WriteJob*>(job);
  j.written = platform::WriteAll(j.fd, j.bytes, j.length, j.error);
}

}  // namespace

bool WriteInBackground(Channel& c) {
  AwaitWriter();
  if (c.spare == nullptr) {
    c.spare = static_cast<char*>(std::malloc(kOutputBufferBytes));
    if (c.spare == nullptr) return false;  // written in the program's thread
  }
  g_job = WriteJob{c.fd, c.output, c.output_used, &c, 0, 0};
  if (!g_writer.Post(Write, &g_job)) return false;
  char* next = c.spare;
  c.spare = c.output;
  c.output = next;
  c.output_used = 0;
  return true;
}

void AwaitWriter() {
  AwaitWriterQuietly();
  if (!g_failed) return;
  g_failed = false;
  RaiseWriteFailure(g_failed_error);
}

void AwaitWriterQuietly() noexcept {
  if (!g_writer.Await()) return;
  // A failure drops what the channel buffered since, as a failure in the
  // program's own thread would have stopped it before those bytes.
  if (g_job.written < g_job.length) {
    g_failed = true;
    g_failed_error = g_job.error;
    g_job.channel->output_used = 0;
  }
}

}  // namespace velt::channel
