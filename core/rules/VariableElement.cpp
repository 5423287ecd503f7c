#include "core/rules/VariableElement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/tables/CellNumbers.h"

namespace Veltric {

namespace {

struct Halves {
  std::string_view id;
  std::string_view value;
};

// The number after the first underscore, up to a second one.
std::optional<std::string_view> NumberPart(std::string_view half) {
  const size_t bar = half.find('_');
  if (bar == std::string_view::npos) return std::nullopt;
  std::string_view rest = half.substr(bar + 1);
  const size_t next = rest.find('_');
  if (next != std::string_view::npos) rest = rest.substr(0, next);
  return rest;
}

std::optional<Halves> Split(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view value = text.substr(colon + 1);
  const size_t next = value.find(':');
  if (next != std::string_view::npos) value = value.substr(0, next);
  const std::optional<std::string_view> id = NumberPart(text.substr(0, colon));
  const std::optional<std::string_view> v = NumberPart(value);
  if (!id || !v) return std::nullopt;
  return Halves{*id, *v};
}

}  // namespace

std::optional<VariableElement> VariableElement::ParseRequirement(std::string_view text) {
  const std::optional<Halves> halves = Split(text);
  if (!halves) return std::nullopt;
  const std::optional<int> id = ParseCellInt(halves->id);
  const std::optional<int> value = ParseCellInt(halves->value);
  if (!id || !value) return std::nullopt;
  return VariableElement{*id, *value, static_cast<float>(*value)};
}

std::optional<VariableElement> VariableElement::ParseEffect(std::string_view text) {
  const std::optional<Halves> halves = Split(text);
  if (!halves) return std::nullopt;
  const std::optional<int> id = ParseCellInt(halves->id);
  const std::optional<float> amount = ParseCellFloat(halves->value);
  if (!id || !amount) return std::nullopt;
  return VariableElement{*id, WholeAmount(*amount), *amount};
}

int VariableElement::WholeAmount(float value) {
  if (std::isnan(value)) return 0;
  const double clamped = std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return static_cast<int>(clamped);
}

}  // namespace Veltric
