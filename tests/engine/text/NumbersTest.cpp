/*
 * Tests that numbers print as short text that reads back to the same value, that parsing refuses
 * malformed, out-of-range and non-finite input, and that the process locale changes neither.
 * Tables of values and texts are checked in both directions, and random bit patterns extend the
 * float check far beyond them.
 */
#include "engine/text/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <locale>
#include <random>

#include "engine/text/Format.h"

namespace engine::text {
namespace {

struct FloatCase {
  float value;
  const char* text;
};

struct DoubleCase {
  double value;
  const char* text;
};

const FloatCase kFloats[] = {
    {0.1f, "0.1"},          {1.1f, "1.1"},      {55.0f, "55"},          {1e-3f, "0.001"},
    {123456.7f, "123456.7"}, {-2.5f, "-2.5"},   {-0.001f, "-0.001"},    {0.0f, "0"},
    {1e-5f, "0.00001"},     {16777216.0f, "16777216"}, {1e15f, "1e+15"}, {3.4028235e38f, "3.4028235e+38"},
};

// The table pins where the notation changes: 1e14 is written out but 1e15 gets an exponent, and
// 2e-5 is written out but 1e-6 becomes "1e-06".
const DoubleCase kDoubles[] = {
    {0.1, "0.1"},     {1.5, "1.5"},    {55.0, "55"},           {1e-3, "0.001"},
    {123456.7, "123456.7"}, {-3.25, "-3.25"}, {1e14, "100000000000000"}, {1e15, "1e+15"},
    {2e-5, "0.00002"}, {1e-6, "1e-06"}, {5e-324, "5e-324"},
};

// Compares bits because == would take 0.0 and -0.0 for equal and so miss a lost sign.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(NumbersTest, FloatsPrintShortestAndReadBack) {
  for (const auto& c : kFloats) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatFloat(c.value), c.text);
    ASSERT_TRUE(ParseFloat(c.text).has_value());
    EXPECT_TRUE(SameBits(*ParseFloat(c.text), c.value));
  }
  for (const auto& c : kDoubles) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatDouble(c.value), c.text);
    EXPECT_EQ(ParseDouble(c.text), c.value);
  }
}

TEST(NumbersTest, EveryFiniteFloatRoundTrips) {
  // The fixed seed gives the same patterns in each run, so a failure can be repeated.
  std::mt19937 bits(12345);
  for (int i = 0; i < 20000; ++i) {
    const uint32_t pattern = bits();
    float value;
    std::memcpy(&value, &pattern, sizeof value);
    // Some patterns are infinities or NaNs, which ParseFloat refuses, so they cannot make the
    // round trip.
    if (!std::isfinite(value)) continue;
    const std::string text = FormatFloat(value);
    const auto back = ParseFloat(text);
    ASSERT_TRUE(back.has_value()) << text;
    ASSERT_TRUE(SameBits(*back, value)) << text;
  }
}

TEST(NumbersTest, ParsingIsStrict) {
  for (const char* bad : {"", " 1", "1 ", "12a", "1.2.3", "+", "-", "+-1", "++1", "0x10", "1,5"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseInt(bad));
    EXPECT_FALSE(ParseInt64(bad));
    EXPECT_FALSE(ParseFloat(bad));
    EXPECT_FALSE(ParseDouble(bad));
  }
  // Numbers the data should never hold: out of range or not finite.
  EXPECT_FALSE(ParseInt("2147483648"));
  EXPECT_FALSE(ParseInt("1.5"));
  // The largest float is about 3.4e38, so this must fail and not turn into infinity.
  EXPECT_FALSE(ParseFloat("1e40"));
  for (const char* special : {"inf", "-inf", "nan", "infinity"}) EXPECT_FALSE(ParseDouble(special)) << special;
}

TEST(NumbersTest, SignsAreAccepted) {
  EXPECT_EQ(ParseInt("-3"), -3);
  EXPECT_EQ(ParseInt("+4"), 4);
  // The lowest value has no positive counterpart in 64 bits, so code that reads the digits first
  // and negates afterwards would overflow.
  EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseFloat("+0.5"), 0.5f);
  EXPECT_EQ(ParseDouble("-1e3"), -1000.0);
  EXPECT_EQ(ParseDouble(".5"), 0.5);
  EXPECT_EQ(FormatInt(INT64_MIN), "-9223372036854775808");
}

// Restores the "C" locale however the test ends.
class CommaDecimalLocale {
 public:
  // The C and C++ libraries each have a global locale, and both are switched. std::locale throws
  // for an unknown name, so it is built only after setlocale has found it.
  CommaDecimalLocale() : active_(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {
    if (active_) std::locale::global(std::locale("de_DE.UTF-8"));
  }
  ~CommaDecimalLocale() {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
  }
  bool active() const { return active_; }

 private:
  bool active_;
};

TEST(NumbersTest, IgnoresTheProcessLocale) {
  CommaDecimalLocale locale;
  if (!locale.active()) GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup adds it)";

  EXPECT_EQ(ParseDouble("1.5"), 1.5);
  EXPECT_EQ(ParseFloat("1.5"), 1.5f);
  EXPECT_FALSE(ParseDouble("1,5"));
  EXPECT_EQ(FormatDouble(1.5), "1.5");
  EXPECT_EQ(FormatFloat(1234.5f), "1234.5");
  // German formatting would use a decimal comma and could group 1234567 with dots.
  EXPECT_EQ(Format("{0}|{1}|{2}", 1.5, 1234567, 2.25f), "1.5|1234567|2.25");
}

}  // namespace
}  // namespace engine::text
