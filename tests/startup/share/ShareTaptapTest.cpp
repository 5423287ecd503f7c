/*
 * Runs ToolsUtil::ShareTaptap against a local provider whose result code the test picks, and
 * checks the order of effects: the reward callback, then the share, then, after a step of the main
 * loop, a toast for some codes. The day task and the clipboard text are checked before that step,
 * so they don't wait for the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campus/daily/DayTaskManager.h"
#include "campus/daily/DayTaskRecords.h"
#include "core/state/DayTaskType.h"
#include "core/state/FileSaveConstKey.h"
#include "core/ui/PanelToast.h"
#include "engine/app/Clipboard.h"
#include "sdk/share/LocalShareProvider.h"
#include "startup/share/TapShareSDK.h"
#include "tests/startup/StartupPanelFixture.h"

namespace Veltric {
namespace {

struct ShareCase {
  const char* name;
  int code;
  const char* toast;  // empty: none
};

class ShareTaptapTest : public testing::StartupPanelFixture, public ::testing::WithParamInterface<ShareCase> {
 protected:
  sdk::LocalShareProvider& share() {
    // The cast to a reference throws if the app runs with another provider, so the test stops
    // there.
    return dynamic_cast<sdk::LocalShareProvider&>(h.app().Service<sdk::Share>().provider());
  }
};

TEST_P(ShareTaptapTest, CountsTheQuestRewardsFirstAndToastsOnlyTheFailures) {
  GameManager::Instance().CurrentRoleId = 1;
  DayTaskManager::Instance().Init();
  share().behaviour.resultCode = GetParam().code;
  // -1 is no possible count: a callback that never runs fails the check below instead of passing
  // as 0.
  int sharesWhenRewarded = -1;
  ToolsUtil::ShareTaptap([&] { sharesWhenRewarded = share().shares(); });
  EXPECT_EQ(sharesWhenRewarded, 0);  // the reward came before the share, whatever its result
  EXPECT_EQ(share().shares(), 1);
  const auto tasks = ToolsUtil::LoadData<std::vector<DayTaskInfo>>(FileSaveConstKey::save_keyDayTaskInfo);
  ASSERT_FALSE(tasks.empty());
  EXPECT_EQ(tasks.front().taskId, DayTaskType::ShareAward);
  EXPECT_EQ(tasks.front().taskPro, 1);
  // rfind from position 0 can match only at the start, so 0 means the clipboard text begins with
  // kTitle.
  EXPECT_EQ(h.app().Service<engine::Clipboard>().text().rfind(TapShareSDK::kTitle, 0), 0u);
  h.Step();  // the code arrives on the main loop
  auto* toast = panels().Get<PanelToast>();
  EXPECT_EQ(toast ? toast->data().str : "", GetParam().toast);
}

// Code 3 expects no toast although it isn't 0: the messages belong to -1 and -2, not to every
// nonzero code.
INSTANTIATE_TEST_SUITE_P(Codes, ShareTaptapTest,
                         ::testing::Values(ShareCase{"Shared", 0, ""}, ShareCase{"NoStoreApp", -1, "未安装TapTap"},
                                           ShareCase{"StoreAppTooOld", -2, "TapTap版本不支持"},
                                           ShareCase{"OtherCode", 3, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Being a TEST_F on the parameterised fixture, this runs once and must not call GetParam, which
// has no value here.
TEST_F(ShareTaptapTest, TwoSharesUseOneBridge) {
  TapShareSDK* first = &TapShareSDK::GetInstance();
  ToolsUtil::ShareTaptap();
  ToolsUtil::ShareTaptap();
  EXPECT_EQ(&TapShareSDK::GetInstance(), first);
  EXPECT_EQ(share().shares(), 2);
}

}  // namespace
}  // namespace Veltric
