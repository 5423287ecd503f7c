/*
 * Checks that Format puts its arguments into {n} placeholders and keeps whatever it cannot fill
 * exactly as written.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(FormatTest, FillsPlaceholdersByIndex) {
  EXPECT_EQ(Format("{0}岁{1}", 18, "大一"), "18岁大一");
  EXPECT_EQ(Format("{1}-{0}-{1}", std::string("a"), 'b'), "b-a-b");
  EXPECT_EQ(Format("{0} {1} {2} {3}", 0.1f, 2.5, int64_t{-7}, 3u), "0.1 2.5 -7 3");
  EXPECT_EQ(Format("+{0}书虫", 55.0f), "+55书虫");
}

TEST(FormatTest, LeavesWhatItCannotFillAsWritten) {
  struct Case {
    const char* pattern;
    const char* expected;
  };
  // Doubled braces stand for one literal brace: "{{{0}}}" reads as "{{", "{0}", "}}" and gives
  // "{x}". An index too large for an integer stays as text.
  const Case cases[] = {
      {"{0}{2}", "x{2}"},
      {"{{0}}", "{0}"},
      {"{{{0}}}", "{x}"},
      {"{", "{"},
      {"}", "}"},
      {"{0", "{0"},
      {"{a}", "{a}"},
      {"{}", "{}"},
      {"{0:N2}", "{0:N2}"},
      {"{99999999999999999999999}", "{99999999999999999999999}"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.pattern, "x"), c.expected) << c.pattern;
  EXPECT_EQ(Format("{0}"), "{0}");
}

}  // namespace
}  // namespace engine::text
