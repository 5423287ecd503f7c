/*
 * Feeds deeply nested, cut-off and empty documents to ParseJson and checks that each is accepted,
 * or refused with a Format error holding the expected reason. Nested builds the deep texts, the
 * parameter list pairs every text with a message, and the one test body picks the accept or refuse
 * branch from that message. A refused text also goes through JsonReader::Parse, which must give
 * the same error.
 */
#include "engine/base/JsonParse.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/net/JsonReader.h"

namespace engine {
namespace {

// `depth` containers, alternating arrays and objects, around a number.
std::string Nested(int depth) {
  // Nested(3) gives [{"k":[1]}]: levels 0 and 2 are arrays, level 1 is an object.
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += i % 2 ? "{\"k\":" : "[";
    // Closers go in at the front, so they end up in the reverse order of the openers.
    close.insert(0, i % 2 ? "}" : "]");
  }
  return open + "1" + close;
}

struct HostileJson {
  const char* name;
  std::string text;
  const char* message;  // "" when the document is accepted
};

// Printed by its name, so test names stay stable and readable.
void PrintTo(const HostileJson& c, std::ostream* os) { *os << c.name; }

class JsonParseTest : public ::testing::TestWithParam<HostileJson> {};

TEST_P(JsonParseTest, RefusesWithTheReason) {
  const HostileJson& c = GetParam();
  Result<nlohmann::json> parsed = ParseJson(c.text);
  if (*c.message == '\0') {
    EXPECT_TRUE(parsed) << parsed.error();
    return;
  }
  ASSERT_FALSE(parsed);
  EXPECT_EQ(parsed.code(), ErrorCode::Format);
  EXPECT_NE(parsed.error().find(c.message), std::string::npos) << parsed.error();
  // The reader of server answers goes through the same parse.
  EXPECT_EQ(JsonReader::Parse(c.text).error(), parsed.error());
}

const char* const kTooDeep = "JSON nested deeper than 64 levels";

// The unclosed run of 20000 brackets expects the depth message, not the malformed one, so the
// limit has to strike before the end of the text is noticed.
INSTANTIATE_TEST_SUITE_P(
    Documents, JsonParseTest,
    ::testing::Values(HostileJson{"AtTheLimit", Nested(kMaxJsonDepth), ""},
                      HostileJson{"OneBeyondTheLimit", Nested(kMaxJsonDepth + 1), kTooDeep},
                      HostileJson{"TwentyThousandDeep", Nested(20000), kTooDeep},
                      HostileJson{"DeepAndUnclosed", std::string(20000, '['), kTooDeep},
                      HostileJson{"DeepInsideALaterMember", "{\"a\":1,\"b\":" + Nested(100) + "}", kTooDeep},
                      HostileJson{"BracketsInTextDoNotCount", "[\"" + std::string(500, '[') + "\"]", ""},
                      HostileJson{"Unclosed", "{\"a\":", "malformed JSON"},
                      HostileJson{"Empty", "", "malformed JSON"}),
    [](const ::testing::TestParamInfo<HostileJson>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
