// The background writer of full output buffers. Writing a buffer to a
// file costs the system about as much as the programs spend filling it; a
// helper thread does the writing while the program fills the next buffer.
// Up to four full buffers wait in its queue, so that the program does not
// wait for every write when the system is slow to wake the helper. Every
// path that needs the bytes with the system (close, seek, exit, the fatal
// report, a signal) waits first.
#include <atomic>
#include <cstdlib>

#include "channels_table.h"
#include "errors.h"
#include "helper_thread.h"
#include "platform_posix.h"

namespace velt::channel {

namespace {

// One queued write. Each place of the queue keeps its buffer when the
// write is done: the next channel that hands a buffer over gets it back.
struct QueuedWrite {
  int fd = -1;
  char* bytes = nullptr;
  uint32_t length = 0;
  Channel* channel = nullptr;
  // Filled in by the helper.
  size_t written = 0;
  int error = 0;
};

constexpr uint32_t kDepth = HelperThread::kDepth;

constinit HelperThread g_writer;
QueuedWrite g_queue[kDepth];  // job number n uses place (n - 1) % kDepth

// The channel whose write failed, while its later buffers may still be
// queued: they are not written, so that the file does not go on past a
// gap. Set by the helper (the error first), cleared by the program once
// nothing is queued.
std::atomic<Channel*> g_failed_channel{nullptr};
int g_failed_channel_error = 0;

// A failed write, kept until it can be raised.
bool g_failed = false;
int g_failed_error = 0;

void Write(void* job) {
  QueuedWrite& e = *static_cast<QueuedWrite*>(job);
  if (e.channel == g_failed_channel.load()) {
    e.written = 0;
    e.error = g_failed_channel_error;
    return;
  }
  e.written = platform::WriteAll(e.fd, e.bytes, e.length, e.error);
  if (e.written < e.length) {
    g_failed_channel_error = e.error;
    g_failed_channel.store(e.channel);
  }
}

// Takes the results of the finished writes. A failure drops what the
// channel buffered since, as a failure in the program's own thread would
// have stopped it before those bytes.
void TakeFinished() noexcept {
  while (uint32_t number = g_writer.TakeFinished()) {
    const QueuedWrite& e = g_queue[(number - 1) % kDepth];
    if (e.written < e.length) {
      g_failed = true;
      g_failed_error = e.error;
      e.channel->output_used = 0;
    }
  }
  if (g_writer.Taken() == g_writer.Posted()) g_failed_channel.store(nullptr);
}

void RaiseNotedFailure() {
  if (!g_failed) return;
  g_failed = false;
  RaiseWriteFailure(g_failed_error);
}

}  // namespace

bool WriteInBackground(Channel& c) noexcept {
  // A place in the queue: the oldest write must be done when it is full.
  const uint32_t posted = g_writer.Posted();
  if (posted - g_writer.Taken() == kDepth) g_writer.AwaitJob(g_writer.Taken() + 1);
  TakeFinished();
  QueuedWrite& e = g_queue[posted % kDepth];
  char* next = e.bytes;
  if (next == nullptr) {
    next = static_cast<char*>(std::malloc(kOutputBufferBytes));
    if (next == nullptr) {  // written in the program's thread, after the queue
      AwaitWriterQuietly();
      return false;
    }
  }
  char* const full = c.output;
  e = QueuedWrite{c.fd, full, c.output_used, &c, 0, 0};
  const uint32_t number = g_writer.Post(Write, &e);
  if (number == 0) {  // no helper: the place keeps what it had
    e.bytes = next;
    return false;
  }
  c.output = next;
  c.output_used = 0;
  c.queued = number;
  return true;
}

void RaiseWriterFailure() {
  TakeFinished();
  RaiseNotedFailure();
}

void HoldWriter(bool hold) noexcept { g_writer.Hold(hold); }

void AwaitWriter() {
  AwaitWriterQuietly();
  RaiseNotedFailure();
}

void AwaitWrites(Channel& c) {
  if (c.queued != 0) g_writer.AwaitJob(c.queued);
  RaiseWriterFailure();
}

void AwaitWriterQuietly() noexcept {
  g_writer.AwaitJob(g_writer.Posted());
  TakeFinished();
}

}  // namespace velt::channel
