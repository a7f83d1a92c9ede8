#pragma once

#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

namespace korvalin {

// Collects output and hands it to the stream in large writes. Most pieces
// are a few bytes (a plate, its answer): those are copied inline, since a call
// into the C library's memcpy costs more than such a copy itself.
class OutputBuffer {
public:
  static constexpr size_t kFlushSize = 1 << 16;

  explicit OutputBuffer(std::ostream& out) : out_(out), data_(new char[kFlushSize]) {}

  void Append(std::string_view text) {
    if (size_ + text.size() > kFlushSize && !Flush()) return;
    if (text.size() > kFlushSize) {
      out_.write(text.data(), static_cast<std::streamsize>(text.size()));
      return;
    }
    char* to = data_.get() + size_;
    const char* from = text.data();
    size_t left = text.size();
    for (; left >= 8; left -= 8, to += 8, from += 8) std::memcpy(to, from, 8);
    for (; left > 0; --left) *to++ = *from++;
    size_ += text.size();
  }

  bool Flush() {
    out_.write(data_.get(), static_cast<std::streamsize>(size_));
    size_ = 0;
    return static_cast<bool>(out_.flush());
  }

private:
  std::ostream& out_;
  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
};

}  // namespace korvalin
