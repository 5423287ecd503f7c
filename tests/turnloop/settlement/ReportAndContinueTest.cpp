/*
 * Drives the settlement screen on the test clock, from its opening to the tap on the continue
 * button. Settle opens the screen and returns the lines it computed, the Report helpers read what
 * the widgets show, and Reveal runs the clock until the button is up. The tap first resets the
 * per-turn values, then either moves the role to the next turn or plays the trip-failure talk. The
 * parameterised groups share this fixture, and the last tests call the reset directly, without the
 * reveal or the tap.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/state/ConstValue.h"
#include "engine/ui/Image.h"
#include "tests/turnloop/settlement/SettlementFixture.h"

namespace Veltric::testing {
namespace {

using Lines = std::vector<std::string>;

// Reads the report from the widgets instead of lines(), so a test can compare what is visible at
// one moment with the full list Settle returned.
class Report : public SettlementTest {
 protected:
  // The texts of the report lines on screen, in order.
  Lines Shown() {
    Lines shown;
    engine::GameObject* content = panel()->gameObject()->Find("GoScroll/Viewport/TransContent");
    for (size_t i = 0; i < content->childCount(); ++i) {
      engine::GameObject* item = content->child(i);
      // Inactive children are skipped, so a row counts once it is visible.
      if (item->activeSelf()) shown.push_back(item->Find("TextProcess")->GetComponent<engine::Text>()->text());
    }
    return shown;
  }
  float Fill() {
    // Runs from 0 to 1 and carries the exact share, while the percent text on the bar is rounded
    // up.
    return panel()->gameObject()->Find("Frame/GoBgProcess/SprFillProcess")->GetComponent<engine::Image>()->fillAmount;
  }
  // GoBlack is active while the reveal runs and goes inactive when the continue button appears.
  bool Busy() { return ui.IsActive("UIRoot/Common/PanelProcessing/GoBlack"); }
  // Three lines: two talents and a loan instalment.
  void ThreeLines() {
    AddTalent(68, 1);
    AddTalent(100, 2);
    // An instalment falls due six turns after the loan's turn, and -5 + 6 = 1 is the turn SetUp
    // chose. At a turn where none is due, this helper gives two lines instead of three.
    Save(K::save_KeyRoleDaiKuanTurn, -5);
    Save(K::save_KeyRoleHuanKCount, 2);
    Save(K::save_KeyRoleDaiKuanEveryMoney, 300);
    // The log entries are stamped with this term and month, which the reveal test reads back.
    EditRole([](RoleInfo& r) {
      r.CurrentXueQi = 2;
      r.CurrentMonth = 11;
    });
  }
};

TEST_F(Report, LinesAppearEveryHalfSecondWithTheShareOfTheLinesBeforeTheNewest) {
  ThreeLines();
  const Lines lines = Settle();
  ASSERT_EQ(lines.size(), 3u);
  struct Moment {
    double at;
    size_t shown;
    std::string percent;
    float fill;
  };
  double now = 0;
  // The share counts the lines before the newest one: with two of three shown it is 1/3, which the
  // text rounds up to 34% and the bar holds exactly. The later moments lie 0.05 s past a
  // half-second mark, so a step due at the mark has run.
  for (const Moment& m : {Moment{0.0, 1, "0%", 0.0f}, Moment{0.55, 2, "34%", 1.0f / 3}, Moment{1.05, 3, "67%", 2.0f / 3}}) {
    // Runs just the gap since the last moment. The first gap is 0, so the first line must be there
    // as soon as the screen opens.
    h.RunFor(m.at - now);
    now = m.at;
    EXPECT_EQ(Shown(), Lines(lines.begin(), lines.begin() + static_cast<long>(m.shown))) << "at " << m.at;
    EXPECT_EQ(ui.Text(kPercent), m.percent) << "at " << m.at;
    EXPECT_FLOAT_EQ(Fill(), m.fill) << "at " << m.at;
    EXPECT_TRUE(Busy());
    EXPECT_FALSE(ui.IsActive(kContinue));
  }
  EXPECT_TRUE(Log().empty()) << "the log is saved after the last line";
  // The third line came at 1.0 s and holds until 1.5 s, and the closing wait lasts until 2.0 s. So
  // 1.55 s is too early for the button and 2.05 s is late enough.
  h.RunFor(1.55 - now);
  EXPECT_FALSE(ui.IsActive(kContinue)) << "the last line waits its half second, then the closing wait";
  h.RunFor(0.5);
  EXPECT_FALSE(Busy());
  EXPECT_TRUE(ui.IsActive(kContinue));
  const auto log = Log();
  ASSERT_EQ(log.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(log[i].hisStr, lines[i]);
    EXPECT_EQ(log[i].xueqi, 2);
    EXPECT_EQ(log[i].month, 11);
  }
}

TEST_F(Report, WithoutLinesTheCalmLineShowsFullAndIsNotLogged) {
  // The entry already in the log shows that the calm line is neither added to it nor written over
  // it.
  Save(K::save_keyHisStroyProcess, std::vector<ProcessHistroy>{{1, 9, "旧的一行"}});
  EXPECT_EQ(Settle(), Lines{});
  EXPECT_EQ(Shown(), Lines{PanelProcessing::kCalmLine});
  EXPECT_EQ(ui.Text(kPercent), "100%");
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  EXPECT_FALSE(ui.IsActive(kContinue));
  // With no lines to reveal, one half second is left before the button.
  h.RunFor(0.55);
  EXPECT_TRUE(ui.IsActive(kContinue));
  ASSERT_EQ(Log().size(), 1u);
  EXPECT_EQ(Log()[0].hisStr, "旧的一行");
}

TEST_F(Report, ClosingTheScreenEndsItsRevealAtOnce) {
  ThreeLines();
  Settle();
  // Two of the three lines are out by now, so steps are still pending when the screen closes. The
  // 3 s that follow would be enough for the remaining line and the saving of the log.
  h.RunFor(0.6);
  panels().Close<PanelProcessing>();
  h.RunFor(3.0);
  EXPECT_TRUE(Log().empty()) << "no step of the reveal ran after the close";
}

// ---------------------------------------------------------------- continue

struct ContinueCase {
  std::string name;
  int turn;
  int nextTurn;
  GameTypeStaue phase;
};
// GoogleTest finds this overload by argument lookup and prints the case by its name in failure
// messages instead of dumping its bytes.
void PrintTo(const ContinueCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to an existing fixture. TestWithParam would bring in a
// second ::testing::Test base.
class Continue : public Report, public ::testing::WithParamInterface<ContinueCase> {};

TEST_P(Continue, StartsTheNextTurnInItsFirstPhase) {
  const ContinueCase& c = GetParam();
  AtTurn(c.turn);
  ThreeLines();
  // Starts away from 1, so the check after the tap proves that the value was set back.
  EditRole([](RoleInfo& r) { r.CurrentClassStatues = 4; });
  Settle();
  // Waits 0.5 * (3 + 1) + 0.1 = 2.1 s, enough for three lines or fewer. The button can't be tapped
  // before the reveal has ended.
  Reveal(3);
  // Drops the events of opening and reveal, so the later Take sees those raised by the tap.
  recorder.Take();
  // The reset draws the weather once from 0 up to but not including 5. A draw of 4 is stored as 3,
  // while the reset test below stores a draw of 2 unchanged.
  DrawScript weather({{0, 5, 4}});
  ASSERT_TRUE(ui.Tap(kContinue));
  EXPECT_EQ(Role().CurrentTurn, c.nextTurn);
  EXPECT_EQ(Role().GameTypeStaues, static_cast<int>(c.phase));
  EXPECT_EQ(Role().CurrentClassStatues, 1);
  EXPECT_EQ(recorder.Take({"EventUpdateTurn", "EventCheck"}), (Lines{"EventUpdateTurn", "EventCheck"}));
  EXPECT_FALSE(panels().IsOpen<PanelProcessing>());
  EXPECT_EQ(Load<int>(K::save_keyWeather), 3);
  EXPECT_EQ(weather.made(), weather.expected());
}

// The turns sit at the holiday edges: turns 10, 21 and 24 begin in DormBefore, while turns 2, 12
// and 25 begin in MainType.
INSTANTIATE_TEST_SUITE_P(Settlement, Continue,
                         ::testing::Values(ContinueCase{"TermTurnToTermTurn", 1, 2, GameTypeStaue::MainType},
                                           ContinueCase{"IntoTheSummer", 20, 21, GameTypeStaue::DormBefore},
                                           ContinueCase{"WithinTheSummer", 23, 24, GameTypeStaue::DormBefore},
                                           ContinueCase{"OutOfTheSummer", 24, 25, GameTypeStaue::MainType},
                                           ContinueCase{"IntoTheWinter", 9, 10, GameTypeStaue::DormBefore},
                                           ContinueCase{"OutOfTheWinter", 11, 12, GameTypeStaue::MainType}),
                         [](const auto& info) { return info.param.name; });

// The trip-failure talk: one line of the summer table, so the dialogue opens on it.
void AddTripFailTalk() {
  // The event row and its spoken line share the id 31039, which is also the id a case puts in the
  // done list to mark the talk as played.
  GameManager& gm = GameManager::Instance();
  gm.event_MSummerDG_Data.push_back(EventRow("31039,逃生失败,100,1,,0,92,0,1,0"));
  gm.event_MSummerDG_Config.push_back(Say(31039, 1, "大家再也走不动了……"));
}

// The trip fails when hunger is 0 and the talk is not yet in the done list. Then the talk opens
// and the turn stays 48; otherwise the role goes on to 49.
struct TripEndCase {
  std::string name;
  int hunger;
  bool failDone;
  bool failPlays;
};
void PrintTo(const TripEndCase& c, std::ostream* os) { *os << c.name; }

class TripEnd : public Report, public ::testing::WithParamInterface<TripEndCase> {};

TEST_P(TripEnd, AFailedTripPlaysItsTalkAndTheTurnStays) {
  const TripEndCase& c = GetParam();
  AtTurn(48);
  AddTripFailTalk();
  Save(K::save_keySumerrDuJiaStatue, true);
  SummerLVData trip;
  // Spirit and thirst stay above 0, so hunger alone decides the outcome.
  trip.JingShen = trip.KouKe = 30;
  trip.JiE = c.hunger;
  Save(K::save_keySumerrLvYou, trip);
  if (c.failDone) Save(K::save_keyEventAllDone, std::vector<int>{31039});
  Settle();
  Reveal(0);
  // Saved after the settlement, so a 0 read later can come from nothing but the tap.
  Save(K::save_keyMapCount, 4);
  ASSERT_TRUE(ui.Tap(kContinue));
  EXPECT_EQ(Load<int>(K::save_keyMapCount), 0) << "the reset comes first either way";
  EXPECT_FALSE(panels().IsOpen<PanelProcessing>());
  EXPECT_EQ(panels().IsOpen<PanelTalk>(), c.failPlays);
  EXPECT_EQ(Role().CurrentTurn, c.failPlays ? 48 : 49);
}

INSTANTIATE_TEST_SUITE_P(Settlement, TripEnd,
                         ::testing::Values(TripEndCase{"HungerAtZeroFails", 0, false, true},
                                           TripEndCase{"HungerLeftGoesOn", 1, false, false},
                                           TripEndCase{"AFailureAlreadyPlayedGoesOn", 0, true, false}),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- the per-turn reset

TEST_F(Report, TheResetClearsThePerTurnCampusValues) {
  // Each value starts away from its expected result, so a key the reset skipped would show.
  Save(K::save_keyTurnHaveFood, 1);
  Save(K::save_keyHaveMap, 1);
  Save(K::save_keyMapCount, 3);
  Save(K::save_keyChatMonCount, 4);
  Save(K::save_keyChatYueHuiSucess, true);
  Save(K::save_keyYueHuiNpcId, 101);
  Save(K::save_keyYueHuiEnterMap, true);
  Save(K::save_keyHaveDoneBaGua, true);
  Save(K::save_keyHaveDoneBaGuaNpcId, 101);
  Save(K::save_keyNewChatId, std::vector<int>{101});
  Save(K::save_keyPlayerTaoKe, true);
  Save(K::save_keySummerLiHuiData, 1);
  Save(K::save_keyTurnKeHuDaYe, 0);
  Save(K::save_keyTurnCheckChat, true);
  Save(K::save_keyTurnCheckStatues, true);
  Save(K::save_keySendGiftNpcId, 101);
  Save(K::save_keyXianLiaoID, 101);
  Gm().CurrentFoodId = 7;
  DrawScript weather({{0, 5, 2}});
  Open()->ResetAllData();
  EXPECT_EQ(Load<int>(K::save_keyTurnHaveFood), 0);
  EXPECT_EQ(Load<int>(K::save_keyHaveMap), 0);
  EXPECT_EQ(Load<int>(K::save_keyMapCount), 0);
  // This counter is stepped on by the reset, from 4 to 5, not cleared.
  EXPECT_EQ(Load<int>(K::save_keyChatMonCount), 5);
  EXPECT_FALSE(Load<bool>(K::save_keyChatYueHuiSucess));
  EXPECT_EQ(Load<int>(K::save_keyYueHuiNpcId), 0);
  EXPECT_FALSE(Load<bool>(K::save_keyYueHuiEnterMap));
  EXPECT_FALSE(Load<bool>(K::save_keyHaveDoneBaGua));
  EXPECT_EQ(Load<int>(K::save_keyHaveDoneBaGuaNpcId), -1);
  // Load gives an empty list for a missing key as well, so the key's presence is checked
  // separately: the list must be emptied, not removed.
  EXPECT_TRUE(ToolsUtil::IsExist(K::save_keyNewChatId));
  EXPECT_EQ(Load<std::vector<int>>(K::save_keyNewChatId), std::vector<int>{});
  EXPECT_FALSE(Load<bool>(K::save_keyPlayerTaoKe));
  EXPECT_EQ(Load<int>(K::save_keyTurnKeHuDaYe), 1);
  EXPECT_FALSE(Load<bool>(K::save_keyTurnCheckChat));
  EXPECT_FALSE(Load<bool>(K::save_keyTurnCheckStatues));
  // These keys must be gone altogether, which a default value from Load could not show.
  for (const char* gone : {K::save_keySummerLiHuiData, K::save_keySendGiftNpcId, K::save_keyXianLiaoID})
    EXPECT_FALSE(ToolsUtil::IsExist(gone)) << gone;
  EXPECT_EQ(Load<int>(K::save_keyWeather), 2);
  EXPECT_EQ(Gm().CurrentFoodId, 0);
}

// The coming turn decides what is reset: at turn 5 the next is 6, divisible by both 3 and 6, so
// cake and shops reset; at turn 2 the next is 3, so the cake alone does.
struct ShopResetCase {
  std::string name;
  int turn;
  bool hasMarkCount;
  int markCount;
  bool cakeReset, shopReset;
  int markCountAfter;
};
void PrintTo(const ShopResetCase& c, std::ostream* os) { *os << c.name; }

class ShopReset : public Report, public ::testing::WithParamInterface<ShopResetCase> {};

TEST_P(ShopReset, CakeEveryThirdAndShopsEverySixthTurn) {
  const ShopResetCase& c = GetParam();
  AtTurn(c.turn);
  Save(K::save_keyCakeHaveDone, std::vector<int>{1});
  Save(K::save_keyMarkHaveDone, std::vector<int>{1});
  Save(K::save_keyBookHaveDone, std::vector<int>{1});
  for (const char* key : {K::save_keyBookShowStore, K::save_keyMarkListOne, K::save_keyMarkListTwo, K::save_keyMarkListThree})
    Save(key, std::vector<int>{1});
  // Without a saved count the key stays unset, the state before the first shop reset, which then
  // stores 1.
  if (c.hasMarkCount) Save(K::save_keyMarkCount, c.markCount);
  Save(K::save_keyMarkTimeDone, 0);
  Open()->ResetAllData();
  EXPECT_EQ(Load<std::vector<int>>(K::save_keyCakeHaveDone).empty(), c.cakeReset);
  EXPECT_EQ(Load<std::vector<int>>(K::save_keyMarkHaveDone).empty(), c.shopReset);
  EXPECT_EQ(Load<std::vector<int>>(K::save_keyBookHaveDone).empty(), c.shopReset);
  for (const char* key : {K::save_keyBookShowStore, K::save_keyMarkListOne, K::save_keyMarkListTwo, K::save_keyMarkListThree})
    EXPECT_EQ(ToolsUtil::IsExist(key), !c.shopReset) << key;
  EXPECT_EQ(Load<int>(K::save_keyMarkTimeDone), c.shopReset ? 1 : 0);
  if (c.shopReset || c.hasMarkCount) {
    EXPECT_EQ(Load<int>(K::save_keyMarkCount), c.markCountAfter);
  }
}

// The mark count moves with the shop reset alone: unset becomes 1, 1 becomes 2, and 3 wraps to 0.
// At next turns 3 and 4 it keeps its 2.
INSTANTIATE_TEST_SUITE_P(Settlement, ShopReset,
                         ::testing::Values(ShopResetCase{"NextTurnSixResetsBothAndStartsTheCount", 5, false, 0, true, true, 1},
                                           ShopResetCase{"NextTurnThreeResetsTheCakeOnly", 2, true, 2, true, false, 2},
                                           ShopResetCase{"NextTurnFourResetsNothing", 3, true, 2, false, false, 2},
                                           ShopResetCase{"TheCountStepsOn", 11, true, 1, true, true, 2},
                                           ShopResetCase{"TheCountWrapsAfterThree", 17, true, 3, true, true, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Veltric::testing
