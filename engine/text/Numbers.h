#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::text {

// Number text for tables, saves and server answers. Never depends on the process locale:
// "1.5" is one and a half even when the player's system uses a decimal comma.
//
// Parsing is strict: the whole text must be the number (an optional leading '+' or '-'),
// no surrounding white space (callers trim), no trailing characters. Floats accept decimal
// and exponent forms but not "inf"/"nan", and a value out of the type's range is rejected.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The shortest text that reads back as the same value: "55", "0.1", "1.5", "-0.001".
// Plain decimal for magnitudes in [1e-5, 1e15); exponent form ("1e+15") outside.
std::string FormatFloat(float value);
std::string FormatDouble(double value);
std::string FormatInt(int64_t value);

}  // namespace engine::text
