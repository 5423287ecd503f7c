/*
 * Covers helpers that work on engine resources, along with a few on random sequences and name
 * text: sprites from atlases through a shared cache, skeleton animation, music and sound volume. A
 * harness supplies the app where one is needed, with a fixtures folder as assets for the sprite
 * and skeleton tests. Results are read back from the components, the cache, the audio player or
 * the preferences.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/rules/ResourceCache.h"
#include "core/ui/SoundManager.h"
#include "core/rules/ToolsUtil.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/prefs/Preferences.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRoot.h"

namespace Veltric {
namespace {

engine::testing::HarnessOptions Fixtures() {
  engine::testing::HarnessOptions o;
  o.assetsDir = std::string(UNIVERSITY_SOURCE_DIR) + "/tests/core/rules/fixtures";
  return o;
}

struct SetSpriteTest : ::testing::Test {
  engine::testing::Harness h{Fixtures()};
  engine::Image* NewImage() {
    auto* o = h.app().scene().Create("Img", h.app().Service<engine::UiRoot>().common());
    // A size unlike the sprites' native 4 by 2 and 8 by 8 shows whether SetSprite resized the
    // image.
    o->transform().sizeDelta = {100, 100};
    return o->AddComponent<engine::Image>();
  }
};

// Cache entries are keyed by atlas, a bar and the sprite name; with the name alone, the second
// call would get the star of Icons.
TEST_F(SetSpriteTest, TheSameNameInTwoAtlasesIsTwoEntries) {
  auto* a = NewImage();
  auto* b = NewImage();
  ToolsUtil::SetSprite(a, "Icons", "star", true);
  ToolsUtil::SetSprite(b, "Faces", "star", true);
  ASSERT_TRUE(a->sprite() && b->sprite());
  EXPECT_NE(a->sprite(), b->sprite());
  EXPECT_EQ(a->transform().size(), (engine::Vec2{4, 2}));
  EXPECT_EQ(b->transform().size(), (engine::Vec2{8, 8}));
  auto& cache = ResourceCache::Get().spriteCach;
  EXPECT_EQ(cache.count("Icons|star"), 1u);
  EXPECT_EQ(cache.count("Faces|star"), 1u);
  EXPECT_EQ(ToolsUtil::SetSprite("Faces", "star"), b->sprite());
}

TEST_F(SetSpriteTest, ACacheHitSetsTheNativeSizeOnlyWhenAsked) {
  // This first call fills the cache, so the two below are hits.
  ToolsUtil::SetSprite(NewImage(), "Icons", "star");
  auto* keep = NewImage();
  ToolsUtil::SetSprite(keep, "Icons", "star");
  EXPECT_EQ(keep->transform().size(), (engine::Vec2{100, 100}));
  auto* native = NewImage();
  ToolsUtil::SetSprite(native, "Icons", "star", true);
  EXPECT_EQ(native->transform().size(), (engine::Vec2{4, 2}));
}

TEST_F(SetSpriteTest, AMissingSpriteIsRememberedBlankAndAMissingAtlasChangesNothing) {
  auto* img = NewImage();
  ToolsUtil::SetSprite(img, "Icons", "star");
  ToolsUtil::SetSprite(img, "NoSuchAtlas", "star");
  EXPECT_NE(img->sprite(), nullptr);  // unchanged
  EXPECT_EQ(ResourceCache::Get().spriteCach.count("NoSuchAtlas|star"), 0u);

  ToolsUtil::SetSprite(img, "Icons", "moon");
  EXPECT_EQ(img->sprite(), nullptr);  // blanked
  // An entry holding null records that the atlas has no such sprite, so the key must be present as
  // well as empty. A missing atlas, above, leaves no entry at all.
  ASSERT_EQ(ResourceCache::Get().spriteCach.count("Icons|moon"), 1u);
  EXPECT_EQ(ResourceCache::Get().spriteCach.at("Icons|moon"), nullptr);
  EXPECT_EQ(ToolsUtil::SetSprite("Icons", "moon"), nullptr);

  // Puts a sprite back first: the image is blank here, and the empty name would otherwise prove
  // nothing.
  ToolsUtil::SetSprite(img, "Icons", "star");
  ToolsUtil::SetSprite(img, "Icons", "");  // an empty name does nothing
  EXPECT_NE(img->sprite(), nullptr);
}

TEST(PlaySpineAnimTest, PlaysOnTheAssignedDataOrLoadsItFirstAndKeepsTheAnimationWhenDataIsMissing) {
  engine::testing::Harness h{Fixtures()};
  auto* o = h.app().scene().Create("Role", h.app().Service<engine::UiRoot>().common());
  auto* graphic = o->AddComponent<engine::SkeletonGraphic>();
  ToolsUtil::PlaySpineAnim(o, "walk");  // nothing assigned yet
  EXPECT_EQ(graphic->CurrentAnimation(), "");

  ToolsUtil::PlaySpineAnim(o, "Animation/Spines/Walker", "idle");
  const engine::SkeletonData* loaded = graphic->skeletonData();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(graphic->CurrentAnimation(), "idle");
  // An unusual speed set by hand makes it visible that playing puts timeScale back to 1.
  graphic->timeScale = 3;
  ToolsUtil::PlaySpineAnim(o, "walk", false);
  EXPECT_EQ(graphic->skeletonData(), loaded);  // played on the data it has, not a copy
  EXPECT_EQ(graphic->CurrentAnimation(), "walk");
  EXPECT_FLOAT_EQ(graphic->MixDuration(), 0.1f);
  EXPECT_FLOAT_EQ(graphic->timeScale, 1);

  // Missing data cancels the whole call: the old skeleton stays, and idle, which it does have, is
  // not played on it.
  ToolsUtil::PlaySpineAnim(o, "Animation/Spines/NoSuchRole", "idle");
  EXPECT_EQ(graphic->skeletonData(), loaded);
  EXPECT_EQ(graphic->CurrentAnimation(), "walk");
}

TEST(RandomSequenceTest, DrawsDistinctIndicesOfTheRange) {
  auto all = ToolsUtil::GetRandomSequence(5, 5);
  // The order is random, so sorting is what lets the check see that 0 to 4 each came up once.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(ToolsUtil::GetRandomSequence(7, 0).empty());
}

TEST(RandomSequenceTest, EachPickMovesTheLastCandidateIntoItsPlace) {
  // The range shrinks with each pick, from 5 to 4 to 3 candidates. The third draw is 1 like the
  // first but yields 4, since 4 took the place of the picked 1.
  engine::ScriptedRandom script({1, 0, 1});
  EXPECT_EQ(ToolsUtil::GetRandomSequence(5, 3), (std::vector<int>{1, 0, 4}));  // 0 1 2 3 4 → 0 4 2 3 → 3 4 2
  using engine::RandomDraw;
  EXPECT_EQ(script.draws(), (std::vector<RandomDraw>{RandomDraw::Int(0, 5), RandomDraw::Int(0, 4), RandomDraw::Int(0, 3)}));
}

TEST(NameTextTest, EnglishLettersAndDigitsAreFound) {
  EXPECT_TRUE(ToolsUtil::IsContainEnglish("张a"));
  EXPECT_FALSE(ToolsUtil::IsContainEnglish("张三"));
  EXPECT_TRUE(ToolsUtil::IsContainNumber("李4"));
  // In UTF-8 this digit is three bytes, none of them an ASCII digit, so a plain search for 0 to 9
  // would miss it.
  EXPECT_TRUE(ToolsUtil::IsContainNumber("李４"));  // full-width
  EXPECT_FALSE(ToolsUtil::IsContainNumber("李四"));
}

TEST(SoundManagerTest, MusicAskedForAgainPlaysOnAndAnotherTrackThenTheFirstRestartsIt) {
  engine::testing::Harness h;
  auto& sound = SoundManager::Instance();
  auto& audio = h.app().Service<engine::AudioPlayer>();
  sound.PlayMusic("Sound/music/m_2");
  ASSERT_TRUE(audio.musicPlaying());
  EXPECT_EQ(audio.currentMusic(), "Sound/music/m_2");
  ToolsUtil::PlayClickSound();
  ToolsUtil::PlayClickSound();
  EXPECT_EQ(audio.soundsPlayed(), 2);
  EXPECT_TRUE(audio.musicPlaying());
  sound.PlayMusic("Sound/music/bgm_dorm");
  EXPECT_EQ(audio.currentMusic(), "Sound/music/bgm_dorm");
  sound.PlayMusic("Sound/music/bgm_dorm");  // no restart: same track
  sound.PlayMusic("Sound/music/m_2");
  EXPECT_EQ(audio.currentMusic(), "Sound/music/m_2");
}

TEST(SoundManagerTest, SwitchingAChannelOffKeepsItsSavedVolume) {
  engine::testing::Harness h;
  auto& sound = SoundManager::Instance();
  auto& prefs = h.app().Service<engine::Preferences>();
  sound.SetMusicValue(0.4f);
  sound.SetBMusic(false);
  EXPECT_FLOAT_EQ(prefs.GetFloat(SoundManager::kMusicValue, -1), 0.4f);
  EXPECT_FLOAT_EQ(prefs.GetFloat(SoundManager::kMusicSwitch, -1), 0);
  // Changing the volume while the channel is off must not turn it on. After Init the player has
  // volume 1 and the music channel is still off, so volume and switch are kept apart.
  sound.SetMusicValue(1);
  sound.Init();
  auto& audio = h.app().Service<engine::AudioPlayer>();
  EXPECT_FLOAT_EQ(audio.Volume(engine::AudioChannel::Music), 1);
  EXPECT_FALSE(audio.IsOn(engine::AudioChannel::Music));
}

}  // namespace
}  // namespace Veltric
