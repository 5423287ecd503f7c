/*
 * Compares Md5Hex with known lowercase hex digests; the last input shows that text is hashed as
 * its UTF-8 bytes.
 */
#include "engine/text/Md5.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(Md5Test, MatchesKnownDigests) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(Md5Hex("大学"), "572a6791c3978e41713bb5f0d1622e8d");  // printf '大学' | md5sum
}

}  // namespace
}  // namespace engine::text
