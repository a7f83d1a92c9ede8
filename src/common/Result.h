#pragma once

#include <QString>

#include <type_traits>
#include <utility>
#include <variant>

namespace korvalin {

// Why an operation failed: a code of the operation's own domain (each library
// names its codes in an enum of its own) and a message for people. Failures
// of two domains are two types: they cannot be mixed up or compared.
template <typename Code>
  requires std::is_enum_v<Code>
struct Failure {
  Code code{};
  QString message;

  bool Is(Code wanted) const { return code == wanted; }
  friend bool operator==(const Failure&, const Failure&) = default;
};

// Lets `Failure{code, message}` name its domain from the code; compilers
// without deduction for aggregates (clang before 17) need it spelled out.
template <typename Code, typename Text>
Failure(Code, Text) -> Failure<Code>;

// The value of an operation, or the failure of domain Code that kept it from one.
template <typename T, typename Code>
  requires std::is_enum_v<Code>
class [[nodiscard]] Result {
public:
  using Error = Failure<Code>;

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
template <typename Code>
  requires std::is_enum_v<Code>
class [[nodiscard]] Result<void, Code> {
public:
  using Error = Failure<Code>;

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
