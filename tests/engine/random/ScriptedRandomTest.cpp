/*
 * Replaces the random source with a fixed list for as long as a ScriptedRandom lives, and checks
 * that the ordinary Random calls take their results from it. A listed value that does not fit the
 * requested range, or a draw past the end, must throw. Scripts nest, and the end of an inner one
 * brings back the one before it.
 */
#include "engine/random/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/random/Random.h"

namespace engine {
namespace {

TEST(ScriptedRandomTest, ReturnsTheListInCallOrderAndRecordsEveryCall) {
  {
    ScriptedRandom script({3, 0.25, 1, 5});
    EXPECT_EQ(Random::Range(0, 10), 3);
    // The listed number is the result itself, not a fraction of the range: scaled to 0..2, 0.25
    // would have given 0.5.
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 2.0f), 0.25f);
    EXPECT_FLOAT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(5, 5), 5);  // an empty range is still a call of the rule
    EXPECT_EQ(script.draws(), (std::vector<RandomDraw>{RandomDraw::Int(0, 10), RandomDraw::Float(0, 2), RandomDraw::Value(), RandomDraw::Int(5, 5)}));
    EXPECT_EQ(script.left(), 0u);
  }
  // Gone with its scope: the seeded source draws again.
  Random::Seed(3);
  // Equal draws after equal seeds show that the seeded generator answers again, now that the
  // script is gone.
  const int first = Random::Range(0, 1000000);
  Random::Seed(3);
  EXPECT_EQ(Random::Range(0, 1000000), first);
}

TEST(ScriptedRandomTest, ADrawTheScriptDidNotForeseeThrows) {
  struct Case {
    const char* name;
    double listed;
    std::function<void()> draw;
  };
  const Case cases[] = {
      {"int at the excluded max", 4, [] { Random::Range(0, 4); }},
      {"fraction for an int", 1.5, [] { Random::Range(0, 4); }},
      {"float outside its range", 3, [] { Random::Range(0.0f, 2.0f); }},
      {"value above 1", 1.5, [] { Random::Value(); }},
  };
  for (const Case& c : cases) {
    // A new script per case, so a draw that throws cannot affect the next case.
    ScriptedRandom script({c.listed});
    EXPECT_THROW(c.draw(), std::logic_error) << c.name;
  }
  ScriptedRandom empty({});
  try {
    Random::Range(2, 9);
    ADD_FAILURE() << "a draw past the script returned";
  } catch (const std::logic_error& e) {
    // Draws are counted from 1 in the message, and the call is spelled out with its bounds.
    EXPECT_STREQ(e.what(), "scripted random: draw 1, Range(int, int) [2, 9], is past the 0 listed values");
  }
}

TEST(ScriptedRandomTest, NestedScriptsRestoreTheOuterOne) {
  ScriptedRandom outer({1, 2});
  EXPECT_EQ(Random::Range(0, 5), 1);
  {
    ScriptedRandom inner({4});
    EXPECT_EQ(Random::Range(0, 5), 4);
  }
  EXPECT_EQ(Random::Range(0, 5), 2);
  // The inner draw is not in the outer record, and it did not use up the outer list's 2.
  EXPECT_EQ(outer.draws().size(), 2u);
}

}  // namespace
}  // namespace engine
