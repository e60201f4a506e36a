// VeltLib: the platform layer. Everything the library and the tool frame
// ask of the operating system goes through here: the standard handles and
// the console, files, what a path names, the library heap, the text of a
// system error value, the clock, the zero-length sleep, the environment,
// the command line, the terminating requests, the stack walk and the end of
// the process. One implementation is built: posix/ or win32/.
// Nothing here includes a system header. Not part of the public interface.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velt::platform {

// An open file or stream as the system knows it; kNoHandle is none.
using Handle = intptr_t;
constexpr Handle kNoHandle = -1;

// --- Standard handles and the console -------------------------------------

constexpr int kStdInput = 0;
constexpr int kStdOutput = 1;
constexpr int kStdError = 2;

// The handle of standard stream `which`, kNoHandle when the process has
// none. The streams carry bytes as they are: no line-end translation.
Handle StandardHandle(int which) noexcept;
// True when `h` is a console (terminal) whose modes can be read.
bool IsConsole(Handle h) noexcept;
// Reads the console's size; false when it cannot be read.
bool ConsoleSize(Handle h, int& rows, int& columns) noexcept;
// Gives standard stream `which` the null device (for a standard input the
// process was started without). False when that fails.
bool AttachNullDevice(int which) noexcept;
// The start-up colours: a foreground of 7 and a background of 0 stand for
// the console's own, so that a light or coloured console keeps its look.
constexpr int kOwnForeground = 7;
constexpr int kOwnBackground = 0;
// Shows the 16-colour text attribute `attribute` (bits 0-3 foreground:
// blue, green, red, intensity; bits 4-7 background) on the console `h`;
// kOwnForeground and kOwnBackground are shown as the console's own colours.
// False with `error` when the console refuses.
bool ShowConsoleAttribute(Handle h, int attribute, int& error) noexcept;
// Gives the console `h` back the colours it had before the first
// ShowConsoleAttribute. Reports nothing.
void RestoreConsoleAttribute(Handle h) noexcept;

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

// Turns a path held in the library's backslash form into the form the
// system takes, in place (POSIX: every backslash becomes "/").
void ToSystemSeparators(char* path) noexcept;

// Opens `path` (NUL-terminated, system form). Returns the handle, or
// kNoHandle with the system error value in `error`. A directory is refused.
Handle OpenFile(const char* path, const OpenRequest& request, int& error) noexcept;
// True when `h` can be positioned (a regular file or a block device).
bool IsSeekable(Handle h) noexcept;
// Reads up to `length` bytes; retries after interruptions. Returns the
// count (0 at end of file) or -1 with `error`.
int64_t ReadSome(Handle h, void* buffer, size_t length, int& error) noexcept;
// Reads until `length` bytes arrived or the end of the file. Returns the
// count or -1 with `error`.
int64_t ReadFull(Handle h, void* buffer, size_t length, int& error) noexcept;
// Reads until `length` bytes arrived or the end of the file, starting at
// byte `offset`. The file position afterwards is unspecified.
int64_t ReadFullAt(Handle h, void* buffer, size_t length, int64_t offset, int& error) noexcept;
// Writes all `length` bytes unless the system stops early. Returns the
// count written; a count below `length` comes with `error` (0 when the
// system wrote nothing without saying why).
size_t WriteAll(Handle h, const void* bytes, size_t length, int& error) noexcept;
// Moves to byte `offset` from the start (from the end when `from_end`).
// False with `error` on failure.
bool SetPosition(Handle h, int64_t offset, bool from_end, int& error) noexcept;
// False with `error` on failure.
bool CloseFile(Handle h, int& error) noexcept;
// The size of the regular file open on `h` now; -1 for anything else.
int64_t CurrentFileSize(Handle h) noexcept;
// What a path names, links followed: missing (or not reachable), a regular
// file, a directory, or anything else (a FIFO, a pipe, a device, a socket).
enum class FileKind : uint8_t { kMissing, kRegular, kDirectory, kOther };
FileKind KindOfFile(const char* path) noexcept;

// --- What a path names ---------------------------------------------------

// The existence test: true when a directory entry matches `path` (system
// form; a file, a folder or anything else). Only `*` and `?` are wildcards,
// and only in the last component; a path without them is looked up as it
// is. Names starting with a dot match like any other.
bool AnyEntryMatches(const char* path);
// The size of the regular file at `path`; -1 when there is none.
int64_t FileSizeOfPath(const char* path) noexcept;

// Which file a path or an open handle is: equal identities are one file,
// whatever names lead to it.
struct FileIdentity {
  uint64_t volume = 0;
  uint64_t index = 0;
  bool operator==(const FileIdentity&) const = default;
};
bool IdentityOfPath(const char* path, FileIdentity& identity) noexcept;
bool IdentityOfHandle(Handle h, FileIdentity& identity) noexcept;

// What a path names once links are followed. A link that leads nowhere
// counts as kOther; `is_link` tells whether the path itself is a link.
enum class PathKind { kMissing, kRegular, kOther };
PathKind KindOfPath(const char* path, bool& is_link) noexcept;
// The absolute path a link leads to, allocated with malloc; nullptr with
// `error` when it cannot be found.
char* LinkTarget(const char* path, int& error) noexcept;
// Creates a new file for writing, failing rather than opening one that
// exists: the last six characters of `name_template` are replaced by
// letters that make the name new. Permissions as for any new file. The
// handle, or kNoHandle with `error`.
Handle CreateExclusive(char* name_template, int& error) noexcept;
// Renames `from` to `to`, replacing a file of that name in one step.
bool RenameOver(const char* from, const char* to, int& error) noexcept;

// --- System error values ----------------------------------------------------

// The system's own values for the failures the library finds itself.
int ErrorInvalidArgument() noexcept;
int ErrorFileInUse() noexcept;
int ErrorOutOfMemory() noexcept;
// True when `error` says the device is full.
bool IsDiskFull(int error) noexcept;
// The system's explanation of `error`, or nullptr when it has none.
// Allocates nothing; the text stays valid until the next call.
const char* ErrorText(int error) noexcept;

// --- The library heap --------------------------------------------------------
// A private heap: every block is zero-filled, growth zero-fills the new
// part, and the whole heap can be given back in one step.

// False with `error` when the system gives no heap.
bool HeapCreate(int& error) noexcept;
void* HeapAllocZeroed(size_t bytes) noexcept;  // nullptr when out of memory
// Grows or shrinks `block` (nullptr: a new block); nullptr on failure, the
// old block then stays as it was.
void* HeapReAllocZeroed(void* block, size_t bytes) noexcept;
void HeapFreeBlock(void* block) noexcept;
// Frees every block still held; the heap can be used again afterwards.
void HeapDestroy() noexcept;
size_t HeapBlockCount() noexcept;

// --- Time, sleep, environment, command line ---------------------------------

// Milliseconds since the last local midnight.
int64_t LocalMillisecondsOfDay() noexcept;
// Gives up the rest of the time slice.
void ZeroLengthSleep() noexcept;
// The value of environment variable `name`, or nullptr. The text stays
// valid until the next call.
const char* Environment(const char* name) noexcept;
// The command line the process was started with, as one text, where the
// system keeps one (Windows); nullptr where the arguments come only as a
// vector (POSIX).
const char* CommandLine() noexcept;
// The full path of the running program into `buffer` (NUL-terminated).
// False when it is not had: with `error` 0 when the system has no way to
// tell (the caller falls back to argv[0]), else with the system's error.
bool ProgramPath(char* buffer, size_t size, int& error) noexcept;

// --- Terminating requests ----------------------------------------------------

// A request from outside to end the process: an interrupt (Ctrl-C), a
// termination, a hang-up or a closed console. Platform-specific numbers.
using TerminationHandler = void (*)(int request);
// Installs `handler` for every terminating request that is not ignored
// already; the handler runs once. Also makes a closed pipe and a write past
// the file-size limit fail as writes instead of ending the process.
void InstallTerminationHandler(TerminationHandler handler) noexcept;
// Ends the process as `request` would have ended it without a handler.
[[noreturn]] void EndByTerminationRequest(int request) noexcept;

// --- Code addresses and the stack ----------------------------------------

// Where the program's own module was loaded.
uintptr_t ModuleLoadAddress() noexcept;
// Calls `visit` for each active frame, innermost first, with its code
// address and its frame's stack position, until it returns false or the
// stack ends.
using FrameVisitor = bool (*)(uintptr_t ip, uintptr_t frame, void* context);
void WalkStack(FrameVisitor visit, void* context) noexcept;

// --- Process end -------------------------------------------------------------

// Ends the process at once with `code`; runs no exit handlers.
[[noreturn]] void EndProcess(int code) noexcept;

}  // namespace velt::platform
