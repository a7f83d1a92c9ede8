#pragma once

#include "platform/InputSource.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace korvalin {

// Input from bytes in memory, handed out at most `chunk` bytes per read, and
// then either its end or, with `failure`, that error. For tests and fuzzing.
class MemoryInput final : public InputSource {
public:
  explicit MemoryInput(std::string_view data, size_t chunk = SIZE_MAX, std::optional<Failure<InputError>> failure = {})
      : data_(data), chunk_(chunk), failure_(std::move(failure)) {}

  Result<size_t, InputError> Read(char* buffer, size_t size) override {
    if (data_.empty() && failure_) return *failure_;
    const size_t count = std::min({size, chunk_, data_.size()});
    if (count) std::memcpy(buffer, data_.data(), count);
    data_.remove_prefix(count);
    return count;
  }

  bool WouldWait() override { return false; }

private:
  std::string_view data_;
  size_t chunk_;
  std::optional<Failure<InputError>> failure_;
};

}  // namespace korvalin
