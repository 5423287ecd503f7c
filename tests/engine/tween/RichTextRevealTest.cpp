#include <gtest/gtest.h>

#include "engine/tween/RichTextReveal.h"

#include <string>

#include "engine/text/Utf.h"

namespace {

TEST(RichTextRevealTest, PrefixesKeepTagsWholeAndClosed) {
  engine::RichTextReveal r("ab<color=#00FF00>cd</color>e");
  EXPECT_EQ(r.letterUnits(), 5u);
  struct Case {
    size_t units;
    const char* expected;
  };
  const Case cases[] = {
      {0, ""},
      {1, "a"},
      {2, "ab"},  // the tag waits for its first letter
      {3, "ab<color=#00FF00>c</color>"},
      {4, "ab<color=#00FF00>cd</color>"},
      {5, "ab<color=#00FF00>cd</color>e"},
      {99, "ab<color=#00FF00>cd</color>e"},
  };
  for (const Case& c : cases) EXPECT_EQ(r.Prefix(c.units), c.expected) << c.units;
}

TEST(RichTextRevealTest, CountsUtf16UnitsAndLeavesNonTagsAsLetters) {
  // "😀" is 2 units; "a<b" and "<unknown>" are letters, not markup; nested tags close in order.
  engine::RichTextReveal r("a<b😀<b><i>x</i></b><unknown>");
  EXPECT_EQ(r.letterUnits(), 3u + 2u + 1u + 9u);
  EXPECT_EQ(r.Prefix(3), "a<b");
  EXPECT_EQ(r.Prefix(4), "a<b");  // half an emoji is not shown
  EXPECT_EQ(r.Prefix(5), "a<b😀");
  EXPECT_EQ(r.Prefix(6), "a<b😀<b><i>x</i></b>");
  EXPECT_EQ(r.Prefix(7), "a<b😀<b><i>x</i></b><");
}

TEST(RichTextRevealTest, UnclosedTagIsClosedInPartsAndKeptAsWrittenAtTheEnd) {
  engine::RichTextReveal r("<color=#123456>abc");
  EXPECT_EQ(r.Prefix(2), "<color=#123456>ab</color>");
  EXPECT_EQ(r.Prefix(3), "<color=#123456>abc");
}

TEST(RichTextRevealTest, CountsMalformedBytesAsTheTextLengthDoes) {
  // Truncated, encoded surrogate, overlong, truncated 4-byte: each bad sequence is one U+FFFD.
  for (const std::string text : {"\xE4\xB8" "a", "\xED\xA0\x80", "\xC0\xAF", "\xF0\x9F\x98"}) {
    engine::RichTextReveal r(text);
    EXPECT_EQ(r.letterUnits(), engine::text::Utf16Length(text)) << text;
    EXPECT_EQ(r.Prefix(r.letterUnits()), text);
  }
}

}  // namespace
