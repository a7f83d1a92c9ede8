#include "platform/StandardInput.h"

#include "platform/StopRequests.h"
#include "platform/SystemErrorText.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace korvalin {

namespace {

constexpr int kStandardInput = 0;

InputError KindOf(int errorNumber) {
  switch (errorNumber) {
    case EBADF: return InputError::Closed;
    case EISDIR: return InputError::Directory;
    case EACCES:
    case EPERM: return InputError::NoPermission;
    case EIO: return InputError::DeviceFailed;
    default: return InputError::Other;
  }
}

Failure<InputError> ReadFailure(int errorNumber) {
  return {KindOf(errorNumber), SystemErrorText(errorNumber)};
}

// read(2) and poll(2) on descriptor 0.
class DescriptorInput final : public InputSource {
public:
  explicit DescriptorInput(bool open) : open_(open) {}

  Result<size_t, InputError> Read(char* buffer, size_t size) override {
    if (!open_) return ReadFailure(EBADF);
    for (;;) {
      if (StopRequested()) return size_t{0};
      const ssize_t got = ::read(kStandardInput, buffer, size);
      if (got >= 0) return static_cast<size_t>(got);
      if (errno == EINTR) continue;  // a signal: asked again above
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && WaitForInput()) continue;
      return ReadFailure(errno);
    }
  }

  bool WouldWait() override {
    if (!open_) return false;
    pollfd wanted{kStandardInput, POLLIN, 0};
    return poll(&wanted, 1, 0) == 0;
  }

private:
  // A descriptor in non-blocking mode: waits until it has input (or its end,
  // or an error) to report, never taking "nothing yet" for the end.
  static bool WaitForInput() {
    pollfd wanted{kStandardInput, POLLIN, 0};
    for (;;) {
      const int ready = poll(&wanted, 1, -1);
      if (ready > 0) return true;
      if (ready < 0 && errno != EINTR) return false;
      if (StopRequested()) return true;
    }
  }

  bool open_;
};

}  // namespace

std::unique_ptr<InputSource> OpenStandardInput() {
  return std::make_unique<DescriptorInput>(fcntl(kStandardInput, F_GETFD) != -1);
}

}  // namespace korvalin
