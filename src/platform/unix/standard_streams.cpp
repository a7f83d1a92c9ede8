#include "platform/StandardStreams.h"

namespace korvalin {

// Arguments arrive as bytes; in a UTF-8 locale they are UTF-8 already.
std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  if (argc < 1) return {};
  return {argv + 1, argv + argc};
}

void PrepareStandardStreams() {}

}  // namespace korvalin
