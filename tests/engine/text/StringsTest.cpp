/*
 * Checks Split, Trim and ReplaceAll, mainly on empty and edge cases.
 */
#include "engine/text/Strings.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

using Fields = std::vector<std::string>;

TEST(StringsTest, SplitKeepsEmptyFields) {
  EXPECT_EQ(Split("a,,b", ','), (Fields{"a", "", "b"}));
  // Two separators give three fields, even at the ends.
  EXPECT_EQ(Split(",a,", ','), (Fields{"", "a", ""}));
  EXPECT_EQ(Split("", ','), (Fields{""}));
  EXPECT_EQ(Split("大|学", '|'), (Fields{"大", "学"}));
}

TEST(StringsTest, TrimAndReplace) {
  EXPECT_EQ(Trim(" \t名字\r\n"), "名字");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("a b"), "a b");
  // Matches do not overlap: the first two letters become "b", the third stays.
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(ReplaceAll("{name}和{name}", "{name}", "小明"), "小明和小明");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

}  // namespace
}  // namespace engine::text
