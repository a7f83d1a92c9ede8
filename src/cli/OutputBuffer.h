#pragma once

#include "common/ByteSink.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

namespace korvalin {

// Collects output and hands it to the sink in large writes that end at a
// line's end, so that whatever stops the program, what it wrote ends with a
// whole line (only a single line longer than the buffer is written in
// parts). Once a write has failed, everything later is dropped and
// Failed() says so.
class OutputBuffer {
public:
  static constexpr size_t kFlushSize = 1 << 16;

  explicit OutputBuffer(ByteSink& out) : out_(out), data_(new char[kFlushSize]), capacity_(kFlushSize) {}

  // Inlined wherever it is called: it runs for every piece of every line.
  [[gnu::always_inline]] void Append(std::string_view text) {
    if (size_ + text.size() > kFlushSize) return AppendAfterFlush(text);
    std::memcpy(data_.get() + size_, text.data(), text.size());
    size_ += text.size();
  }

  // Room for `size` bytes after what is held, to be written in place and
  // kept with Commit(size): a line formed there is not copied once more.
  // Room for more than kFlushSize (one very long line) grows the buffer.
  // Null once a write has failed.
  char* Room(size_t size) {
    if (size_ + size > kFlushSize) MakeRoom(size);
    if (Failed()) return nullptr;
    if (size_ + size > capacity_) Grow(size_ + size);
    return data_.get() + size_;
  }
  void Commit(size_t size) { size_ += size; }

  bool Flush() {
    Write(std::string_view(data_.get(), size_));
    size_ = 0;
    return !Failed();
  }

  bool Failed() const { return failed_; }
  // The system's error number of the failed write, 0 when it gave none.
  int ErrorNumber() const { return errorNumber_; }

private:
  // The rare case, kept out of Append so that Append stays small enough to
  // inline: writes the whole lines held and keeps the begun one.
  void AppendAfterFlush(std::string_view text) {
    MakeRoom(text.size());
    if (Failed()) return;
    if (text.size() > kFlushSize) return Write(text);  // one line longer than the buffer
    Append(text);
  }

  // Writes the whole lines held, and everything held when the begun line
  // and `size` would still not fit.
  void MakeRoom(size_t size) {
    const std::string_view held(data_.get(), size_);
    const size_t lineEnd = held.rfind('\n');
    if (lineEnd != std::string_view::npos) {
      Write(held.substr(0, lineEnd + 1));
      size_ = held.size() - lineEnd - 1;
      std::memmove(data_.get(), data_.get() + lineEnd + 1, size_);
    }
    if (size_ + size > kFlushSize) Flush();
  }

  void Grow(size_t capacity) {
    std::unique_ptr<char[]> data(new char[capacity]);
    std::memcpy(data.get(), data_.get(), size_);
    data_ = std::move(data);
    capacity_ = capacity;
  }

  void Write(std::string_view text) {
    if (Failed()) return;
    errno = 0;
    if (out_.Write(text)) return;
    failed_ = true;
    errorNumber_ = errno;
  }

  ByteSink& out_;
  std::unique_ptr<char[]> data_;
  size_t capacity_;
  size_t size_ = 0;
  bool failed_ = false;
  int errorNumber_ = 0;
};

}  // namespace korvalin
