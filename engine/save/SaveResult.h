#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

enum class SaveError {
  None,
  AbsentKey,    // the key is not in the file
  WrongType,    // the key holds a value of another type
  BadValue,     // the value cannot be stored or read back (bad text, not a finite number, bad shape)
  BadFileName,  // the file name would leave the data directory
  Io,           // the disk refused a read or write; nothing was changed
};

// Outcome of an operation without a value. Converts to true on success.
struct [[nodiscard]] SaveStatus {
  SaveError code = SaveError::None;
  std::string message;

  static SaveStatus Ok() { return {}; }
  static SaveStatus Fail(SaveError code, std::string message) { return {code, std::move(message)}; }
  bool ok() const { return code == SaveError::None; }
  explicit operator bool() const { return ok(); }
};

// A loaded value or the reason there is none. Asking a failed result for its value is a
// programming error and throws std::bad_optional_access.
template <class T>
class [[nodiscard]] SaveResult {
 public:
  static SaveResult Ok(T value) { return SaveResult(std::move(value)); }
  static SaveResult Fail(SaveError code, std::string message) {
    return SaveResult(SaveStatus::Fail(code, std::move(message)));
  }
  static SaveResult Fail(SaveStatus status) { return SaveResult(std::move(status)); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return value_.value(); }
  T& value() & { return value_.value(); }
  T&& value() && { return std::move(value_.value()); }
  SaveError code() const { return status_.code; }
  const std::string& error() const { return status_.message; }
  const SaveStatus& status() const { return status_; }

 private:
  explicit SaveResult(T value) : value_(std::move(value)) {}
  explicit SaveResult(SaveStatus status) : status_(std::move(status)) {}

  std::optional<T> value_;
  SaveStatus status_;
};

}  // namespace engine
