/*
 * Checks the word filter with a table of small word lists and once with the shipped list. Each row
 * loads its list and puts three questions to the same text: whether it holds a word, how it looks
 * masked, and how long the match at its start is. WordManager is reached through a shared
 * instance, so each test loads its own list before asking.
 */
#include <gtest/gtest.h>

#include "tests/core/GameHarness.h"
#include "engine/text/Utf.h"
#include "startup/words/WordManager.h"

namespace Veltric {
namespace {

// In the rows where contains is false, masked repeats the text and lengthAtStart is 0.
struct FilterCase {
  const char* name;
  std::string words;
  std::string text;
  bool contains;
  std::string masked;
  int lengthAtStart;
  friend void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }
};

class WordFilter : public ::testing::TestWithParam<FilterCase> {
 protected:
  Veltric::testing::GameHarness h;
};

// 张三 stand for X and Y, 丰 for Z.
TEST_P(WordFilter, MatchesAsTheCharacterTreeWalks) {
  const FilterCase& c = GetParam();
  WordManager& words = WordManager::Instance();
  words.InitFromText(c.words);
  EXPECT_EQ(words.BoolCheckAndReplace(c.text), c.contains);
  EXPECT_EQ(words.StringCheckAndReplace(c.text), c.masked);
  // The length counts UTF-16 units, so "a张三b" gives 3: the a in front and two characters.
  EXPECT_EQ(words.SensitiveWordsLength(engine::text::Utf8ToUtf16(c.text), 0), c.lengthAtStart);
}

// Letters, digits and punctuation are stepped over but counted, so "张1三" is masked with three
// stars; a space ends the walk. With 张三 and 张三丰 listed the match stops after 2, but with 张三 and 张丰
// it goes on past 三 to 丰 and covers 3.
INSTANTIATE_TEST_SUITE_P(
    Names, WordFilter,
    ::testing::Values(
        FilterCase{"Plain", "张三", "张三", true, "**", 2},
        FilterCase{"AsciiInFrontCountsIntoTheMatch", "张三", "a张三b", true, "***b", 3},
        FilterCase{"DigitBetween", "张三", "张1三", true, "***", 3},
        FilterCase{"PunctuationBetween", "张三", "张-三", true, "***", 3},
        FilterCase{"SpaceBreaksTheWord", "张三", "张 三", false, "张 三", 0},
        FilterCase{"Reversed", "张三", "三张", false, "三张", 0},
        FilterCase{"Prefix", "张三", "张", false, "张", 0},
        FilterCase{"WordWithAsciiNeverMatches", "张a三", "张a三", false, "张a三", 0},
        FilterCase{"AsciiOnly", "张三", "abc123", false, "abc123", 0},
        FilterCase{"EmptyText", "张三", "", false, "", 0},
        FilterCase{"EmptyList", "", "张三", false, "张三", 0},
        FilterCase{"ShorterWordWins", "张三、张三丰", "张三丰", true, "**丰", 2},
        FilterCase{"SiblingReachedAfterTheFirstEnd", "张三、张丰", "张三丰", true, "***", 3},
        FilterCase{"LineBreaksAndBomIgnored", "\xEF\xBB\xBF张三、\r\n李四\n", "李四", true, "**", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordFilterAsset, TheShippedListLoadsAndFiltersANameHoldingAWord) {
  Veltric::testing::GameHarness h;
  WordManager& words = WordManager::Instance();
  words.Init();
  EXPECT_GT(words.filterList().size(), 5u);
  // The word sits behind another character, so the search must try later starting positions as
  // well.
  EXPECT_TRUE(words.BoolCheckAndReplace("王笨蛋"));
  EXPECT_FALSE(words.BoolCheckAndReplace("王小明"));
}

}  // namespace
}  // namespace Veltric
