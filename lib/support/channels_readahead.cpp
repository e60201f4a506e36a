// Reading ahead on text input channels of regular files. The input buffer
// takes one record length at a time; refilling it with one system read
// each time made the reads cost about as much as the programs' own work on
// the lines. Chunks of 64 KB are read instead, the next one by a helper
// thread while the program is served from the current one.
#include <cstdlib>
#include <cstring>

#include "channels_table.h"
#include "helper_thread.h"
#include "platform_posix.h"

namespace velt::channel {

constexpr uint32_t kChunkBytes = 64 * 1024;

struct ReadAhead {
  char* chunk[2] = {};
  // A read's result for each chunk: the bytes it holds, or a failure.
  uint32_t filled[2] = {};
  bool failed[2] = {};
  int error[2] = {};
  int serving = 0;          // the chunk being handed out
  uint32_t served = 0;      // its bytes handed out so far
  bool has_serving = false; // whether chunk[serving] holds a read's result
  // A read into the other chunk was handed to the helper by this process;
  // its result is there once the helper is not busy with it any more.
  bool posted = false;
  int posted_by = 0;
};

namespace {

struct ReadJob {
  int fd = -1;
  ReadAhead* ahead = nullptr;
  int index = 0;
};

constinit HelperThread g_reader;
ReadJob g_job;  // the one read handed over at a time
uint32_t g_job_number = 0;

void ReadChunk(int fd, ReadAhead& a, int index) noexcept {
  int error = 0;
  int64_t got = platform::ReadFull(fd, a.chunk[index], kChunkBytes, error);
  a.failed[index] = got < 0;
  a.error[index] = error;
  a.filled[index] = got < 0 ? 0 : static_cast<uint32_t>(got);
}

void Read(void* job) {
  ReadJob& j = *static_cast<ReadJob*>(job);
  ReadChunk(j.fd, *j.ahead, j.index);
}

// Waits for the helper if it is busy with `a`.
void AwaitFor(const ReadAhead& a) noexcept {
  if (g_job.ahead == &a) g_reader.AwaitJob(g_job_number);
}

// Makes the other chunk the one served, with a read's result in it.
void TakeNextChunk(Channel& c, ReadAhead& a) {
  const int next = a.has_serving ? 1 - a.serving : a.serving;
  if (a.posted && a.posted_by == platform::ProcessId()) {
    AwaitFor(a);
  } else {
    ReadChunk(c.fd, a, next);
  }
  a.posted = false;
  a.serving = next;
  a.served = 0;
  a.has_serving = true;
}

// Hands the read of the chunk after the served one to the helper.
void PostNextRead(Channel& c, ReadAhead& a) {
  AwaitReader();  // one read at a time, whichever channel it was for
  g_job = ReadJob{c.fd, &a, 1 - a.serving};
  g_job_number = g_reader.Post(Read, &g_job);
  if (g_job_number == 0) {  // read when needed instead
    g_job.ahead = nullptr;
    return;
  }
  a.posted = true;
  a.posted_by = platform::ProcessId();
}

}  // namespace

bool StartReadAhead(Channel& c) {
  ReadAhead* a = new (std::nothrow) ReadAhead;
  if (a == nullptr) return false;
  a->chunk[0] = static_cast<char*>(std::malloc(kChunkBytes));
  a->chunk[1] = static_cast<char*>(std::malloc(kChunkBytes));
  if (a->chunk[0] == nullptr || a->chunk[1] == nullptr) {
    std::free(a->chunk[0]);
    std::free(a->chunk[1]);
    delete a;
    return false;
  }
  c.ahead = a;
  return true;
}

int64_t ReadAheadInto(Channel& c, unsigned char* into, uint32_t wanted, int& error) {
  ReadAhead& a = *c.ahead;
  uint32_t got = 0;
  while (got < wanted) {
    if (a.has_serving) {
      const int s = a.serving;
      if (a.failed[s]) {
        error = a.error[s];
        a.has_serving = false;  // a later read tries again
        return -1;
      }
      const uint32_t left = a.filled[s] - a.served;
      if (left > 0) {
        const uint32_t n = left < wanted - got ? left : wanted - got;
        std::memcpy(into + got, a.chunk[s] + a.served, n);
        a.served += n;
        got += n;
        continue;
      }
      if (a.filled[s] < kChunkBytes) break;  // the chunk ended at the file's end
    }
    TakeNextChunk(c, a);
    const int s = a.serving;
    if (!a.failed[s] && a.filled[s] == kChunkBytes) PostNextRead(c, a);
  }
  return got;
}

void DiscardReadAhead(Channel& c) noexcept {
  if (c.ahead == nullptr) return;
  AwaitFor(*c.ahead);
  c.ahead->has_serving = false;
  c.ahead->posted = false;
}

void FreeReadAhead(Channel& c) noexcept {
  if (c.ahead == nullptr) return;
  AwaitFor(*c.ahead);
  if (g_job.ahead == c.ahead) g_job.ahead = nullptr;
  std::free(c.ahead->chunk[0]);
  std::free(c.ahead->chunk[1]);
  delete c.ahead;
  c.ahead = nullptr;
}

void AwaitReader() noexcept {
  g_reader.AwaitJob(g_reader.Posted());
  while (g_reader.TakeFinished() != 0) {
  }
}

}  // namespace velt::channel
