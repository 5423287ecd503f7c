/*
 * Checks the ending gallery: which cards are locked or carry a red dot, the progress bar, and the
 * reward for tapping an unlocked card. Two lists in the common save decide all of it, one of
 * unlocked ids and one of claimed ids, and both are shared by the role slots. The fixture fills
 * them with a mix of states before the panel opens. The tests then tap cards, close and reopen the
 * gallery, and follow the points and the title screen's red dot.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/ui/PanelGetAward.h"
#include "core/ui/ScreenDirectory.h"
#include "tests/turnloop/ending/EndingFixture.h"

namespace Veltric::testing {
namespace {

// Only id, name and intro vary; the weight, the empty requirement and the level window are filler
// that the gallery tests don't look at.
EventEndAllData Row(int id, const std::string& name, const std::string& intro) {
  EventEndAllData e;
  e.ReadData(std::to_string(id) + "," + name + ",1,,0,9," + intro);
  return e;
}

class GalleryTest : public EndingTest {
 protected:
  void SetUp() override {
    EndingTest::SetUp();
    // The doubled backslash puts the two characters \n into the table text, as a table file would
    // hold them. The panel has to turn them into a real line break.
    Gm().event_End_AData = {Row(80001, "学者", "第一行\\n第二行"), Row(80002, "职员", "上班"), Row(80003, "教师", "讲台")};
    Gm().event_End_PData = {Row(81001, "挚友", "朋友"), Row(81002, "恋爱", "约定")};
    // 80001 and 81001 unlocked, 80001 claimed already; 70000 is stale (no row holds it).
    ToolsUtil::SaveCommon(K::save_keyCommonAllLockEnd, std::vector<int>{80001, 81001, 70000});
    ToolsUtil::SaveCommon(K::save_keyCommonEndAward, std::vector<int>{80001});
  }
  PanelTuJian* Open() {
    EXPECT_TRUE(ScreenDirectory::Get().OpenScreen(PanelConf::PanelTuJian).ok());
    h.Step();  // the grid lays its cards out
    return panels().Get<PanelTuJian>();
  }
  // Looks the card up again on each call, since reopening the gallery may build new ones. The
  // gallery must be open, and an id without a card gives null.
  TuJianItem* Card(int id) {
    for (TuJianItem* c : panels().Get<PanelTuJian>()->tuJianItemList)
      if (c->eventId == id) return c;
    return nullptr;
  }
  bool Shown(TuJianItem* card, const char* child) { return card->gameObject()->Find(child)->activeSelf(); }
  // Uses the card's path without a null check, so the id has to belong to one of the five rows.
  bool Tap(int id) { return ui.Tap(Card(id)->gameObject()->Path()); }
};

struct CardCase {
  const char* name;
  int id;
  bool career, lock, redDot;
};

void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

class GalleryCards : public GalleryTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(GalleryCards, ShowTheirKindLockAndRedDot) {
  const CardCase& c = GetParam();
  Open();
  TuJianItem* card = Card(c.id);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(Shown(card, "SprItemShiYe"), c.career);
  EXPECT_EQ(Shown(card, "SprItemRenSheng"), !c.career);
  EXPECT_EQ(Shown(card, "GoLock"), c.lock);
  // The red dot means unlocked and not yet claimed. Of the four cards only 81001 is in the first
  // list and missing from the second.
  EXPECT_EQ(Shown(card, "GoRedPoint"), c.redDot);
  // No card is selected on opening, even though the detail text already shows the first row's
  // intro.
  EXPECT_FALSE(Shown(card, "GoSel"));
  EXPECT_FALSE(card->gameObject()->Find("TxtName")->GetComponent<engine::Text>()->text().empty());
}

INSTANTIATE_TEST_SUITE_P(PanelTuJian, GalleryCards,
                         ::testing::Values(CardCase{"UnlockedAndClaimedCareer", 80001, true, false, false},
                                           CardCase{"LockedCareer", 80002, true, true, false},
                                           CardCase{"UnlockedUnclaimedLife", 81001, false, false, true},
                                           CardCase{"LockedLife", 81002, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryTest, CountsTheUnlockListAndClampsTheBar) {
  Open();
  // The unlock list has 3 entries and the tables 5 rows, so the bar stands at 3 / 5 = 0.6.
  EXPECT_EQ(ui.Text(std::string(kGallery) + "/Progress/TxtUnLock"), "3/5") << "a stale id still counts";
  EXPECT_FLOAT_EQ(h.Find(std::string(kGallery) + "/Progress/SprFill")->GetComponent<engine::Image>()->fillAmount, 0.6f);
  EXPECT_EQ(panels().Get<PanelTuJian>()->tuJianItemList.size(), 5u);
  EXPECT_EQ(ui.Text(std::string(kGallery) + "/Detail/TxtEndDetail"), "第一行\n第二行");
  // Because stale ids count, the list can grow longer than the tables; 7 of 5 is held at a full
  // bar. An empty table gives 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(PanelTuJian::FillOf(7, 5), 1.0f);
  EXPECT_FLOAT_EQ(PanelTuJian::FillOf(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(PanelTuJian::FillOf(-1, 5), 0.0f);
}

TEST_F(GalleryTest, TheRewardOfAnUnlockedEndingIsClaimedOncePerDevice) {
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, 40);
  Open();
  ASSERT_TRUE(Tap(80002));
  EXPECT_EQ(SharedPoints(), 40) << "a locked card only shows its intro";
  EXPECT_EQ(ui.Text(std::string(kGallery) + "/Detail/TxtEndDetail"), "上班");
  EXPECT_TRUE(Shown(Card(80002), "GoSel"));
  ASSERT_TRUE(Tap(81001));
  // A claim is worth 100 points: 40 + 100 = 140. The id is also appended to the claimed list, and
  // that entry is what stops the later taps from paying again.
  EXPECT_EQ(SharedPoints(), 140);
  EXPECT_FALSE(Shown(Card(80002), "GoSel"));
  EXPECT_TRUE(Shown(Card(81001), "GoSel"));
  EXPECT_FALSE(Shown(Card(81001), "GoRedPoint"));
  EXPECT_EQ(Common(K::save_keyCommonEndAward), (std::vector<int>{80001, 81001}));
  ASSERT_NE(panels().Get<PanelGetAward>(), nullptr);
  panels().Close<PanelGetAward>();
  ASSERT_TRUE(Tap(81001));
  EXPECT_EQ(SharedPoints(), 140) << "a second tap gives nothing";
  // Closed, then opened from another slot: still claimed.
  int redraws = 0;
  // Subscribed only after the claim, so the count covers the closing alone.
  h.app().Service<engine::PanelManager>().Subscribe(UIEventID::UpdateTJRedPoint, service, [&](int) { ++redraws; });
  ASSERT_TRUE(ui.Tap(std::string(kGallery) + "/BtnClose"));
  EXPECT_EQ(redraws, 1) << "the title screen recomputes its red dot";
  h.Step();
  // Changing the slot shows that the claim belongs to the common save and not to the role.
  Gm().CurrentRoleId = 3;
  Open();
  EXPECT_FALSE(Shown(Card(81001), "GoRedPoint"));
  ASSERT_TRUE(Tap(81001));
  EXPECT_EQ(SharedPoints(), 140);
  // Id 70000 is unlocked and unclaimed, but it has no card to tap. If it counted, the player could
  // not clear the dot.
  EXPECT_FALSE(PanelLogin::TuJianRed()) << "the stale id keeps no red dot on";
}

TEST_F(GalleryTest, NoUnlockedEndingShowsAnEmptyBarAndLocksEveryCard) {
  // Overwrites the fixture's list, while 80001 stays in the claimed list. Its card must still be
  // locked, so the lock follows the unlock list alone.
  ToolsUtil::SaveCommon(K::save_keyCommonAllLockEnd, std::vector<int>{});
  Open();
  EXPECT_EQ(ui.Text(std::string(kGallery) + "/Progress/TxtUnLock"), "0/5");
  EXPECT_FLOAT_EQ(h.Find(std::string(kGallery) + "/Progress/SprFill")->GetComponent<engine::Image>()->fillAmount, 0.0f);
  for (TuJianItem* card : panels().Get<PanelTuJian>()->tuJianItemList) {
    EXPECT_TRUE(Shown(card, "GoLock"));
    EXPECT_FALSE(Shown(card, "GoRedPoint"));
  }
}

}  // namespace
}  // namespace Veltric::testing
