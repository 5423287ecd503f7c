#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/PanelGetAward.h"
#include "tests/turnloop/ending/EndingFixture.h"
#include "startup/promo/PanelPaiFace.h"
#include "turnloop/hub/PanelLobby.h"

namespace Veltric::testing {
namespace {

// A role saved at turn 92 on the shipped tables: the hub opens the graduation report, its end
// button chooses the endings by their rules, their dialogue plays, the title screen comes back
// and the gallery shows the endings unlocked with their rewards claimable once.
TEST_F(EndingTest, ARoleAtTurnNinetyTwoGraduatesAndItsEndingsReachTheGallery) {
  // Level 0, a quiet life: the career window 0 and the life rows without requirements.
  EditRole([](RoleInfo& r) { r.ShuChong = 12; });
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, 100);
  auto hub = panels().Open<PanelLobby>(std::any{}, engine::PanelManager::kCommon);
  ASSERT_TRUE(hub) << hub.status().message();
  ASSERT_TRUE(panels().IsOpen<PanelFinalCal>()) << "the last turn's settlement is the graduation report";
  const int total = panels().Get<PanelFinalCal>()->totalShuChong;
  EXPECT_GE(total, 12);
  h.RunFor(5.0);
  {
    // Career among 80010, 80011, 80012 and 80014 (weights 10, 8, 6, 5); life among 81006,
    // 81007 and 81009 (10, 8, 10): the others' requirements do not hold.
    DrawScript draws({{0, 29, 3}, {0, 28, 0}});
    ASSERT_TRUE(ui.Tap(std::string(kReport) + "/BtnEnd"));
    EXPECT_EQ(draws.made(), draws.expected());
  }
  EXPECT_EQ(SharedPoints(), 100 + total);
  ASSERT_EQ(Gm().CurrentEndPlayEventList.size(), 2u);
  const int career = Gm().CurrentEndPlayEventList[0].eventID;
  const int life = Gm().CurrentEndPlayEventList[1].eventID;
  EXPECT_EQ(career, 80010);
  EXPECT_EQ(life, 81006);
  EXPECT_EQ(Common(K::save_keyCommonAllLockEnd), (std::vector<int>{career, life}));
  ASSERT_TRUE(panels().IsOpen<PanelTalk>());
  ASSERT_TRUE(PlayDialogues());
  EXPECT_TRUE(ToolsUtil::LoadRole().isEnd);
  ASSERT_TRUE(panels().IsOpen<PanelLogin>()) << "the title screen after the endings";
  EXPECT_TRUE(PanelLogin::TuJianRed());

  panels().Close<PanelPaiFace>();  // the promotion pop-up aside, straight to the gallery button
  h.Step();
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelLogin/GoSide/BtnTuJian"));
  h.Step();  // the grid lays its cards out
  PanelTuJian* gallery = panels().Get<PanelTuJian>();
  ASSERT_NE(gallery, nullptr);
  const size_t all = Gm().event_End_AData.size() + Gm().event_End_PData.size();
  EXPECT_EQ(ui.Text(std::string(kGallery) + "/Progress/TxtUnLock"), "2/" + std::to_string(all));
  auto card = [&](int id) {
    auto it = std::ranges::find(gallery->tuJianItemList, id, &TuJianItem::eventId);
    return it == gallery->tuJianItemList.end() ? nullptr : *it;
  };
  ASSERT_NE(card(career), nullptr);
  EXPECT_TRUE(card(career)->isUnLock);
  EXPECT_TRUE(card(career)->gameObject()->Find("GoRedPoint")->activeSelf());
  const int before = SharedPoints();
  // The career card sits in the fourth row: scroll it into view as a player would.
  h.Find(std::string(kGallery) + "/GoScroll")->GetComponent<engine::ScrollRect>()->SetVerticalNormalizedPosition(0.5f);
  h.Step();
  ASSERT_TRUE(ui.Tap(card(career)->gameObject()->Path()));
  EXPECT_EQ(SharedPoints(), before + TuJianItem::kReward);
  panels().Close<PanelGetAward>();
  ASSERT_TRUE(ui.Tap(card(career)->gameObject()->Path()));
  EXPECT_EQ(SharedPoints(), before + TuJianItem::kReward) << "claimable once";
}

}  // namespace
}  // namespace Veltric::testing
