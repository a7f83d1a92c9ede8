#pragma once

#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

namespace korvalin {

// Collects output and hands it to the stream in large writes. Most pieces
// are a few bytes (a plate, its answer): those are copied inline, since a call
// into the C library's memcpy costs more than such a copy itself. Once a
// write has failed, everything later is dropped and Failed() says so.
class OutputBuffer {
public:
  static constexpr size_t kFlushSize = 1 << 16;

  explicit OutputBuffer(std::ostream& out) : out_(out), data_(new char[kFlushSize]) {}

  void Append(std::string_view text) {
    if (size_ + text.size() > kFlushSize) return AppendAfterFlush(text);
    char* to = data_.get() + size_;
    const char* from = text.data();
    size_t left = text.size();
    for (; left >= 8; left -= 8, to += 8, from += 8) std::memcpy(to, from, 8);
    for (; left > 0; --left) *to++ = *from++;
    size_ += text.size();
  }

  bool Flush() {
    Write(std::string_view(data_.get(), size_));
    size_ = 0;
    return !Failed();
  }

  bool Failed() const { return !out_; }
  // The system's error number of the failed write, 0 when it gave none.
  int ErrorNumber() const { return errorNumber_; }

private:
  // The rare case, kept out of Append so that Append stays small enough to inline.
  void AppendAfterFlush(std::string_view text) {
    if (!Flush()) return;
    if (text.size() > kFlushSize) return Write(text);
    Append(text);
  }

  void Write(std::string_view text) {
    if (Failed()) return;
    errno = 0;
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.flush();
    if (Failed()) errorNumber_ = errno;
  }

  std::ostream& out_;
  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  int errorNumber_ = 0;
};

}  // namespace korvalin
