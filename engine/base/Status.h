#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// What went wrong, coarse enough for a caller to branch on; the message says the rest.
enum class ErrorCode {
  None,
  AbsentKey,  // the key, member or entry is not there
  WrongType,  // it holds a value of another type
  BadValue,   // the value cannot be stored or read back (bad text, out of range, bad shape)
  BadPath,    // the path or file name would leave its root
  Io,         // the disk refused a read or write; nothing was changed
  Format,     // the input is malformed (bad JSON, a bad table cell, too deep a nesting)
  TooLarge,   // the input is over its size limit
  Network,    // a transport failure
  Refused,    // the operation is not allowed in this state
};

// The outcome of an operation without a value: the engine's and the game's one error model.
// Converts to true on success.
class [[nodiscard]] Status {
 public:
  Status() = default;
  static Status Ok() { return {}; }
  static Status Fail(ErrorCode code, std::string message) { return Status(code, std::move(message)); }

  bool ok() const { return code_ == ErrorCode::None; }
  explicit operator bool() const { return ok(); }
  ErrorCode code() const { return code_; }
  // Empty on success; otherwise a sentence a log or a player-facing dialog can show.
  const std::string& message() const { return message_; }
  const std::string& error() const { return message_; }

 private:
  Status(ErrorCode code, std::string message) : code_(code), message_(std::move(message)) {}
  ErrorCode code_ = ErrorCode::None;
  std::string message_;
};

// A value or the reason there is none. Asking a failed result for its value is a programming
// error and throws std::bad_optional_access.
template <class T>
class [[nodiscard]] Result {
 public:
  static Result Ok(T value) { return Result(std::move(value)); }
  static Result Fail(ErrorCode code, std::string message) {
    return Result(Status::Fail(code, std::move(message)));
  }
  static Result Fail(Status status) { return Result(std::move(status)); }
  // Implicit, so a function returning Result<T> can `return value;` or `return status;`.
  Result(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  Result(Status status) : status_(std::move(status)) {}  // NOLINT(google-explicit-constructor)

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return value_.value(); }
  T& value() & { return value_.value(); }
  T&& value() && { return std::move(value_.value()); }
  const T& operator*() const& { return value_.value(); }
  const T* operator->() const { return &value_.value(); }
  ErrorCode code() const { return status_.code(); }
  const std::string& error() const { return status_.message(); }
  const Status& status() const { return status_; }

 private:
  std::optional<T> value_;
  Status status_;
};

}  // namespace engine
