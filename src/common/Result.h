#pragma once

#include <QString>

#include <type_traits>
#include <utility>
#include <variant>

namespace korvalin {

// Why an operation failed: a code the caller may branch on (each library
// names its codes in an enum of its own) and a message for people.
struct Error {
  int code = 0;
  QString message;

  Error() = default;
  template <typename Code>
    requires std::is_enum_v<Code> || std::is_integral_v<Code>
  Error(Code errorCode, QString text) : code(static_cast<int>(errorCode)), message(std::move(text)) {}

  template <typename Code>
    requires std::is_enum_v<Code>
  bool Is(Code errorCode) const {
    return code == static_cast<int>(errorCode);
  }
};

// The value of an operation, or the error that kept it from one.
template <typename T>
class [[nodiscard]] Result {
public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only on success.
  const T& value() const& { return std::get<0>(state_); }
  T& value() & { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const T& operator*() const& { return value(); }
  const T* operator->() const { return &value(); }

  // Only on failure.
  const Error& error() const { return std::get<1>(state_); }

private:
  std::variant<T, Error> state_;
};

// An operation that gives nothing back but may fail.
template <>
class [[nodiscard]] Result<void> {
public:
  Result() = default;
  Result(Error error) : error_(std::move(error)), ok_(false) {}

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const Error& error() const { return error_; }

private:
  Error error_;
  bool ok_ = true;
};

}  // namespace korvalin
