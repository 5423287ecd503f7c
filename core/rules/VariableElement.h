#pragma once

#include <optional>
#include <string_view>

namespace Veltric {

// One "label_id:label_value" element of a requirement cell or an effect cell. The text before
// each first underscore is a label and ignored; so is anything after a second colon or a second
// underscore. None when the element does not have that form.
struct VariableElement {
  int id = 0;
  int value = 0;       // requirement values are whole numbers
  float amount = 0.f;  // effect values may have decimals

  static std::optional<VariableElement> ParseRequirement(std::string_view text);
  static std::optional<VariableElement> ParseEffect(std::string_view text);
  // An effect value as a whole number: truncated toward zero, kept inside int, NaN as 0.
  static int WholeAmount(float value);
};

}  // namespace Veltric
