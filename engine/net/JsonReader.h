#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/Status.h"

namespace engine {

// Whether an integer may arrive as text. The game server's answers hold JSON integers,
// so text is refused by default; a reader of a looser source can opt in to decimal text
// such as "12" or "-3" (no sign '+', no blanks, no fraction, within int64).
enum class IntegerText { Refuse, Accept };

// Read-only view of a JSON value with a path used in error texts ("data[2].product").
// Every read reports an absent or mistyped member as a failed Result instead of
// throwing, so game code can end the handling of an answer it cannot read.
// Sub-readers share ownership of the parsed document and stay valid on their own.
class JsonReader {
 public:
  // Parses text; malformed or too deeply nested JSON gives a failed result with the reason (ParseJson).
  static Result<JsonReader> Parse(std::string_view text);
  // Wraps a copy of an already parsed value.
  explicit JsonReader(nlohmann::json value);

  // Integers: a JSON integer in int64 range (a decimal number such as 1.0 is refused).
  Result<std::int64_t> Int(std::string_view name, IntegerText text = IntegerText::Refuse) const;
  Result<std::int64_t> Int(std::size_t index, IntegerText text = IntegerText::Refuse) const;
  // Text: a JSON string as is, or a JSON number as its text (42 -> "42", 1.5 -> "1.5").
  // true, false, null, objects and arrays are refused.
  Result<std::string> Text(std::string_view name) const;
  Result<std::string> Text(std::size_t index) const;
  Result<JsonReader> Object(std::string_view name) const;
  Result<JsonReader> Object(std::size_t index) const;
  Result<JsonReader> Array(std::string_view name) const;
  Result<JsonReader> Array(std::size_t index) const;

  bool IsObject() const { return node_->is_object(); }
  bool IsArray() const { return node_->is_array(); }
  bool Has(std::string_view name) const;
  // Number of elements of an array or members of an object; 0 otherwise.
  std::size_t Size() const;
  const nlohmann::json& Json() const { return *node_; }
  // "" for the document itself.
  const std::string& Path() const { return path_; }

 private:
  JsonReader(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* node, std::string path);

  // The member or element with its path, or the reason it is missing.
  Result<JsonReader> Member(std::string_view name) const;
  Result<JsonReader> Element(std::size_t index) const;

  static Result<std::int64_t> AsInt(const Result<JsonReader>& found, IntegerText text);
  static Result<std::string> AsText(const Result<JsonReader>& found);
  static Result<JsonReader> AsKind(const Result<JsonReader>& found, bool wantObject);

  std::shared_ptr<const nlohmann::json> document_;
  const nlohmann::json* node_;
  std::string path_;
};

}  // namespace engine
