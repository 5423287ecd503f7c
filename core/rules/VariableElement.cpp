/*
 * Turns table cells into id and number pairs, or into a format error that quotes the faulty text.
 * An element is split at its colon, each half gives up the part after its underscore, and the id
 * and number are then parsed separately. Requirements and effects share this path and differ only
 * in the number type and the prefix of the cell error. The Check functions run the same parsers
 * but keep nothing except the status.
 */
#include "core/rules/VariableElement.h"

#include <optional>

#include "core/rules/Saturating.h"
#include "core/tables/CellNumbers.h"

namespace Veltric {

namespace {

// Both views point into the text given to Split, so they are valid only as long as that text is.
struct Halves {
  std::string_view id;
  std::string_view value;
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Joins the elements with a bar for messages: a cell of a_1:b_2 and c_3:d_4 is shown as
// "a_1:b_2|c_3:d_4".
std::string CellText(const std::vector<std::string>& cell) {
  std::string text;
  for (size_t i = 0; i < cell.size(); ++i) text += (i ? "|" : "") + cell[i];
  return Quoted(text);
}

engine::Status FormatError(std::string message) {
  return engine::Status::Fail(engine::ErrorCode::Format, std::move(message));
}

engine::Status EffectCellError(const std::vector<std::string>& cell, const engine::Status& entry) {
  return FormatError("效果 " + CellText(cell) + "：" + entry.message());
}

using ElementParser = engine::Result<VariableElement> (*)(std::string_view);
using CellError = engine::Status (*)(const std::vector<std::string>&, const engine::Status&);

// Ok when the cell is empty or every element parses, else the cell's error for the first one
// that does not.
engine::Status CheckElements(const std::vector<std::string>& cell, ElementParser parse, CellError error) {
  if (VariableElement::IsEmptyCell(cell)) return engine::Status::Ok();
  for (const std::string& text : cell) {
    const engine::Result<VariableElement> element = parse(text);
    if (!element) return error(cell, element.status());
  }
  return engine::Status::Ok();
}

// The number after the first underscore, up to a second one.
std::optional<std::string_view> NumberPart(std::string_view half) {
  const size_t bar = half.find('_');
  // No underscore gives nullopt, which Split rejects. An underscore with nothing after it gives an
  // empty view instead, which is left to the number parser.
  if (bar == std::string_view::npos) return std::nullopt;
  std::string_view rest = half.substr(bar + 1);
  const size_t next = rest.find('_');
  if (next != std::string_view::npos) rest = rest.substr(0, next);
  return rest;
}

// For a_5:b_12:c the first colon ends the id half, the second ends the value half, and the result
// is 5 and 12, still as text.
engine::Result<Halves> Split(std::string_view text) {
  const size_t colon = text.find(':');
  std::optional<std::string_view> id;
  std::optional<std::string_view> value;
  if (colon != std::string_view::npos) {
    std::string_view rest = text.substr(colon + 1);
    // Without a second colon find returns npos, and substr then keeps the whole rest.
    rest = rest.substr(0, rest.find(':'));
    id = NumberPart(text.substr(0, colon));
    value = NumberPart(rest);
  }
  // One message covers a missing colon and a missing underscore in either half.
  if (!id || !value) return FormatError(Quoted(text) + " 不是 标签_编号:标签_数值 的形式");
  return Halves{*id, *value};
}

engine::Result<int> Id(std::string_view text, const Halves& halves) {
  const std::optional<int> id = ParseCellInt(halves.id);
  if (!id) return FormatError(Quoted(text) + " 的编号 " + Quoted(halves.id) + " 不是整数");
  return *id;
}

}  // namespace

engine::Result<VariableElement> VariableElement::ParseRequirement(std::string_view text) {
  const engine::Result<Halves> halves = Split(text);
  if (!halves) return halves.status();
  const engine::Result<int> id = Id(text, *halves);
  if (!id) return id.status();
  const std::optional<int> value = ParseCellInt(halves->value);
  if (!value) return FormatError(Quoted(text) + " 的数值 " + Quoted(halves->value) + " 不是整数");
  // Both number fields are filled, but value is the exact one: a float cannot hold every int above
  // 16777216.
  return VariableElement{*id, *value, static_cast<float>(*value)};
}

engine::Result<VariableElement> VariableElement::ParseEffect(std::string_view text) {
  const engine::Result<Halves> halves = Split(text);
  if (!halves) return halves.status();
  const engine::Result<int> id = Id(text, *halves);
  if (!id) return id.status();
  const std::optional<float> amount = ParseCellFloat(halves->value);
  if (!amount) return FormatError(Quoted(text) + " 的数值 " + Quoted(halves->value) + " 不是数字");
  // For a_5:b_2.5 this stores id 5, value 2 and amount 2.5.
  return VariableElement{*id, WholeAmount(*amount), *amount};
}

// Widening to double is exact, and a double can hold both int limits exactly, which a float
// cannot.
int VariableElement::WholeAmount(float value) { return ClampToInt(double{value}); }

// The emptiness test has to come first, since front() on an empty vector is undefined.
bool VariableElement::IsEmptyCell(const std::vector<std::string>& cell) { return cell.empty() || cell.front().empty(); }

engine::Status VariableElement::CheckRequirementCell(const std::vector<std::string>& cell) {
  return CheckElements(cell, &ParseRequirement, &RequirementCellError);
}

engine::Status VariableElement::RequirementCellError(const std::vector<std::string>& cell,
                                                     const engine::Status& element) {
  return FormatError("条件 " + CellText(cell) + "：" + element.message());
}

engine::Result<std::vector<VariableElement>> VariableElement::ParseEffectCell(const std::vector<std::string>& cell) {
  std::vector<VariableElement> entries;
  if (IsEmptyCell(cell)) return entries;
  entries.reserve(cell.size());
  for (const std::string& text : cell) {
    engine::Result<VariableElement> entry = ParseEffect(text);
    // Returning here drops the entries parsed so far, so a caller gets no partial list.
    if (!entry) return EffectCellError(cell, entry.status());
    entries.push_back(*entry);
  }
  return entries;
}

engine::Status VariableElement::CheckEffectCell(const std::vector<std::string>& cell) {
  // Uses the same parser and error builder as ParseEffectCell, which keeps the two statuses
  // identical.
  return CheckElements(cell, &ParseEffect, &EffectCellError);
}

}  // namespace Veltric
