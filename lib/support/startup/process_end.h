// VeltLib: the ends of the process that the program does not choose: a
// plain exit and the terminating signals (SIGINT, SIGTERM, SIGHUP). Each
// hands buffered output to the system before the process goes. Not part
// of the public interface.
#pragma once

namespace velt::process {

// Installs the exit handler and the signal handlers (once per process);
// SIGXFSZ is ignored, so that a write past the file-size limit fails as
// the write it is, and SIGPIPE, so that a closed pipe fails a write.
void InstallEndHooks();

// Brackets every hand-over of bytes to the system. A terminating signal
// that arrives inside is held until EndHandOver, so that the bytes of the
// interrupted write are neither lost nor written twice; the process then
// ends as the signal would have ended it.
void BeginHandOver() noexcept;
void EndHandOver() noexcept;

}  // namespace velt::process
