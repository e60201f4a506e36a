// VeltLib: the small POSIX layer under the library. Everything the library
// asks of the operating system goes through here: the standard handles and
// the console test, files, the library heap, the text of a system error
// value, the clock, the zero-length sleep and the end of the process.
// Not part of the public interface.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velt::platform {

// --- Standard handles and the console -------------------------------------

constexpr int kStdInput = 0;
constexpr int kStdOutput = 1;
constexpr int kStdError = 2;

// True when `fd` is an open descriptor.
bool HandleIsOpen(int fd) noexcept;
// True when `fd` is a terminal whose modes can be read.
bool IsConsole(int fd) noexcept;
// Reads the terminal's size; false when it cannot be read.
bool ConsoleSize(int fd, int& rows, int& columns) noexcept;
// Makes `fd` refer to the null device (for a standard input that the
// process was started without). False when that fails.
bool AttachNullDevice(int fd) noexcept;

// --- Files -----------------------------------------------------------------

// How an existing or missing file is treated when it is opened.
enum class Disposition : uint8_t {
  kCreateNew = 1,         // fail if it exists
  kCreateAlways = 2,      // truncate an existing file
  kOpenExisting = 3,      // fail if missing
  kOpenAlways = 4,        // create if missing
  kTruncateExisting = 5,  // fail if missing, else truncate
};

struct OpenRequest {
  bool read = false;
  bool write = false;
  uint8_t disposition = 0;  // a Disposition value; others are refused
};

// Opens `path` (NUL-terminated). Returns the descriptor, or -1 with the
// system error value in `error`. A directory is refused (EISDIR).
int OpenFile(const char* path, const OpenRequest& request, int& error) noexcept;
// True when `fd` can be positioned (a regular file or a block device).
bool IsSeekable(int fd) noexcept;
// Reads up to `length` bytes; retries after interruptions. Returns the
// count (0 at end of file) or -1 with `error`.
int64_t ReadSome(int fd, void* buffer, size_t length, int& error) noexcept;
// Reads until `length` bytes arrived or the end of the file. Returns the
// count or -1 with `error`.
int64_t ReadFull(int fd, void* buffer, size_t length, int& error) noexcept;
// Reads until `length` bytes arrived or the end of the file, starting at
// byte `offset`, without using or moving the file position.
int64_t ReadFullAt(int fd, void* buffer, size_t length, int64_t offset, int& error) noexcept;
// Writes all `length` bytes unless the system stops early. Returns the
// count written; a count below `length` comes with `error` (0 when the
// system wrote nothing without saying why).
size_t WriteAll(int fd, const void* bytes, size_t length, int& error) noexcept;
// Moves to byte `offset` from the start (from the end when `from_end`).
// False with `error` on failure.
bool SetPosition(int fd, int64_t offset, bool from_end, int& error) noexcept;
// False with `error` on failure.
bool CloseFile(int fd, int& error) noexcept;

// --- Output files written whole ------------------------------------------

// What a path names once links are followed. A link that leads nowhere
// counts as kOther; `is_link` tells whether the path itself is a link.
enum class PathKind { kMissing, kRegular, kOther };
PathKind KindOfPath(const char* path, bool& is_link) noexcept;
// The absolute path a link leads to, allocated with malloc; nullptr when
// it cannot be found.
char* LinkTarget(const char* path) noexcept;
// Creates a new file for writing, failing rather than opening one that
// exists: the last six characters of `name_template` are replaced by
// letters that make the name new. Permissions as for any new file. The
// descriptor, or -1 with `error`.
int CreateExclusive(char* name_template, int& error) noexcept;
// Renames `from` to `to`, replacing a file of that name in one step.
bool RenameOver(const char* from, const char* to, int& error) noexcept;
// The size of the regular file open on `fd` now; -1 for anything else.
int64_t CurrentFileSize(int fd) noexcept;

// --- The library heap --------------------------------------------------------
// A private heap: every block is zero-filled, growth zero-fills the new
// part, and the whole heap can be given back in one step.

void HeapCreate() noexcept;
void* HeapAllocZeroed(size_t bytes) noexcept;  // nullptr when out of memory
// Grows or shrinks `block` (nullptr: a new block); nullptr on failure, the
// old block then stays as it was.
void* HeapReAllocZeroed(void* block, size_t bytes) noexcept;
void HeapFreeBlock(void* block) noexcept;
// Frees every block still held; the heap can be used again afterwards.
void HeapDestroy() noexcept;
size_t HeapBlockCount() noexcept;

// --- System error texts ----------------------------------------------------

// The system's explanation of `error`, or nullptr when it has none.
// Allocates nothing.
const char* ErrorText(int error) noexcept;

// --- Time, sleep, environment ------------------------------------------------

// Milliseconds since the last local midnight.
int64_t LocalMillisecondsOfDay() noexcept;
// Gives up the rest of the time slice.
void ZeroLengthSleep() noexcept;
// The value of environment variable `name`, or nullptr.
const char* Environment(const char* name) noexcept;

// --- Process end -------------------------------------------------------------

// Ends the process at once with `code`; runs no exit handlers.
[[noreturn]] void EndProcess(int code) noexcept;

}  // namespace velt::platform
