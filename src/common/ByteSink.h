#pragma once

#include <string>
#include <string_view>

namespace korvalin {

// Where a command-line program writes its bytes: standard output or error,
// or a string. Write() hands over all of `bytes` or fails; a failed write
// leaves the system's error number in errno (0 when it gave none).
class ByteSink {
public:
  virtual ~ByteSink() = default;
  virtual bool Write(std::string_view bytes) = 0;
};

// Keeps what is written, for tests and for callers that want the text.
class StringSink final : public ByteSink {
public:
  bool Write(std::string_view bytes) override {
    text_.append(bytes);
    return true;
  }
  const std::string& str() const { return text_; }

private:
  std::string text_;
};

}  // namespace korvalin
