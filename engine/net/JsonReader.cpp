/*
 * Looks up parts of a parsed JSON document by name or index and converts them, reporting failures
 * as Results whose text holds the path. A typed read has two steps: Member() or Element() finds
 * the node, then AsInt(), AsText() or AsKind() checks its type and passes on the status of a
 * failed lookup. A reader holds a raw pointer to its node and a shared_ptr to the whole document,
 * so a sub-reader keeps its node alive after its parent is gone.
 */
#include "engine/net/JsonReader.h"

#include <charconv>
#include <limits>

#include "engine/base/JsonParse.h"

namespace engine {
namespace {

using nlohmann::json;

const char* KindName(const json& value) {
  switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::object: return "an object";
    case json::value_t::array: return "an array";
    case json::value_t::string: return "text";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "an integer";
    case json::value_t::number_float: return "a decimal number";
    default: return "not a plain value";
  }
}

std::string Describe(const std::string& path) { return path.empty() ? std::string("document") : "\"" + path + "\""; }

// A null at data[0] read as an integer gives: "data[0]" is null, not an integer.
std::string Mistyped(const std::string& path, const json& value, const char* wanted) {
  return Describe(path) + " is " + KindName(value) + ", not " + wanted;
}

// Decimal text only: optional '-', digits, nothing else, within int64.
bool ParseDecimal(const std::string& text, std::int64_t& out) {
  if (text.empty() || text[0] == '+') return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // Without the test on ptr, "12.5" would pass as 12. A number outside int64 sets ec instead.
  return ec == std::errc() && ptr == end;
}

}  // namespace

Result<JsonReader> JsonReader::Parse(std::string_view text) {
  Result<json> parsed = ParseJson(text);
  if (!parsed) return Result<JsonReader>::Fail(parsed.status());
  return Result<JsonReader>::Ok(JsonReader(std::move(parsed).value()));
}

// node_ points into document_, so document_ has to be initialised first; the order of the fields
// in the class decides that.
JsonReader::JsonReader(json value)
    : document_(std::make_shared<const json>(std::move(value))), node_(document_.get()) {}

// node must lie inside document, since only document keeps it alive.
JsonReader::JsonReader(std::shared_ptr<const json> document, const json* node, std::string path)
    : document_(std::move(document)), node_(node), path_(std::move(path)) {}

// A member that holds null counts as present.
bool JsonReader::Has(std::string_view name) const {
  return node_->is_object() && node_->find(name) != node_->end();
}

std::size_t JsonReader::Size() const {
  return node_->is_array() || node_->is_object() ? node_->size() : 0;
}

Result<JsonReader> JsonReader::Member(std::string_view name) const {
  // Reading "id" at "data[2]" gives "data[2].id"; at the root the path is the bare name.
  std::string path = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
  // A node of the wrong kind gives WrongType and a missing member gives AbsentKey, so callers can
  // tell the two apart by code.
  if (!node_->is_object())
    return Result<JsonReader>::Fail(ErrorCode::WrongType, Describe(path_) + " is " + KindName(*node_) + ", not an object; cannot read \"" +
                                        path + "\"");
  auto it = node_->find(name);
  if (it == node_->end()) return Result<JsonReader>::Fail(ErrorCode::AbsentKey, Describe(path) + " is absent");
  // Points at the child within the shared document, so no JSON is copied.
  return Result<JsonReader>::Ok(JsonReader(document_, &*it, std::move(path)));
}

Result<JsonReader> JsonReader::Element(std::size_t index) const {
  std::string path = path_ + "[" + std::to_string(index) + "]";
  if (!node_->is_array())
    return Result<JsonReader>::Fail(ErrorCode::WrongType, Describe(path_) + " is " + KindName(*node_) + ", not an array; cannot read \"" +
                                        path + "\"");
  // Must come before the indexing below, because operator[] on a const array does not check
  // bounds.
  if (index >= node_->size())
    return Result<JsonReader>::Fail(ErrorCode::AbsentKey, Describe(path) + " is absent (" + std::to_string(node_->size()) +
                                        " elements)");
  return Result<JsonReader>::Ok(JsonReader(document_, &(*node_)[index], std::move(path)));
}

Result<std::int64_t> JsonReader::AsInt(const Result<JsonReader>& found, IntegerText text) {
  using Result = Result<std::int64_t>;
  if (!found) return Result::Fail(found.status());
  const json& value = found->Json();
  const std::string& path = found->Path();
  // In nlohmann::json is_number_integer() is also true for unsigned values, so these are left to
  // the range check below. Its parser stores 42 as unsigned and -3 as signed.
  if (value.is_number_integer() && !value.is_number_unsigned()) return Result::Ok(value.get<std::int64_t>());
  if (value.is_number_unsigned()) {
    auto u = value.get<std::uint64_t>();
    // 9223372036854775807 still passes; one more is refused as BadValue instead of wrapping to a
    // negative number.
    if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return Result::Ok(static_cast<std::int64_t>(u));
    return Result::Fail(ErrorCode::BadValue, Describe(path) + " is out of the 64-bit integer range");
  }
  // With Refuse, text falls through to WrongType; with Accept, text that does not parse is a
  // BadValue.
  if (value.is_string() && text == IntegerText::Accept) {
    std::int64_t parsed = 0;
    if (ParseDecimal(value.get_ref<const std::string&>(), parsed)) return Result::Ok(parsed);
    return Result::Fail(ErrorCode::BadValue, Describe(path) + " is text that is not a decimal integer");
  }
  return Result::Fail(ErrorCode::WrongType, Mistyped(path, value, "an integer"));
}

Result<std::string> JsonReader::AsText(const Result<JsonReader>& found) {
  using Result = Result<std::string>;
  if (!found) return Result::Fail(found.status());
  const json& value = found->Json();
  // Strings are taken as they are, because dump() would add quotes and escapes.
  if (value.is_string()) return Result::Ok(value.get<std::string>());
  if (value.is_number()) return Result::Ok(value.dump());  // locale-free, shortest round-trip form
  return Result::Fail(ErrorCode::WrongType, Mistyped(found->Path(), value, "text"));
}

// On a match the reader found is returned itself and so keeps its path; a failed lookup is
// returned unchanged too.
Result<JsonReader> JsonReader::AsKind(const Result<JsonReader>& found, bool wantObject) {
  if (!found) return found;
  const json& value = found->Json();
  if (wantObject ? value.is_object() : value.is_array()) return found;
  return Result<JsonReader>::Fail(ErrorCode::WrongType, Mistyped(found->Path(), value, wantObject ? "an object" : "an array"));
}

// The temporary from Member() lives until AsInt() has returned its own value, so nothing refers to
// it afterwards.
Result<std::int64_t> JsonReader::Int(std::string_view name, IntegerText text) const {
  return AsInt(Member(name), text);
}
Result<std::int64_t> JsonReader::Int(std::size_t index, IntegerText text) const {
  return AsInt(Element(index), text);
}
Result<std::string> JsonReader::Text(std::string_view name) const { return AsText(Member(name)); }
Result<std::string> JsonReader::Text(std::size_t index) const { return AsText(Element(index)); }
// Null is not treated as absent: {"a":null} read as an object gives WrongType, not AbsentKey.
Result<JsonReader> JsonReader::Object(std::string_view name) const { return AsKind(Member(name), true); }
Result<JsonReader> JsonReader::Object(std::size_t index) const { return AsKind(Element(index), true); }
Result<JsonReader> JsonReader::Array(std::string_view name) const { return AsKind(Member(name), false); }
Result<JsonReader> JsonReader::Array(std::size_t index) const { return AsKind(Element(index), false); }

}  // namespace engine
