/*
 * Reads integers, text and nested containers out of one sample answer and checks both the values
 * and the wording of the refusals. Most tests take a reader from Answer, step down with Array or
 * Object, and look at the Result each read returns. Errors carry the path walked so far, so the
 * nested tests compare paths such as list[0].count. The last two tests parse their own small
 * documents, to check how long the data lives and how bad input is reported.
 */
#include "engine/net/JsonReader.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// An answer shaped like the game server's.
const char* kAnswer = R"({
  "errno": 1, "msg": "ok", "big": 9007199254740993, "neg": -7,
  "digits": "12", "negDigits": "-3", "plus": "+3", "spaced": " 4", "word": "abc",
  "ratio": 1.5, "whole": 2.0, "flag": true, "nothing": null, "huge": 18446744073709551615,
  "data": {"user_id": 1234567, "name": "小明"},
  "list": [{"product": 99, "num": 3}, 5, "x"]
})";

// Parses afresh on each call and returns the reader by value, so the tests share no reader.
JsonReader Answer() {
  auto parsed = JsonReader::Parse(kAnswer);
  EXPECT_TRUE(parsed) << parsed.error();
  return *parsed;
}

TEST(JsonReaderTest, IntegerMembersAndElements) {
  JsonReader answer = Answer();
  JsonReader list = *answer.Array("list");
  struct Case {
    const char* what;
    Result<std::int64_t> result;
    std::optional<std::int64_t> expected;
    // Null in the rows that expect a value, because the loop below uses it only in the failing
    // branch.
    const char* errorNames;  // the error must name this member
  };
  // The reads run while this table is built, so a refused read has to come back as a Result that
  // can be stored. 9007199254740993 is 2^53 + 1, which a double cannot hold: a detour through
  // double would end in 992. 2.0 is refused although its value is whole. 18446744073709551615 is
  // 2^64 - 1, while int64 stops at 2^63 - 1.
  const Case cases[] = {
      {"integer", answer.Int("errno"), 1, nullptr},
      {"above 2^53", answer.Int("big"), 9007199254740993LL, nullptr},
      {"negative", answer.Int("neg"), -7, nullptr},
      {"element", list.Int(1), 5, nullptr},
      {"absent", answer.Int("missing"), std::nullopt, "\"missing\" is absent"},
      {"text refused by default", answer.Int("digits"), std::nullopt, "\"digits\" is text"},
      {"decimal number", answer.Int("whole"), std::nullopt, "\"whole\" is a decimal number"},
      {"boolean", answer.Int("flag"), std::nullopt, "\"flag\""},
      {"null", answer.Int("nothing"), std::nullopt, "\"nothing\" is null"},
      {"beyond int64", answer.Int("huge"), std::nullopt, "\"huge\" is out of"},
      {"object", answer.Int("data"), std::nullopt, "\"data\" is an object"},
      {"index out of range", list.Int(3), std::nullopt, "\"list[3]\" is absent"},
      {"element of wrong type", list.Int(2), std::nullopt, "\"list[2]\" is text"},
      {"member of an array", list.Int("product"), std::nullopt, "\"list\" is an array"},
      {"accepted text", answer.Int("digits", IntegerText::Accept), 12, nullptr},
      {"accepted negative text", answer.Int("negDigits", IntegerText::Accept), -3, nullptr},
      {"text with plus", answer.Int("plus", IntegerText::Accept), std::nullopt, "\"plus\""},
      {"text with blank", answer.Int("spaced", IntegerText::Accept), std::nullopt, "\"spaced\""},
      {"word", answer.Int("word", IntegerText::Accept), std::nullopt, "\"word\""},
  };
  for (const Case& c : cases) {
    if (c.expected) {
      ASSERT_TRUE(c.result) << c.what << ": " << c.result.error();
      EXPECT_EQ(*c.result, *c.expected) << c.what;
    } else {
      ASSERT_FALSE(c.result) << c.what;
      EXPECT_NE(c.result.error().find(c.errorNames), std::string::npos) << c.what << ": " << c.result.error();
    }
  }
}

// Text is more lenient than Int: a number comes back as its digits without any option, whereas Int
// takes "12" only with IntegerText::Accept.
TEST(JsonReaderTest, TextMembersAndElements) {
  JsonReader answer = Answer();
  JsonReader data = *answer.Object("data");
  JsonReader list = *answer.Array("list");
  const std::tuple<const char*, Result<std::string>, std::optional<std::string>> cases[] = {
      {"text", answer.Text("msg"), "ok"},
      {"UTF-8 text", data.Text("name"), "小明"},
      {"integer as digits", data.Text("user_id"), "1234567"},
      {"decimal as text", answer.Text("ratio"), "1.5"},
      {"element", list.Text(2), "x"},
      {"absent", answer.Text("missing"), std::nullopt},
      {"boolean", answer.Text("flag"), std::nullopt},
      {"null", answer.Text("nothing"), std::nullopt},
      {"array", answer.Text("list"), std::nullopt},
      {"index out of range", list.Text(9), std::nullopt},
  };
  for (const auto& [what, result, expected] : cases) {
    if (expected) {
      ASSERT_TRUE(result) << what << ": " << result.error();
      EXPECT_EQ(*result, *expected) << what;
    } else {
      EXPECT_FALSE(result) << what;
      // The wording is left open here; a refusal just has to give some reason.
      EXPECT_FALSE(result.error().empty()) << what;
    }
  }
}

TEST(JsonReaderTest, NestedReadsNameTheirPath) {
  JsonReader answer = Answer();
  auto list = answer.Array("list");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Size(), 3u);
  auto first = list->Object(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first->Int("num"), 3);
  // The path grows with each step down: Array gives list, Object(0) adds [0], and Int adds .count.
  EXPECT_EQ(first->Int("count").error(), "\"list[0].count\" is absent");
  EXPECT_FALSE(list->Object(1));
  EXPECT_NE(list->Object(1).error().find("\"list[1]\" is an integer, not an object"), std::string::npos);
  EXPECT_FALSE(answer.Array("data"));
  EXPECT_FALSE(answer.Object("list"));
  EXPECT_FALSE(answer.Object("missing"));
}

TEST(JsonReaderTest, SubReaderOutlivesTheDocumentReader) {
  // Declared outside the block so that it lives on after the document's reader is gone.
  std::optional<JsonReader> data;
  {
    auto parsed = JsonReader::Parse(R"({"data": {"t": 1700000000}})");
    data = *parsed->Object("data");
  }
  // The parsed document reader was destroyed with the block, so the sub-reader itself has to keep
  // the data alive.
  EXPECT_EQ(*data->Int("t"), 1700000000);
}

TEST(JsonReaderTest, MalformedJsonIsReportedNotThrown) {
  // One case is a complete object followed by more text, so the parser has to check the input to
  // its end. The last one is not valid UTF-8.
  const char* cases[] = {"", "{", "{\"errno\": 1,}", "<html>502 Bad Gateway</html>", "{\"a\": 1} trailing", "\xff\xfe"};
  for (const char* text : cases) {
    auto parsed = JsonReader::Parse(text);
    EXPECT_FALSE(parsed) << text;
    EXPECT_NE(parsed.error().find("malformed JSON"), std::string::npos) << text;
  }
  // A lone number is valid JSON, so parsing succeeds and the mismatch shows only when a member is
  // read. The root has no path, so the message calls it the document.
  auto scalar = JsonReader::Parse("42");
  ASSERT_TRUE(scalar);
  EXPECT_NE(scalar->Int("errno").error().find("document is an integer, not an object"), std::string::npos);
}

}  // namespace
}  // namespace engine
