#include "cli/DescriptorInput.h"

#include "cli/SystemErrorText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace korvalin {

DescriptorInput::DescriptorInput(int descriptor, bool open) : descriptor_(descriptor), open_(open) {
  // Bytes as they are: no CR LF translation, no end at Ctrl-Z, UTF-16 intact.
  if (open_) _setmode(descriptor_, _O_BINARY);
}

Result<size_t, InputError> DescriptorInput::Read(char* buffer, size_t size) {
  if (!open_) return Failure{static_cast<InputError>(EBADF), SystemErrorText(EBADF)};
  const int got = _read(descriptor_, buffer, static_cast<unsigned>(std::min<size_t>(size, INT_MAX)));
  if (got >= 0) return static_cast<size_t>(got);
  return Failure{static_cast<InputError>(errno), SystemErrorText(errno)};
}

bool DescriptorInput::IsOpen(int descriptor) {
  struct _stat status;
  return _fstat(descriptor, &status) == 0;
}

// No cheap test for waiting input here: what is answered is handed out before every read.
bool DescriptorInput::WouldWait() {
  return true;
}

}  // namespace korvalin
