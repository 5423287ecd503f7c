#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"

namespace Veltric {

// One "label_id:label_value" element of a requirement cell or an effect cell. The text before
// each first underscore is a label and ignored; so is anything after a second colon or a second
// underscore. An element without that form is a format error (engine::ErrorCode::Format)
// whose message quotes it.
struct VariableElement {
  int id = 0;
  int value = 0;       // requirement values are whole numbers
  float amount = 0.f;  // effect values may have decimals

  static engine::Result<VariableElement> ParseRequirement(std::string_view text);
  static engine::Result<VariableElement> ParseEffect(std::string_view text);
  // An effect value as a whole number: truncated toward zero, kept inside int, NaN as 0.
  static int WholeAmount(float value);

  // A cell whose first element is empty states nothing and is never read further.
  static bool IsEmptyCell(const std::vector<std::string>& cell);
  // Every element of a non-empty requirement cell parses.
  static engine::Status CheckRequirementCell(const std::vector<std::string>& cell);
  // The format error of a requirement cell: its text, then what is wrong with one element.
  static engine::Status RequirementCellError(const std::vector<std::string>& cell, const engine::Status& element);
  // Every entry of an effect cell, all or none: the first malformed entry fails the cell.
  static engine::Result<std::vector<VariableElement>> ParseEffectCell(const std::vector<std::string>& cell);
  // The status ParseEffectCell would give, without building the entries (the start-up check).
  static engine::Status CheckEffectCell(const std::vector<std::string>& cell);
};

}  // namespace Veltric
