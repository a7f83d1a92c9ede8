#include "platform/StandardStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace korvalin {
namespace {

// Writes to a file descriptor until every byte is written.
class DescriptorSink final : public ByteSink {
public:
  explicit DescriptorSink(int descriptor) : descriptor_(descriptor) {}

  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
  }

private:
  int descriptor_;
};

}  // namespace

// Arguments arrive as bytes; in a UTF-8 locale they are UTF-8 already.
std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  if (argc < 1) return {};
  return {argv + 1, argv + argc};
}

bool StandardOutputOpen() {
  return fcntl(STDOUT_FILENO, F_GETFD) != -1;
}

ByteSink& StandardOutput() {
  static DescriptorSink output(STDOUT_FILENO);
  return output;
}

ByteSink& StandardError() {
  static DescriptorSink error(STDERR_FILENO);
  return error;
}

void CarryStandardStreamsAsBytes() {}

}  // namespace korvalin
