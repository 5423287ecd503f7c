/*
 * Drives the lobby hub and reads back what it shows and saves: music and background by phase, the
 * timed background transition, warning lights, bars, battery gauge, status icons and the bottom
 * bar. The first table test calls a static chooser and needs no hub. The others write role fields
 * and save keys, call Open(), then send bus events or UI messages and inspect scene nodes, save
 * keys, the shared Gm() state and the messages the recorder kept. What Open() should react to must
 * be written before it, and a later edit to the role shows on screen after an event, a message or
 * a direct call makes the hub look again.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "academics/timetable/PanelKeChengBiao.h"
#include "core/ui/SoundManager.h"
#include "startup/settings/PanelSetting.h"
#include "turnloop/story/PendingScreens.h"
#include "tests/turnloop/hub/HubFixture.h"

namespace Veltric::testing {
namespace {

// ---------------------------------------------------------------- music and background by phase

struct MusicCase {
  // Becomes the test's name through the generator lambda of the suite, so it must be unique within
  // the table and made of letters, digits and underscores.
  std::string name;
  int phase, turn;
  // A flag counts in certain turns and is ignored in others: hotPot gives row 14 in turn 24 but
  // the plain holiday row 9 in turn 46, and with all three set in turn 30 the term row 5 still
  // comes out.
  bool hotPot, trip, internship;
  // The expected row; 0 stands for a phase that leaves the current music and background alone.
  int row;
  friend void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }
};

// Derives from the plain gtest base, not from HubTest, because MusicBgRowFor gets everything it
// needs as arguments.
class MusicAndBackground : public ::testing::TestWithParam<MusicCase> {};

TEST_P(MusicAndBackground, DefRowOfThePhase) {
  const MusicCase& c = GetParam();
  EXPECT_EQ(PanelLobby::MusicBgRowFor(c.phase, c.turn, c.hotPot, c.trip, c.internship), c.row);
}

// The table pins the order of the choices. Phase 0 gives row 2 even in a trip turn, and phases 5
// and 6 give 0. In the trip's first listed turn, 45, free time gives 16 while the phases before
// and after it give 17; by turn 47 free time gives 18.
INSTANTIATE_TEST_SUITE_P(
    Hub, MusicAndBackground,
    ::testing::Values(MusicCase{"MainInAnyTurn", 0, 46, false, true, false, 2},
                      MusicCase{"Class", 1, 2, false, false, false, 3},
                      MusicCase{"TermBefore", 2, 2, false, false, false, 4},
                      MusicCase{"TermFreeTime", 3, 2, false, false, false, 5},
                      MusicCase{"TermNight", 4, 2, false, false, false, 6},
                      MusicCase{"SettlementKeeps", 5, 2, false, false, false, 0},
                      MusicCase{"StatusCheckKeeps", 6, 2, false, false, false, 0},
                      MusicCase{"WinterFreeTime", 3, 10, false, false, false, 9},
                      MusicCase{"SummerWithoutActivity", 2, 22, false, false, false, 8},
                      MusicCase{"HotPotFreeTime", 3, 24, true, false, false, 14},
                      MusicCase{"TripSetOutFreeTime", 3, 45, false, true, false, 16},
                      MusicCase{"TripSetOutBefore", 2, 45, false, true, false, 17},
                      MusicCase{"TripSetOutNight", 4, 45, false, true, false, 17},
                      MusicCase{"TripIsland", 3, 47, false, true, false, 18},
                      MusicCase{"InternshipNight", 4, 70, false, false, true, 22},
                      MusicCase{"HotPotFlagOutsideItsTurns", 3, 46, true, false, false, 9},
                      MusicCase{"FlagsInTermTime", 3, 30, true, true, true, 5}),
    [](const auto& info) { return info.param.name; });

// Phase 5 chooses no row, so the bg_2 seen here comes from the hub's own opening step, which also
// writes it to the save.
TEST_F(HubTest, OpeningRestoresTheLastBackgroundOrTheDefault) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 5; r.CurrentTurn = 92; });  // keeps music and background
  ::testing::internal::CaptureStderr();
  // Phase 5 in turn 92 asks for a screen that is not registered, which logs to stderr; the text is
  // captured and dropped to keep the test output quiet.
  Open();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(hub()->currentBgName(), "bg_2");
  EXPECT_EQ(ToolsUtil::LoadData<std::string>(K::save_keyLastBgName), "bg_2");
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLesson), 1);
}

// Follows the background through three sources: the phase at opening, a row sent over the bus, and
// the message that applies the phase's row again.
TEST_F(HubTest, ThePhaseSetsItsMusicAndBackground) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  Open();
  EXPECT_EQ(hub()->currentBgName(), "bg_dorm");
  EXPECT_EQ(SoundManager::Instance().currentMusic(), "Sound/music/bgm_dorm");
  // The event carries a row number directly, so the background changes while the role stays in
  // phase 3.
  h.app().bus().Send(EventChangeMusicAnBg{29});
  EXPECT_EQ(hub()->currentBgName(), "bg_library");
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 4; });
  // In phase 4 the message must leave the library in place; back in phase 3 the same message
  // returns to the dorm and saves that name.
  panels().SendUIMessage(UIEventID::CheckChangeBg);
  EXPECT_EQ(hub()->currentBgName(), "bg_library") << "3025 outside free time does nothing";
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  panels().SendUIMessage(UIEventID::CheckChangeBg);
  EXPECT_EQ(hub()->currentBgName(), "bg_dorm");
  EXPECT_EQ(ToolsUtil::LoadData<std::string>(K::save_keyLastBgName), "bg_dorm");
}

// The lesson phase's timetable and settings buttons open the screens their parts registered; one that nobody
// registered only logs.
TEST_F(HubTest, LessonMenuButtonsOpenTheRegisteredScreens) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 1; });  // the lesson phase shows the small menu
  Open();
  h.Step();
  ASSERT_TRUE(ui.Tap(std::string(kHub) + "/SimpleMenu/BtnSimpleClass"));
  EXPECT_TRUE(panels().IsOpen<PanelKeChengBiao>());
  panels().Close<PanelKeChengBiao>();
  h.Step();
  ASSERT_TRUE(ui.Tap(std::string(kHub) + "/SimpleMenu/BtnSimpleSetting"));
  EXPECT_TRUE(panels().IsOpen<PanelSetting>());
  ::testing::internal::CaptureStderr();
  PendingScreens::Screen("Resources/UIPrefab/NoSuchScreen");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("NoSuchScreen is not built yet"), std::string::npos);
}

// ---------------------------------------------------------------- background transition

class Transition : public HubTest {
 protected:
  // The base set-up has to run first. Phase 3 then makes bg_dorm the known starting background,
  // and emptying the recorder keeps the messages sent while opening out of the tests' exact
  // comparisons.
  void SetUp() override {
    HubTest::SetUp();
    EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
    Open();
    recorder.Take();
  }
  bool Playing() { return Shown("GoSpineTans"); }
};

// The checks sit 0.1 s to either side of the limits: at 0.9 s the old background is still there,
// at 1.1 s the new one is shown and saved while the animation goes on, and at 1.5 s the animation
// and the bPlayABGni flag are both off.
TEST_F(Transition, ChangesTheBackgroundAfterOneSecondAndEndsAfter1_4) {
  h.app().bus().Send(EventBgChange{.bgName = "bg_gate"});
  EXPECT_TRUE(Gm().bPlayABGni);
  EXPECT_TRUE(Playing());
  // Asks for the start and the end message together, so an end message sent too early would fail
  // here. Taking also removes them, which is why the later call sees just UI 3012.
  EXPECT_EQ(recorder.Take({"UI 3006", "UI 3012"}), std::vector<std::string>{"UI 3006"});
  h.RunFor(0.9);
  EXPECT_EQ(hub()->currentBgName(), "bg_dorm");
  h.RunFor(0.2);
  EXPECT_EQ(hub()->currentBgName(), "bg_gate");
  EXPECT_EQ(ToolsUtil::LoadData<std::string>(K::save_keyLastBgName), "bg_gate");
  EXPECT_TRUE(Playing());
  h.RunFor(0.4);
  EXPECT_FALSE(Playing());
  EXPECT_FALSE(Gm().bPlayABGni);
  EXPECT_EQ(recorder.Take({"UI 3006", "UI 3012"}), std::vector<std::string>{"UI 3012"});
}

// Two requests that must be ignored for different reasons: the first names another background but
// is marked as default, the second names the one already showing.
TEST_F(Transition, TheDefaultOrTheSameBackgroundPlaysNothing) {
  h.app().bus().Send(EventBgChange{.bgName = "bg_gate", .isDefault = 1});
  h.app().bus().Send(EventBgChange{.bgName = "bg_dorm"});
  EXPECT_FALSE(Playing());
  EXPECT_FALSE(Gm().bPlayABGni);
  EXPECT_TRUE(recorder.Take({"UI 3006"}).empty());
}

// With isZhuangChang set the animation plays but bPlayABGni stays false, unlike in an ordinary
// change, so code that waits on that flag is not held up by it.
TEST_F(Transition, ATransitionAloneReplacesEvenTheSameBackground) {
  hub()->CheckMusicAndBg(29);
  h.app().bus().Send(EventBgChange{.bgName = "bg_dorm", .isZhuangChang = true});
  EXPECT_TRUE(Playing());
  EXPECT_FALSE(Gm().bPlayABGni);
  h.RunFor(1.1);
  EXPECT_EQ(hub()->currentBgName(), "bg_dorm");
}

// The second request arrives at 0.3 s, which puts its swap at 1.3 s and its end at 1.7 s. The
// checks at 1.8 s and 2.3 s lie past both requests, so they judge the final state and not what
// happened in between.
TEST_F(Transition, TwoChangesInARowTheLaterWins) {
  h.app().bus().Send(EventBgChange{.bgName = "bg_gate"});
  h.RunFor(0.3);
  h.app().bus().Send(EventBgChange{.bgName = "bg_library"});
  h.RunFor(1.5);
  EXPECT_EQ(hub()->currentBgName(), "bg_library");
  h.RunFor(0.5);
  EXPECT_FALSE(Playing());
}

TEST_F(Transition, TimersEndWithTheHub) {
  h.app().bus().Send(EventBgChange{.bgName = "bg_gate"});
  h.RunFor(0.5);
  // Closing at 0.5 s comes before the swap at 1 s. The flag has to be cleared by the closing
  // itself, since the timer that would clear it must not run any more.
  panels().CloseAll();
  EXPECT_FALSE(Gm().bPlayABGni);
  h.RunFor(2);
  EXPECT_TRUE(recorder.Take({"UI 3012"}).empty());
  EXPECT_EQ(ToolsUtil::LoadData<std::string>(K::save_keyLastBgName), "bg_dorm");
  // Its bus handlers went with it.
  h.app().bus().Send(EventBgChange{.bgName = "bg_library"});
  // Two seconds cover a whole transition, so a handler that outlived the hub would have saved
  // bg_library by now.
  h.RunFor(2);
  EXPECT_EQ(ToolsUtil::LoadData<std::string>(K::save_keyLastBgName), "bg_dorm");
}

// ---------------------------------------------------------------- role display, battery, statuses

struct LightsCase {
  int pressure, fatigue;
  bool pressLight, fatigueLight;
};

// The limit is strict: 80 leaves a light off and 81 turns it on. The mixed cases show that each
// light follows its own value.
TEST_F(HubTest, WarningLightsAbove80AndBarsShareOfTheirMaximum) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  Open();
  for (LightsCase c : {LightsCase{80, 80, false, false}, LightsCase{81, 79, true, false}, LightsCase{0, 81, false, true}}) {
    EditRole([c](RoleInfo& r) { r.Pressure = c.pressure; r.Fatigue = c.fatigue; r.Motivation = 25; r.Coins = 1234; });
    h.app().bus().Send(EventRoleInfoChange{});
    EXPECT_EQ(Shown("GoRole/lightPress"), c.pressLight) << c.pressure;
    EXPECT_EQ(Shown("GoRole/lightPiBei"), c.fatigueLight) << c.fatigue;
  }
  // The loop's last case is still in force: Motivation 25 and Fatigue 81 fill 0.25 and 0.81 of
  // bars whose maximum is 100.
  auto fill = [this](const char* bar) { return h.Find(std::string(kHub) + "/GoRole/" + bar)->GetComponent<engine::Image>()->fillAmount; };
  EXPECT_FLOAT_EQ(fill("BarSprDongLiFill/SprDongLiFill"), 0.25f);
  EXPECT_FLOAT_EQ(fill("BarSprPiBeiiFill/SprPiBeiiFill"), 0.81f);
  EXPECT_EQ(Text("GoRole/TxtPlayerName"), "林小满");
  EXPECT_EQ(Text("GoRole/CoinBox/TxtPlayerCoin"), "1234");
}

struct BatteryCase {
  std::string name;
  int year;
  bool summerFlag;
  int points;
  // Whether the eight-slot gauge is used follows from the year or the summer flag, not from the
  // points: year 4 with 3 points still shows eight slots, and year 2 gets them through the flag.
  bool eight;
  // The smaller of points and slots: 9 points on the five-slot gauge light 5, while the text
  // beside it still says 9.
  int lit;
  friend void PrintTo(const BatteryCase& c, std::ostream* os) { *os << c.name; }
};

// HubTest is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in the Test base a second time.
class Battery : public HubTest, public ::testing::WithParamInterface<BatteryCase> {};

TEST_P(Battery, GaugeAndLitSlots) {
  const BatteryCase& c = GetParam();
  EditRole([&](RoleInfo& r) { r.GameTypeStaues = 3; r.CurrentXueQi = c.year; r.LingPai = c.points; });
  if (c.summerFlag) ToolsUtil::SaveData(K::save_keySumerrShiXiStatue, true);
  Open();
  const std::string gauge = c.eight ? "GoBattery/GoEightBat" : "GoBattery/GoFiveBat";
  EXPECT_TRUE(Shown(gauge));
  EXPECT_FALSE(Shown(c.eight ? "GoBattery/GoFiveBat" : "GoBattery/GoEightBat"));
  EXPECT_EQ(Text("GoBattery/TxtBattery"), std::to_string(c.points));
  int lit = 0;
  // Shown() adds 1 for each lit slot. The bound follows the gauge, so no slot is looked up that
  // the five-slot gauge lacks.
  for (int i = 0; i < (c.eight ? 8 : 5); ++i) lit += Shown(gauge + "/GoFill" + std::to_string(i));
  EXPECT_EQ(lit, c.lit);
}

INSTANTIATE_TEST_SUITE_P(Hub, Battery,
                         ::testing::Values(BatteryCase{"YearOneFive", 1, false, 5, false, 5},
                                           BatteryCase{"YearOneTwoLeft", 1, false, 2, false, 2},
                                           BatteryCase{"YearFourEightEvenWithFewPoints", 4, false, 3, true, 3},
                                           BatteryCase{"SummerActivityEight", 2, true, 8, true, 8},
                                           BatteryCase{"NoneLeft", 4, false, 0, true, 0},
                                           BatteryCase{"MorePointsThanSlots", 1, false, 9, false, 5}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HubTest, StatusIconsAndTheirTooltip) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  // The key is the number of the icon and the value the turns left, so {2, 3} lights icon 2 and
  // its tooltip reads three turns. Numbers 2 and 12 include the end of the range of twelve icons.
  ToolsUtil::SaveData(K::save_keyPlayerStatues, std::map<int, int>{{2, 3}, {12, 1}});
  Open();
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(Shown("GoRole/IconStat" + std::to_string(n)), n == 2 || n == 12) << n;
  engine::GameObject* icon = h.Find(std::string(kHub) + "/GoRole/IconStat2");
  h.app().bus().Send(EventButtonDown{.Index = 2, .go = icon, .downType = 0});
  EXPECT_TRUE(ui.IsActive(icon->Path() + "/GoStauesTip"));
  EXPECT_EQ(ui.Text(icon->Path() + "/GoStauesTip/TxtStatueName"), "生病");
  EXPECT_EQ(ui.Text(icon->Path() + "/GoStauesTip/TxtStatueTurn"), "3回合");
  // Press events share one bus, and downType tells whose they are. The release has to match type
  // 0, or the tooltip would close on another control's release.
  h.app().bus().Send(EventButtonUp{.Index = 2, .downType = 1});
  EXPECT_TRUE(ui.IsActive(icon->Path() + "/GoStauesTip")) << "another press type is not the hub's";
  h.app().bus().Send(EventButtonUp{.Index = 2, .downType = 0});
  EXPECT_FALSE(ui.IsActive(icon->Path() + "/GoStauesTip"));

  // The new map replaces the old one, so the redraw must also hide icon 2 and not merely add icon
  // 7.
  ToolsUtil::SaveData(K::save_keyPlayerStatues, std::map<int, int>{{7, 2}});
  h.app().bus().Send(EventUpdatePlayerState{});
  EXPECT_FALSE(Shown("GoRole/IconStat2"));
  EXPECT_TRUE(Shown("GoRole/IconStat7"));
}

// ---------------------------------------------------------------- bottom bar and dialogue

TEST_F(HubTest, BottomBarByPhaseAndAroundADialogue) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 1; });
  Open();
  EXPECT_EQ(hub()->bottomType, BottomType::NoLevel);
  EXPECT_TRUE(Shown("SimpleMenu"));
  EXPECT_FALSE(Shown("GoBattery"));
  EXPECT_FALSE(Shown("GoNodeBottom/BtnSleep"));

  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  hub()->UpdateBottomState();
  EXPECT_EQ(hub()->bottomType, BottomType::OneLevel);
  EXPECT_TRUE(Shown("GoNodeBottom/BtnSleep"));
  EXPECT_FALSE(Shown("SimpleMenu"));
  EXPECT_TRUE(Shown("GoNodeBottom/BtnPhone/GoPhoneUp"));
  ASSERT_TRUE(ui.Tap(std::string(kHub) + "/GoNodeBottom/BtnPhone"));
  EXPECT_EQ(hub()->bottomType, BottomType::TwoLevel);
  EXPECT_TRUE(Shown("GoNodeBottom/BtnPhone/GoPhoneDown"));

  panels().SendUIMessage(UIEventID::HideBottomBtn);
  EXPECT_EQ(hub()->bottomType, BottomType::NoLevel);
  EXPECT_FALSE(Shown("GoNodeBottom/BtnSleep"));
  // An engaged classEndData marks a lesson result still waiting. It must be cleared before the bar
  // can return to OneLevel, though the sleep button comes back regardless.
  Gm().classEndData = PanelClassEndData{};
  panels().SendUIMessage(UIEventID::ShowBottomBtn);
  EXPECT_EQ(hub()->bottomType, BottomType::NoLevel) << "a waiting lesson result keeps the bar down";
  EXPECT_TRUE(Shown("GoNodeBottom/BtnSleep")) << "the end-of-turn button comes back";
  Gm().classEndData.reset();
  panels().SendUIMessage(UIEventID::HideBottomBtn);
  panels().SendUIMessage(UIEventID::ShowBottomBtn);
  EXPECT_EQ(hub()->bottomType, BottomType::OneLevel);
  // Gives the buttons 0.6 s to settle before the resting position is read.
  h.RunFor(0.6);
  EXPECT_FLOAT_EQ(h.Find(std::string(kHub) + "/GoNodeBottom/BtnSleep")->transform().localPosition().x, 358);
}

// The phase is ordinary free time; turn 47 together with the saved trip flag is what swaps the
// sleep button for the escape button.
TEST_F(HubTest, TripTurnsOfferTheEscapeButtonInsteadOfSleep) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; r.CurrentTurn = 47; });
  ToolsUtil::SaveData(K::save_keySumerrDuJiaStatue, true);
  Open();
  EXPECT_TRUE(Shown("GoNodeBottom/BtnTaoSheng"));
  EXPECT_FALSE(Shown("GoNodeBottom/BtnSleep"));
  EXPECT_TRUE(Shown("GoSummer"));
  EXPECT_FALSE(Shown("GoDaGong"));
}

}  // namespace
}  // namespace Veltric::testing
