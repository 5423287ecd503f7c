/*
 * Checks whether a saved JSON value survived being decoded into a record, by comparing it with
 * that record encoded again. NeedsProbes and WithProbes prepare the input: a float too large for
 * an int field is swapped for 0.1, so the decode makes no undefined cast. Mismatch then walks both
 * trees and words the first difference. It needs the value as saved, not the probed one, because
 * NumberMismatch recognises a swapped number by its saved size.
 */
#include "engine/save/CheckedDecode.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace engine::checked_decode {

namespace {

using nlohmann::json;

// Any float below this in magnitude converts to int32, int64 and float without leaving their range.
constexpr double kIntRange = 2147483648.0;
// Read back as exactly this from a double field and as float(kProbe) from a float field.
constexpr double kProbe = 0.1;

// The negated less-than also catches NaN, for which the comparison is false. The limit itself
// counts too, so -2147483648.0 is probed although an int32 could hold it.
bool IsProbed(const json& value) {
  return value.is_number_float() && !(std::fabs(value.get<double>()) < kIntRange);
}

// A float field rounds what it reads: 0.1 comes back as about 0.1000000015, which equals only the
// second form.
bool SameAsFloatOrDouble(double again, double read) {
  return again == read || again == static_cast<double>(static_cast<float>(read));
}

// The sign is kept beside the bits because -1 and 18446744073709551615 share the same 64 bits and
// would otherwise compare equal.
bool SameInteger(const json& read, const json& again) {
  auto value = [](const json& v) -> std::pair<bool, std::uint64_t> {  // (negative, magnitude bits)
    if (v.is_number_unsigned()) return {false, v.get<std::uint64_t>()};
    const std::int64_t n = v.get<std::int64_t>();
    return {n < 0, static_cast<std::uint64_t>(n)};
  };
  return value(read) == value(again);
}

double AsDouble(const json& integer) {
  return integer.is_number_unsigned() ? static_cast<double>(integer.get<std::uint64_t>())
                                      : static_cast<double>(integer.get<std::int64_t>());
}

std::string NumberMismatch(const json& read, const json& again) {
  const std::string text = read.dump();
  if (IsProbed(read)) {
    const double r = std::fabs(read.get<double>());
    // An integer field cuts the probe to 0 and encodes an integer, so 3e9 falls through to the
    // error. A float field returns the rounded probe and passes only up to the float maximum: 1e39
    // is refused there but fits a double field.
    if (again.is_number_float()) {
      const double a = again.get<double>();
      if (a == kProbe) return {};
      if (a == static_cast<double>(static_cast<float>(kProbe)) && r <= std::numeric_limits<float>::max()) return {};
    }
    return text + " is out of range";
  }
  if (read.is_number_float()) {
    if (!again.is_number_float()) return text + " is not a whole number";
    return SameAsFloatOrDouble(again.get<double>(), read.get<double>()) ? std::string() : text + " is out of range";
  }
  if (again.is_number_float()) {
    return SameAsFloatOrDouble(again.get<double>(), AsDouble(read)) ? std::string() : text + " is out of range";
  }
  // 3000000000 read into a 32-bit int comes back as -1294967296 and fails here.
  if (again.is_number_integer() && SameInteger(read, again)) return {};
  return text + " is out of range";
}

// Returns "<path>: <why>" for the first difference, the path built on the way back up.
std::string Compare(const json& read, const json& again) {
  if (read.is_number()) {
    if (!again.is_number()) return ": " + read.dump() + " is read as something else";
    std::string why = NumberMismatch(read, again);
    return why.empty() ? why : ": " + why;
  }
  if (read.type() != again.type()) return ": " + read.dump() + " is read as something else";
  if (read.is_object()) {
    // Members the record does not read are left alone.
    for (auto it = again.begin(); it != again.end(); ++it) {
      auto found = read.find(it.key());
      // A key the record writes must be in the save, even if its reader would fill in a default.
      if (found == read.end()) return "/" + it.key() + ": missing";
      if (std::string why = Compare(*found, it.value()); !why.empty()) return "/" + it.key() + why;
    }
    return {};
  }
  if (read.is_array()) {
    if (read.size() != again.size()) return ": a list of another length";
    for (size_t i = 0; i < read.size(); ++i) {
      if (std::string why = Compare(read[i], again[i]); !why.empty()) return "/" + std::to_string(i) + why;
    }
    return {};
  }
  return read == again ? std::string() : ": " + read.dump() + " is read as " + again.dump();
}

}  // namespace

bool NeedsProbes(const json& value) {
  if (IsProbed(value)) return true;
  if (value.is_structured()) {
    for (const json& item : value)
      if (NeedsProbes(item)) return true;
  }
  return false;
}

json WithProbes(const json& value) {
  if (IsProbed(value)) return kProbe;
  if (value.is_object()) {
    json out = json::object();
    for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = WithProbes(it.value());
    return out;
  }
  if (value.is_array()) {
    json out = json::array();
    for (const json& item : value) out.push_back(WithProbes(item));
    return out;
  }
  return value;
}

std::string Mismatch(const json& read, const json& again) {
  std::string why = Compare(read, again);
  if (why.empty()) return why;
  // A difference at the top level starts with ": ", which is dropped; a deeper one reads like "at
  // /pos/1: 1.5 is not a whole number".
  return why.front() == ':' ? why.substr(2) : "at " + why;
}

}  // namespace engine::checked_decode
