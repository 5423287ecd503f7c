/*
 * Checks the parser for rule elements of the form tag_id:tag_number, first one element at a time
 * and then as whole cells already split at "|". Effects accept decimals and requirements accept
 * only integers. Failures come back as format errors that quote the offending text, and a cell's
 * error also quotes the whole cell.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/rules/VariableElement.h"

namespace Veltric {
namespace {

// The float keeps the written number while the int drops the fraction toward zero, so -2.9 gives
// -2, not -3. Numbers beyond the int range clamp to its ends, as 1e20 does.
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
    const engine::Result<VariableElement> e = VariableElement::ParseEffect(c.text);
    // The result must hold a value before it is dereferenced below, so this check ends the test on
    // failure.
    ASSERT_TRUE(e) << c.text << ": " << e.error();
    EXPECT_EQ(e->id, 6) << c.text;
    EXPECT_EQ(e->value, c.value) << c.text;
    EXPECT_FLOAT_EQ(e->amount, c.amount) << c.text;
  }
}

TEST(VariableElementTest, MalformedElementsAreFormatErrorsQuotingThem) {
  struct Case {
    const char* name;
    const char* text;
    bool effect;  // parsed as an effect entry, else as a requirement
    const char* message;
  };
  // The first four break the form itself; the rest have the form but a bad number. "nan" is
  // refused even though common float parsers accept it, and 2147483648 is one more than the
  // largest int.
  const Case cases[] = {
      {"no colon", "a_6", false, "\"a_6\" 不是 标签_编号:标签_数值 的形式"},
      {"id half without underscore", "6:v_1", false, "\"6:v_1\" 不是 标签_编号:标签_数值 的形式"},
      {"value half without underscore", "a_6:1", true, "\"a_6:1\" 不是 标签_编号:标签_数值 的形式"},
      {"empty", "", false, "\"\" 不是 标签_编号:标签_数值 的形式"},
      {"id not a number", "a_x:v_1", false, "\"a_x:v_1\" 的编号 \"x\" 不是整数"},
      {"requirement with decimals", "a_6:v_1.5", false, "\"a_6:v_1.5\" 的数值 \"1.5\" 不是整数"},
      {"effect NaN", "m_6:v_nan", true, "\"m_6:v_nan\" 的数值 \"nan\" 不是数字"},
      {"id past int", "a_2147483648:v_1", true, "\"a_2147483648:v_1\" 的编号 \"2147483648\" 不是整数"},
  };
  for (const Case& c : cases) {
    const engine::Result<VariableElement> e =
        c.effect ? VariableElement::ParseEffect(c.text) : VariableElement::ParseRequirement(c.text);
    ASSERT_FALSE(e) << c.name;
    EXPECT_EQ(e.code(), engine::ErrorCode::Format) << c.name;
    EXPECT_EQ(e.error(), c.message) << c.name;
  }
}

TEST(VariableElementTest, AnEffectCellParsesWholeOrNotAtAll) {
  const engine::Result<std::vector<VariableElement>> good = VariableElement::ParseEffectCell({"a_7:b_2", "a_104:b_0.5"});
  ASSERT_TRUE(good) << good.error();
  ASSERT_EQ(good->size(), 2u);
  EXPECT_EQ((*good)[1].id, 104);
  EXPECT_FLOAT_EQ((*good)[1].amount, 0.5f);

  // Splitting an empty cell leaves one empty string, which means no effects and is not an error.
  EXPECT_TRUE(VariableElement::ParseEffectCell({""})->empty());
  EXPECT_TRUE(VariableElement::ParseEffectCell({"", "junk"})->empty());  // an empty first element: nothing is read

  // One bad entry fails the cell even though the first is good. "a_7:b_" has the right form, so
  // the complaint is about its empty number.
  const engine::Result<std::vector<VariableElement>> bad = VariableElement::ParseEffectCell({"a_7:b_2", "a_7:b_"});
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.code(), engine::ErrorCode::Format);
  EXPECT_EQ(bad.error(), "效果 \"a_7:b_2|a_7:b_\"：\"a_7:b_\" 的数值 \"\" 不是数字");

  // The requirement check stops at an empty first element in the same way, so "junk" matters only
  // when a real entry comes first.
  EXPECT_TRUE(VariableElement::CheckRequirementCell({"", "junk"}));
  const engine::Status badRequirement = VariableElement::CheckRequirementCell({"e_3:v_1", "junk"});
  EXPECT_EQ(badRequirement.code(), engine::ErrorCode::Format);
  EXPECT_EQ(badRequirement.message(), "条件 \"e_3:v_1|junk\"：\"junk\" 不是 标签_编号:标签_数值 的形式");
}

}  // namespace
}  // namespace Veltric
