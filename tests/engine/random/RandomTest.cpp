/*
 * Draws from the static Random source and checks the bounds of each kind of range, the
 * repeatability of a seed and the format of new ids. The seed is shared by the whole program, so
 * tests that depend on a sequence set it themselves first.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(RandomTest, IntRangeExcludesMax) {
  Random::Seed(1);
  std::set<int> seen;
  // With three possible values, 2000 draws make it practically certain that each turns up.
  for (int i = 0; i < 2000; ++i) {
    const int v = Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 3u);
  // This range spans 2^32 - 1 values, so its width does not fit in an int and a signed max - min
  // would overflow.
  for (int i = 0; i < 100; ++i) ASSERT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, IntRangeGivesMinWhenEmpty) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  // A reversed range counts as empty and gives its first argument.
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(4, 5), 4);
}

TEST(RandomTest, FloatsStayInBounds) {
  Random::Seed(2);
  for (int i = 0; i < 5000; ++i) {
    const float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float r = Random::Range(-0.3f, 0.7f);
    ASSERT_GE(r, -0.3f);
    ASSERT_LE(r, 0.7f);
  }
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, SeedingRepeatsTheSequence) {
  auto draw = [] {
    std::vector<float> values;
    // Mixes whole and fractional draws, so the comparison covers both kinds and their order.
    for (int i = 0; i < 20; ++i) values.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::Value());
    return values;
  };
  Random::Seed(42);
  const auto first = draw();
  Random::Seed(42);
  EXPECT_EQ(draw(), first);
  Random::Seed(43);
  EXPECT_NE(draw(), first);
}

TEST(RandomTest, NewIdsAreDistinctVersion4) {
  Random::Seed(7);
  const Uuid a = Random::NewId();
  Random::Seed(7);
  const Uuid b = Random::NewId();
  EXPECT_NE(a, b);  // a fixed game seed must not repeat ids

  const std::string text = a.ToString();
  ASSERT_EQ(text.size(), 36u);
  for (size_t i = 0; i < text.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      EXPECT_EQ(text[i], '-');
    } else {
      // The cast matters because isxdigit is undefined for negative char values.
      EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(text[i])) && !std::isupper(text[i])) << text;
    }
  }
  // The first digit of the third group is the version. The first digit of the fourth group holds
  // the variant bits 10, which leaves 8, 9, a or b.
  EXPECT_EQ(text[14], '4');
  EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
  // The first word supplies the first 16 digits and the second word the rest, each with its
  // highest digit first.
  EXPECT_EQ((Uuid{0x0123456789abcdefull, 0xfedcba9876543210ull}.ToString()), "01234567-89ab-cdef-fedc-ba9876543210");
}

}  // namespace
}  // namespace engine
