/*
 * Takes role creation from the first page to the saved role. Page one checks the names and
 * birthday, spends attribute points and stores a pending role in GameManager; page two rolls and
 * locks talents, and its slider sends the registration. Only the matching successful answer
 * commits the role to the chosen slot and opens the lobby. The tests enter this path at different
 * points: one calls the commit directly, the others open the panel and work through its fields,
 * buttons, bus events and server answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <map>
#include <string>
#include <vector>

#include "campus/perks/ShuChongConfig.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/ShuChongType.h"
#include "core/ui/PanelAlert.h"
#include "core/ui/PanelToast.h"
#include "engine/save/AlternatingFile.h"
#include "startup/ads/PanelSmallVideo.h"
#include "startup/rolecreate/PanelRoleCreate.h"
#include "startup/rolecreate/RoleCommit.h"
#include "startup/rolecreate/RoleCreateTwo.h"
#include "tests/startup/StartupPanelFixture.h"

namespace Veltric {
namespace {

using K = FileSaveConstKey;
const std::string kPage1 = "UIRoot/Common/PanelRoleCreate/GoPanel1/Paper";
const std::string kPage2 = "UIRoot/Common/PanelRoleCreate/GoPanel2";

// The base SetUp runs first, then slot 1 is chosen as the place for the new role; the commit test
// picks slot 2 instead.
struct RoleCreateTest : testing::StartupPanelFixture {
  void SetUp() override {
    StartupPanelFixture::SetUp();
    GameManager::Instance().tempRoleId = 1;
  }
  PanelRoleCreate* Open() {
    auto opened = panels().Open<PanelRoleCreate>(PanelRoleCreateData{}, engine::PanelManager::kCommon);
    EXPECT_TRUE(opened) << (opened ? "" : opened.error());
    return opened ? *opened : nullptr;
  }
  engine::InputField* Field(const std::string& name) {
    return h.Find(kPage1 + "/" + name)->GetComponent<engine::InputField>();
  }
  std::string Alert() {
    auto* alert = panels().Get<PanelAlert>();
    return alert ? alert->data().str : "";
  }
  // Page two is a child of the same panel, so this needs PanelRoleCreate to be open.
  RoleCreateTwo* PageTwo() {
    return panels().Get<PanelRoleCreate>()->gameObject()->Find("GoPanel2")->GetComponent<RoleCreateTwo>();
  }
  // Sets just the two names and leaves university, college and birthday as they are, then calls
  // the button's handler directly instead of tapping.
  void FillAndNext(const std::string& surname, const std::string& given) {
    Field("InputFirstName")->SetText(surname);
    Field("InputLastName")->SetText(given);
    panels().Get<PanelRoleCreate>()->OnClickNext();
  }
};

TEST_F(RoleCreateTest, CommitWritesTheWholeNewRoleInItsOrder) {
  // Slot 2 holds an ended role with a value of its own; the device has two perks.
  GameManager::Instance().tempRoleId = 2;
  RoleInfo old;
  old.isEnd = true;
  SaveRoleIn(2, old);
  // A leftover file in the old role's slot. If the commit did not clear the slot first, the new
  // role would inherit this value.
  ToolsUtil::Store().Save(ToolsUtil::SlotKey(K::save_keyEventAllDone, 2), std::vector<int>{7}, ToolsUtil::RoleFile(2)).ok();
  const std::vector<ShuChongConfig> perks{{1, ShuChongType::SXED, 1, 2}, {2, ShuChongType::KCCZ, 1, 300}};
  // Perks are kept per device, not per role. The commit has to copy both into the role and apply
  // the KCCZ amount of 300 to the coins.
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongConfig, perks);
  RoleInfo pending;
  pending.FirstName = "张";
  pending.LastName = "三";
  pending.UniversityName = "锦官";
  pending.XueYuan = "人文学院";
  pending.XueYuanId = 2;
  pending.BirtyMonth = 3;
  pending.BirtyDay = 14;
  pending.BloodType = 2;
  pending.KnowLedge = 50, pending.Expression = 40, pending.Memorization = 60, pending.Logic = 70, pending.Emotion = 80;
  pending.RoleSex = 1;
  pending.roleHead = "c_0";
  // Talents 21 and 54 change attributes, 75 and 76 put items in the bag, so the checks below can
  // tell each effect apart.
  const std::vector<int> talents{21, 54, 75, 76, 1, 2, 3, 4, 5, 13};
  // Set as if a registration were in flight, so that the last check can show the commit clearing
  // it.
  GameManager::Instance().isCreateSend = true;

  RoleCommit::CreateSucess(pending, talents);

  // CurrentRoleId must already be 2 here, because the loads below that name no slot read the
  // current role.
  EXPECT_EQ(GameManager::Instance().CurrentRoleId, 2);
  EXPECT_FALSE(ToolsUtil::IsExist(K::save_keyEventAllDone));  // the ended role's file went first
  const RoleInfo role = ToolsUtil::LoadRole();
  EXPECT_EQ(role.FirstName + role.LastName, "张三");
  EXPECT_EQ(role.UniversityName, "锦官");
  EXPECT_EQ(role.XueYuan, "人文学院");
  EXPECT_EQ(role.XueYuanId, 2);
  EXPECT_EQ(role.BirtyMonth, 3);
  EXPECT_EQ(role.BirtyDay, 14);
  EXPECT_EQ(role.BloodType, 2);
  EXPECT_EQ(role.TeZiList, talents);
  // Talent 21 adds 10 to all five, talent 54 another 10 to logic.
  EXPECT_EQ(role.KnowLedge, 60);
  EXPECT_EQ(role.Expression, 50);
  EXPECT_EQ(role.Memorization, 70);
  EXPECT_EQ(role.Logic, 90);
  EXPECT_EQ(role.Emotion, 90);
  EXPECT_EQ(role.Coins, 2000 + 300);  // the stat row, then the KCCZ perk
  EXPECT_EQ(role.Motivation, 60);
  EXPECT_EQ(role.Pressure, 20);
  EXPECT_EQ(role.Fatigue, 10);
  EXPECT_EQ(role.LunWenProgress, 0);
  EXPECT_EQ(role.XingXiangVal, 10);
  EXPECT_EQ(role.QingShangVal, 10);
  EXPECT_EQ(role.MingWangVal, 0);
  EXPECT_EQ(role.GameTypeStaues, 0);
  EXPECT_EQ(role.CurrentXueQi, 1);
  EXPECT_EQ(role.CurrentMonth, 8);
  EXPECT_EQ(role.CurrentDays, 2);
  EXPECT_EQ(role.CurrentClassStatues, 0);
  EXPECT_EQ(role.CurrentTurn, 0);
  EXPECT_EQ(role.RoleSex, 1);
  EXPECT_EQ(role.roleHead, "c_0");
  EXPECT_EQ(role.BagDataList.size(), 72u);
  EXPECT_EQ(role.equpiList.size(), 3u);
  // Looks through all bag slots, since the test does not fix which slot an item lands in.
  auto has = [&](int item) {
    return std::any_of(role.BagDataList.begin(), role.BagDataList.end(), [item](const ItemData_SO& s) { return s.itemId == item; });
  };
  EXPECT_TRUE(has(12));  // talent 75's notebook
  EXPECT_TRUE(has(20));  // talent 76's shirt
  EXPECT_EQ(ToolsUtil::LoadData<std::vector<int>>(K::save_keyFriendList), std::vector<int>{1});
  // The extra parentheses keep the commas inside the map types from splitting the macro's
  // arguments.
  EXPECT_EQ((ToolsUtil::LoadData<std::map<int, int>>(K::save_keyHaoGanDuNpc)), (std::map<int, int>{{1, 100}}));
  EXPECT_EQ(ToolsUtil::LoadData<std::vector<ShuChongConfig>>(K::save_keyRoleShuChongConfig).size(), 2u);
  // The fallback is 0, so a 1 can only come from a stored value.
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyFirst, 0), 1);
  EXPECT_FALSE(GameManager::Instance().isCreateSend);
}

TEST_F(RoleCreateTest, NextChecksInOrderAndBuildsThePendingRole) {
  Open();
  FillAndNext("欧阳明", "三");
  EXPECT_EQ(Alert(), "姓不能超过两个字");
  // Closed so that an alert found after the next attempt would be a new one.
  panels().Close<PanelAlert>();
  Field("InputMonth")->SetText("");
  FillAndNext("张", "三");
  EXPECT_EQ(Alert(), "");  // a birthday that is no number: nothing happens
  EXPECT_FALSE(h.Find(kPage2)->activeSelf());
  Field("InputMonth")->SetText("13");
  EXPECT_EQ(Field("InputMonth")->text(), "12");
  Field("InputDay")->SetText("0");
  EXPECT_EQ(Field("InputDay")->text(), "1");
  // The month is set before the day because the day is limited by it: 31 becomes 28 only once the
  // month is 2.
  Field("InputMonth")->SetText("2");
  Field("InputDay")->SetText("31");
  EXPECT_EQ(Field("InputDay")->text(), "28");
  // The spaces around the surname must be gone in the pending role.
  FillAndNext(" 张 ", "三");
  ASSERT_TRUE(h.Find(kPage2)->activeSelf()) << Alert();
  const RoleInfo& pending = GameManager::Instance().CreateRoleTemp;
  EXPECT_EQ(pending.FirstName, "张");
  EXPECT_EQ(pending.UniversityName, "锦官");
  EXPECT_EQ(pending.XueYuan, "经济管理");
  EXPECT_EQ(pending.XueYuanId, 0);
  EXPECT_EQ(pending.BirtyMonth, 2);
  EXPECT_EQ(pending.BirtyDay, 28);
  // The split among the five attributes is random, but the sum is fixed at 300 as long as no extra
  // points are spent.
  const int sum = pending.KnowLedge + pending.Expression + pending.Memorization + pending.Logic + pending.Emotion;
  EXPECT_EQ(sum, 300);
}

// After the press, 0.9 seconds change nothing, 1.1 seconds show growth, and by 2.1 seconds the
// pool of 10 is used up. The hold goes on past that point to show that an empty pool stops the
// steps.
TEST_F(RoleCreateTest, HoldingPlusStepsEveryFrameAfterOneSecondUntilThePoolIsEmpty) {
  PanelRoleCreate* panel = Open();
  // Row 0 is the one behind the Attr0 node pressed below.
  CreateAttrItem* row = panel->createAttrItems[0];
  const int rolled = row->attrValues;
  ASSERT_TRUE(ui.Press(kPage1 + "/GoAttr/Attr0/BtnAdd"));
  h.RunFor(0.9);
  EXPECT_EQ(row->attrValues, rolled);  // not yet a second
  h.RunFor(0.2);
  EXPECT_GT(row->attrValues, rolled);
  h.RunFor(1.0);
  ASSERT_TRUE(ui.Release(kPage1 + "/GoAttr/Attr0/BtnAdd"));
  EXPECT_EQ(row->attrValues, rolled + 10);  // the whole pool, never more
  EXPECT_EQ(panel->currentCanPoint, 0);
  EXPECT_EQ(ui.Text(kPage1 + "/PoolRow/TxtAttr"), "0");
  // A re-roll gives the spent points back.
  panel->RandomAttr();
  EXPECT_EQ(panel->currentCanPoint, 10);
}

// Each video adds 10 points, so the pool goes 10, 20, 30 and the next request is refused. The
// second half reaches the other limit, where no attribute has room left.
TEST_F(RoleCreateTest, VideoPointsStopAtTheLimits) {
  GameManager::Instance().IsProdect = false;  // the video's reward comes at once
  PanelRoleCreate* panel = Open();
  panel->OnClickVideoAddAttr();
  ASSERT_TRUE(panels().IsOpen<PanelSmallVideo>());
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSmallVideo/Frame/BtnCommonVideo"));
  EXPECT_EQ(panel->currentCanPoint, 20);
  panel->RandomAttr();
  EXPECT_EQ(panel->currentCanPoint, 20);  // bought points stay
  panel->OnClickVideoAddAttr();
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSmallVideo/Frame/BtnCommonVideo"));
  EXPECT_EQ(panel->currentCanPoint, 30);
  panel->OnClickVideoAddAttr();  // the pool reached setting 4
  EXPECT_EQ(Alert(), "到达最大限制");
  panels().Close<PanelAlert>();
  panel->RandomAttr();
  // A pool of 1 is well under the pool limit, so the alert that follows can only come from the
  // rows being full.
  panel->currentCanPoint = 1;
  for (CreateAttrItem* row : panel->createAttrItems) row->attrValues = row->MaxValue;
  panel->OnClickVideoAddAttr();
  EXPECT_EQ(Alert(), "到达最大限制");
}

TEST_F(RoleCreateTest, FreeLocksComeFromThePerkAndUnlockingGivesThemBack) {
  // The last number, 2, is how many locks the perk gives for free.
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongConfig, std::vector<ShuChongConfig>{{1, ShuChongType::SXED, 1, 2}});
  Open();
  FillAndNext("张", "三");
  RoleCreateTwo* two = PageTwo();
  ASSERT_EQ(two->teziItemList.size(), 10u);
  EXPECT_EQ(two->lockCount, 2);
  // Locking acts on the selected card, and the selection arrives over the bus, so the event has to
  // go out before the click.
  auto lock = [&](int card) {
    h.app().bus().Send(EventTeZiItemSelect{card});
    two->OnClickLock();
  };
  lock(0);
  lock(1);
  EXPECT_EQ(two->lockCount, 0);
  EXPECT_FALSE(panels().IsOpen<PanelSmallVideo>());
  h.app().bus().Send(EventTeZiItemSelect{1});
  two->OnClickUnLock();
  EXPECT_EQ(two->lockCount, 1);  // the free lock is back
  lock(1);
  EXPECT_EQ(two->lockCount, 0);
  lock(2);
  EXPECT_TRUE(panels().IsOpen<PanelSmallVideo>());  // the third needs a video
  EXPECT_FALSE(two->teziItemList[2]->isLock);
  panels().Close<PanelSmallVideo>();
  // Locks cards 2 to 4 directly, without videos. With cards 0 and 1 that makes five, the most
  // allowed.
  for (int card = 2; card < 5; ++card) two->teziItemList[static_cast<std::size_t>(card)]->SetLock(true);
  // The sixth lock is refused with a toast, and the card stays unlocked.
  lock(5);
  EXPECT_FALSE(two->teziItemList[5]->isLock);
  ASSERT_TRUE(panels().IsOpen<PanelToast>());
  EXPECT_EQ(panels().Get<PanelToast>()->data().str, "最多锁定5个特质");
  // A re-roll keeps the locked talents and never repeats them.
  std::vector<int> kept;
  for (int card = 0; card < 5; ++card) kept.push_back(two->teziItemList[static_cast<std::size_t>(card)]->teZiId);
  // Locked talents must keep their positions, so the first five IDs are compared in order. Sorting
  // then brings equal IDs side by side, where adjacent_find would see a repeat. Twenty rolls are
  // made because one could pass by luck.
  for (int roll = 0; roll < 20; ++roll) {
    two->InitTenRandom();
    auto ids = two->TeZiIds();
    EXPECT_TRUE(std::equal(kept.begin(), kept.end(), ids.begin()));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  }
}

TEST_F(RoleCreateTest, OneRegistrationAtATimeAndOnlyItsAnswerCommitsOnce) {
  Open();
  FillAndNext("张", "三");
  RoleCreateTwo* two = PageTwo();
  auto* slider = h.Find(kPage2 + "/SliderGame")->GetComponent<engine::Slider>();
  std::vector<std::string> order;
  // This listener and the lobby callback write to one list, which makes their order testable: the
  // lobby opens first, then the role change is announced.
  h.app().bus().Listen<EventRoleInfoChange>([&](const EventRoleInfoChange&) { order.push_back("roleInfoChange"); });
  h.app().Service<ScreenRoutes>().openLobby = [&] { order.push_back("lobby"); };
  // Three moves, two of them at or near the end of the track, may produce only one request.
  slider->SetValue(0.99f);
  slider->SetValue(0.5f);
  slider->SetValue(1.0f);
  EXPECT_EQ(pending.size(), 1u);  // one request in flight
  // Back while it is on its way does not let a second one start.
  ASSERT_TRUE(ui.Tap(kPage2 + "/BtnLast"));
  // Returning to page two rebuilds nothing that would forget the request in flight, so the full
  // slide after it sends no second one.
  panels().Get<PanelRoleCreate>()->OnClickNext();
  slider->SetValue(1.0f);
  EXPECT_EQ(pending.size(), 1u);
  // An answer to another request is ignored; a refusal frees the slider.
  h.app().bus().Send(EventCreateRole{true, 99});
  EXPECT_TRUE(order.empty());
  // errno 0 is a refusal: the slider returns to 0 and the in-flight flag is cleared, without which
  // the next slide could not send.
  Answer(R"({"errno": 0, "msg": "角色名重复"})");
  EXPECT_EQ(slider->value(), 0.0f);
  EXPECT_FALSE(GameManager::Instance().isCreateSend);
  panels().Close<PanelAlert>();
  slider->SetValue(1.0f);
  ASSERT_EQ(pending.size(), 1u);
  Answer(R"({"errno": 1, "msg": "", "data": {}})");
  EXPECT_EQ(order, (std::vector<std::string>{"lobby", "roleInfoChange"}));
  // The saved role holds the talents shown on page two, in the same order.
  EXPECT_EQ(ToolsUtil::LoadDataById<RoleInfo>(K::save_keyRoleInfo, 1).TeZiList, two->TeZiIds());
  // A late duplicate changes nothing.
  h.app().bus().Send(EventCreateRole{true, 2});
  EXPECT_EQ(order.size(), 2u);
  EXPECT_FALSE(panels().IsOpen<PanelRoleCreate>());
}

// The server accepts the role but the disk does not. The player must then be able to slide again,
// so the panel stays open, the slider returns to 0 and the in-flight flag is cleared.
TEST_F(RoleCreateTest, ARoleThatCannotBeSavedIsNotCommittedAndTheSlideStaysOpen) {
  Open();
  FillAndNext("张", "三");
  auto* slider = h.Find(kPage2 + "/SliderGame")->GetComponent<engine::Slider>();
  slider->SetValue(1.0f);
  // Swapped in after the slide, so the failing write is the one made when the answer arrives.
  ToolsUtil::Store().SetWriter([](const std::filesystem::path&, std::string_view) {
    return engine::Status::Fail(engine::ErrorCode::Io, "no space left on device");
  });
  Answer(R"({"errno": 1, "msg": "", "data": {}})");
  EXPECT_TRUE(screens.empty());
  EXPECT_TRUE(panels().IsOpen<PanelRoleCreate>());
  EXPECT_EQ(slider->value(), 0.0f);
  EXPECT_FALSE(GameManager::Instance().isCreateSend);
  // The real writer goes back before the second attempt. The check below it shows that the failed
  // commit left no role in slot 1.
  ToolsUtil::Store().SetWriter(engine::AlternatingFile::DiskWriter);
  EXPECT_FALSE(ToolsUtil::IsExistRoleKey(1));
  slider->SetValue(1.0f);  // the disk is back: a new slide commits
  Answer(R"({"errno": 1, "msg": "", "data": {}})");
  EXPECT_EQ(screens, std::vector<std::string>{"lobby"});
  EXPECT_TRUE(ToolsUtil::IsExistRoleKey(1));
}

}  // namespace
}  // namespace Veltric
