/*
 * Checks that PercentEncode keeps unreserved characters and writes other bytes as "%" and two
 * upper-case hex digits.
 */
#include "engine/text/PercentEncoding.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(PercentEncodingTest, EncodesEverythingButUnreserved) {
  EXPECT_EQ(PercentEncode(""), "");
  EXPECT_EQ(PercentEncode("AZaz09-_.~"), "AZaz09-_.~");
  EXPECT_EQ(PercentEncode("大学 a+b"), "%E5%A4%A7%E5%AD%A6%20a%2Bb");
  EXPECT_EQ(PercentEncode("a=1&b/c?%"), "a%3D1%26b%2Fc%3F%25");
  // The explicit length keeps the zero byte in the input.
  EXPECT_EQ(PercentEncode(std::string_view("\0\xFF", 2)), "%00%FF");
}

}  // namespace
}  // namespace engine::text
