#pragma once

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Status.h"

namespace engine {

// nlohmann's get<T> converts a JSON number to an arithmetic field with a plain cast: a float too
// large for an int is undefined behaviour, 3000000000 wraps in an int, and 1.5 becomes 1. Records
// are read by their macros field by field, so the field types are not known here; instead the
// value is read with every float beyond the int range replaced by a probe, encoded again and
// compared with what was read. The probe's re-encoding tells an integer, float or double field
// apart, and any other change (a wrapped or truncated number) shows as a difference.
namespace checked_decode {

// True when some float in value is outside the range every integer field can hold.
bool NeedsProbes(const nlohmann::json& value);
// value with each such float replaced by the probe.
nlohmann::json WithProbes(const nlohmann::json& value);
// Empty when again (the value read, encoded again) holds what read held; otherwise where and why not.
std::string Mismatch(const nlohmann::json& read, const nlohmann::json& again);

}  // namespace checked_decode

// Reads T from a saved value; a number that does not fit its field is BadValue, never a cast
// out of range.
template <class T>
Result<T> DecodeChecked(const nlohmann::json& read) {
  try {
    const bool probed = checked_decode::NeedsProbes(read);
    T value = probed ? checked_decode::WithProbes(read).template get<T>() : read.template get<T>();
    const nlohmann::json again = value;
    if (std::string why = checked_decode::Mismatch(read, again); !why.empty()) {
      return Result<T>::Fail(ErrorCode::BadValue, why);
    }
    // Every probed float now has a float or double field that holds it.
    if (probed) value = read.template get<T>();
    return Result<T>::Ok(std::move(value));
  } catch (const std::exception& e) {
    return Result<T>::Fail(ErrorCode::BadValue, e.what());
  }
}

}  // namespace engine
