#include "engine/text/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::text {
namespace {

TEST(UtfTest, SupplementaryCharactersCountTwoUnits) {
  const std::string mixed = "a大学😀b";
  EXPECT_EQ(Utf16Length(mixed), 6u);
  EXPECT_EQ(Utf8ToUtf16(mixed), u"a大学😀b");
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(mixed)), mixed);
  EXPECT_EQ(Utf16Length(""), 0u);
}

TEST(UtfTest, InvalidBytesBecomeReplacementCharacters) {
  struct Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
    size_t firstInvalid;
  };
  const Case cases[] = {
      {"stray byte", "a\xFF" "b", u"a\uFFFDb", 1},
      {"truncated at end", "大\xE5\xA4", u"大\uFFFD", 3},
      {"truncated before ASCII", "\xE5\xA4z", u"\uFFFDz", 0},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD", 0},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", 0},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", 0},
      {"lone continuation", "ab\x80大", u"ab\uFFFD大", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    EXPECT_EQ(Utf16Length(c.utf8), c.utf16.size());
    EXPECT_EQ(FindInvalidUtf8(c.utf8), c.firstInvalid);
  }
  EXPECT_EQ(FindInvalidUtf8("a大学😀b"), std::string_view::npos);
  // Long runs of ASCII and of CJK characters are read in larger steps; the offset stays exact.
  EXPECT_EQ(FindInvalidUtf8("abcdefghijklmn大学大学\xFF"), 26u);
  EXPECT_EQ(FindInvalidUtf8("大学大学大学\xE5\xA4"), 18u);
  EXPECT_EQ(FindInvalidUtf8("大学大学\xED\xA0\x80大学"), 12u);
  EXPECT_EQ(FindInvalidUtf8("0123456789,经济管理学院,\xE0\xA0\x80ok"), std::string_view::npos);
  EXPECT_EQ(FindInvalidUtf8(""), std::string_view::npos);
}

// Text of the tables' kind is checked 16 bytes at a time; a fault (or a valid character the
// fast check leaves to the slow one) at any offset, so at every place in and across those
// blocks and in the last, shorter stretch, is still found exactly.
TEST(UtfTest, InvalidBytesAreFoundAtEveryOffsetOfLongText) {
  std::string text;
  for (int i = 0; i < 6; ++i) text += "1001,经济管理学院,0|3,学霸,";
  std::vector<size_t> boundaries;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) boundaries.push_back(i);
  }
  ASSERT_EQ(FindInvalidUtf8(text), std::string_view::npos);
  for (size_t at : boundaries) {
    SCOPED_TRACE(at);
    const std::string before = text.substr(0, at);
    const std::string after = text.substr(at);
    EXPECT_EQ(FindInvalidUtf8(before + "\xFF" + after), at);
    EXPECT_EQ(FindInvalidUtf8(before + "\x80" + after), at);
    EXPECT_EQ(FindInvalidUtf8(before + "\xE5\xA4"), at);                  // cut at the end
    EXPECT_EQ(FindInvalidUtf8(before + "\xE5\xA4," + after), at);         // cut before ASCII
    EXPECT_EQ(FindInvalidUtf8(before + "\xED\xA0\x80" + after), at);     // surrogate
    for (const char* valid : {"\xC2\xB7", "\xE0\xA0\x80", "\xED\x9F\xBF", "😀"}) {
      EXPECT_EQ(FindInvalidUtf8(before + valid + after), std::string_view::npos) << valid;
    }
  }
}

TEST(UtfTest, UnpairedSurrogatesBecomeReplacementCharacters) {
  const std::u16string broken{u'a', char16_t(0xD83D), u'b', char16_t(0xDE00)};
  EXPECT_EQ(Utf16ToUtf8(broken), "a\uFFFDb\uFFFD");
}

TEST(UtfTest, PrefixNeverCutsACharacter) {
  struct Case {
    size_t units;
    const char* expected;
  };
  const Case cases[] = {{0, ""}, {1, "a"}, {2, "a大"}, {3, "a大"}, {4, "a大😀"}, {5, "a大😀b"}, {99, "a大😀b"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16Prefix("a大😀b", c.units), c.expected) << c.units;
  }
  EXPECT_EQ(Utf16Prefix("\xFF" "ab", 2), "\uFFFD" "a");
}

}  // namespace
}  // namespace engine::text
