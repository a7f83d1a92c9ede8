/*
 * Reads raw bytes from a POSIX file descriptor and hides interrupted calls and non-blocking mode
 * from the caller. Read blocks until there are bytes, the end of input or a real error, while
 * WouldWait asks without blocking whether a read would have to wait. Both depend on the open flag
 * given at construction, and IsOpen can supply such a test for a descriptor.
 */
#include "cli/DescriptorInput.h"

#include "cli/SystemErrorText.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace korvalin {

namespace {

Failure<InputError> ReadError(int errorNumber) {
  return {static_cast<InputError>(errorNumber), SystemErrorText(errorNumber)};
}

// Waits until the descriptor has input (or its end, or an error) to report.
bool WaitForInput(int descriptor) {
  pollfd wanted{descriptor, POLLIN, 0};
  for (;;) {
    const int ready = poll(&wanted, 1, -1);
    // Hang-up and error events count as ready as well; the read that follows then reports the end
    // or the error.
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

}  // namespace

DescriptorInput::DescriptorInput(int descriptor, bool open) : descriptor_(descriptor), open_(open) {}

Result<size_t, InputError> DescriptorInput::Read(char* buffer, size_t size) {
  if (!open_) return ReadError(EBADF);
  for (;;) {
    const ssize_t got = ::read(descriptor_, buffer, size);
    // Zero is a success and means the end of input, provided that size is not zero.
    if (got >= 0) return static_cast<size_t>(got);
    if (errno == EINTR) continue;
    if ((errno == EAGAIN || errno == EWOULDBLOCK) && WaitForInput(descriptor_)) continue;
    return ReadError(errno);
  }
}

bool DescriptorInput::IsOpen(int descriptor) {
  return fcntl(descriptor, F_GETFD) != -1;
}

bool DescriptorInput::WouldWait() {
  if (!open_) return false;
  pollfd wanted{descriptor_, POLLIN, 0};
  return poll(&wanted, 1, 0) == 0;
}

}  // namespace korvalin
