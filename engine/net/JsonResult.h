#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// A value read from JSON, or the reason it could not be read. Never throws; reading
// the value of a failed result is a programming error (asserted by std::optional).
template <typename T>
class JsonResult {
 public:
  static JsonResult Ok(T value) {
    JsonResult r;
    r.value_ = std::move(value);
    return r;
  }
  static JsonResult Fail(std::string error) {
    JsonResult r;
    r.error_ = std::move(error);
    return r;
  }

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }
  const T& Value() const { return *value_; }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  // Empty on success; otherwise names the member and what was wrong with it.
  const std::string& Error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};

}  // namespace engine
