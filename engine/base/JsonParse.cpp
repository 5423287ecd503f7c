#include "engine/base/JsonParse.h"

#include <string>

namespace engine {

Result<nlohmann::json> ParseJson(std::string_view text) {
  using nlohmann::json;
  bool tooDeep = false;
  // The parser reports each container's start with the number of containers around it;
  // a container past the limit is dropped (the parser itself does not recurse) and the
  // document refused below.
  auto limitDepth = [&tooDeep](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= kMaxJsonDepth)
      tooDeep = true;
    return !tooDeep;
  };
  auto deep = [] {
    return Result<json>::Fail(ErrorCode::Format, "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
  };
  try {
    json document = json::parse(text.begin(), text.end(), limitDepth);
    if (tooDeep) return deep();
    return Result<json>::Ok(std::move(document));
  } catch (const json::exception& e) {
    // The depth was the first fault met when the text also breaks off further on.
    if (tooDeep) return deep();
    return Result<json>::Fail(ErrorCode::Format, std::string("malformed JSON: ") + e.what());
  }
}

}  // namespace engine
