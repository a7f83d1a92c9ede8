#include "platform/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

namespace korvalin {

// Arguments arrive as bytes; in a UTF-8 locale they are UTF-8 already.
std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  if (argc < 1) return {};
  return {argv + 1, argv + argc};
}

bool StandardOutputOpen() {
  return fcntl(STDOUT_FILENO, F_GETFD) != -1;
}

void PrepareStandardStreams() {}

}  // namespace korvalin
