#include <gtest/gtest.h>

#include <limits>

#include "core/rules/VariableElement.h"

namespace Veltric {
namespace {

TEST(VariableElementTest, EffectValueKeepsDecimalsAndTruncatesItsWholeAmount) {
  struct Case {
    const char* text;
    int value;
    float amount;
  };
  const Case cases[] = {
      {"m_6:v_2.9", 2, 2.9f},
      {"m_6:v_-2.9", -2, -2.9f},
      {"m_6:v_1e20", std::numeric_limits<int>::max(), 1e20f},
      {"m_6:v_-1e20", std::numeric_limits<int>::min(), -1e20f},
  };
  for (const Case& c : cases) {
    const std::optional<VariableElement> e = VariableElement::ParseEffect(c.text);
    ASSERT_TRUE(e) << c.text;
    EXPECT_EQ(e->id, 6) << c.text;
    EXPECT_EQ(e->value, c.value) << c.text;
    EXPECT_FLOAT_EQ(e->amount, c.amount) << c.text;
  }
  EXPECT_FALSE(VariableElement::ParseEffect("m_6:v_nan"));
}

}  // namespace
}  // namespace Veltric
