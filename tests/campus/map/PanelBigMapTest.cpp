/*
 * Opens the city map and checks what each opening changes and what a choice on it sends out. The
 * saved opening count drives both the tint of the background and, on the fourth opening, the story
 * that leads back to school; the saved weather picks one icon. The first tests need only the shop
 * fixture, while the last one loads the full tables and the story service, because the dialogue
 * comes from there. A map closes by a place being chosen, by a message or by the end of that
 * dialogue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campus/map/PanelBigMap.h"
#include "core/state/GameTypeStaue.h"
#include "core/state/UIEventID.h"
#include "engine/ui/Image.h"
#include "tests/campus/ShopsFixture.h"
#include "tests/turnloop/dialogue/TalkFixture.h"

namespace Veltric::testing {
namespace {

const std::string kMap = "UIRoot/Common/PanelBigMap/";

struct OpeningCase {
  const char* name;
  int countBefore;  // -1: absent
  int weather;      // -1: absent
  engine::Color tint;
  const char* icon;  // "" for none
};

class MapOpening : public ShopsTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(MapOpening, TintsByTheOpeningAndShowsTheWeather) {
  const OpeningCase& c = GetParam();
  // A case value of -1 leaves the key unsaved, so the screen's own default is tested and not a
  // stored zero.
  if (c.countBefore >= 0) ToolsUtil::SaveData(K::save_keyMapCount, c.countBefore);
  if (c.weather >= 0) ToolsUtil::SaveData(K::save_keyWeather, c.weather);
  ASSERT_TRUE(Panels().Open<PanelBigMap>(std::any{}, engine::PanelManager::kCommon));
  // A missing count is taken as 0, so the first opening saves 1: max(-1, 0) + 1.
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyMapCount), std::max(c.countBefore, 0) + 1);
  const engine::Color tint = h.app().scene().Find(kMap + "MapBg")->GetComponent<engine::RawImage>()->color;
  // One step of an 8-bit colour is 1 / 255, about 0.0039, so this tolerance passes float noise but
  // not a channel that is off by one.
  EXPECT_NEAR(tint.r, c.tint.r, 0.002);
  EXPECT_NEAR(tint.g, c.tint.g, 0.002);
  EXPECT_NEAR(tint.b, c.tint.b, 0.002);
  // Checks all four icons, so a second one left on by mistake fails as well.
  for (const char* icon : {"WSun", "WRain", "WCloud", "WSnow"}) EXPECT_EQ(ui.IsActive(kMap + icon), std::string(icon) == c.icon) << icon;
}

// The f suffix matters: 233 / 255 in integers would be 0. The tint follows the count after
// opening: 1 is plain, 2 is warm, 3 and 4 are dusk.
constexpr engine::Color kPlain{1, 1, 1, 1}, kWarm{233 / 255.f, 197 / 255.f, 162 / 255.f, 1}, kDusk{96 / 255.f, 113 / 255.f, 146 / 255.f, 1};

// Missing weather falls back to the sun, but an unknown number such as 9 shows no icon at all.
INSTANTIATE_TEST_SUITE_P(Cases, MapOpening,
                         ::testing::Values(OpeningCase{"FirstOutingWithNoWeatherSaved", -1, -1, kPlain, "WSun"},
                                           OpeningCase{"SecondIsWarmInTheRain", 1, 1, kWarm, "WRain"},
                                           OpeningCase{"ThirdIsDuskUnderClouds", 2, 2, kDusk, "WCloud"},
                                           OpeningCase{"FourthInTheSnow", 3, 3, kDusk, "WSnow"},
                                           OpeningCase{"AnUnknownWeatherShowsNone", 0, 9, kPlain, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopsTest, APlaceSendsItsPointAndClosesTheSchoolAsksFirst) {
  std::vector<int> points;
  h.app().bus().Listen<EventCheckByTriigerId>([&](const EventCheckByTriigerId& e) { points.push_back(e.pointId); });
  ASSERT_TRUE(Panels().Open<PanelBigMap>(std::any{}, engine::PanelManager::kCommon));
  ASSERT_TRUE(ui.Tap(kMap + "BtnSchool"));
  // The school asks first; the other place tapped here acts at once.
  ASSERT_TRUE(Confirm(false));
  EXPECT_TRUE(Panels().IsOpen<PanelBigMap>()) << "cancelling changes nothing";
  ASSERT_TRUE(ui.Tap(kMap + "BtnBank"));
  // The list holds the bank's 26 alone, which also proves that the cancelled school sent no point.
  EXPECT_EQ(points, std::vector<int>{26});
  EXPECT_FALSE(Panels().IsOpen<PanelBigMap>());
  h.Step();
  ASSERT_TRUE(Panels().Open<PanelBigMap>(std::any{}, engine::PanelManager::kCommon));
  // The message alone closes the map, without a tap. The end of a dialogue can use this road.
  Panels().SendUIMessage(UIEventID::MapDoneEvent);
  EXPECT_FALSE(Panels().IsOpen<PanelBigMap>());
}

// The shipped tables and the story service, as in play, with the role in a term turn's free time.
class MapWithTheStory : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // The base set-up comes first because the tables are loaded into its app. The role is edited
    // last, once everything it refers to is there.
    ASSERT_TRUE(GameSetup::LoadTables(h.app()).ok());
    EditRole([](RoleInfo& r) {
      r.CurrentTurn = 5;
      r.GameTypeStaues = static_cast<int>(GameTypeStaue::DormIng);
    });
  }
  bool OpenMap() {
    const bool opened = panels().Open<PanelBigMap>(std::any{}, engine::PanelManager::kCommon).ok();
    // Gives whatever the opening set off a frame to appear, so talk() can be read right after this
    // helper.
    h.Step();
    return opened;
  }
};

TEST_F(MapWithTheStory, TheFourthOpeningPlaysTheWayBackToSchoolAndItsEndClosesTheMap) {
  // Each round opens the map and leaves through the park, which closes it again. The count
  // therefore stands at 3 when the fourth opening follows.
  for (int opening = 1; opening <= 3; ++opening) {
    ASSERT_TRUE(OpenMap());
    EXPECT_EQ(talk(), nullptr) << "opening " << opening << " lets the player choose";
    ASSERT_TRUE(ui.Tap(kMap + "BtnGongYuan")) << opening;
    h.Step();
  }
  ASSERT_TRUE(OpenMap());
  ASSERT_NE(talk(), nullptr);
  h.RunFor(2.5);  // the line types itself out
  EXPECT_EQ(ui.Text(kText), "逛了一圈，你回到了学校。");
  // Checked while the dialogue is still up: closing the map at its start would pass the last check
  // but fail here.
  EXPECT_TRUE(panels().IsOpen<PanelBigMap>()) << "the map stays behind the dialogue";
  ASSERT_TRUE(TapThroughTalks()) << "the dialogue is on top and ends";
  EXPECT_FALSE(panels().IsOpen<PanelBigMap>());
}

}  // namespace
}  // namespace Veltric::testing
