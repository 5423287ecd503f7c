// The title screen (alone, with its promotion, with a filled slot, under the settings) and both
// pages of role creation, drawn in the game's window. The pictures stay in screenshots/ under the test's working folder (build/debug when
// run through CTest) for a reviewer to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/EventsStartup.h"
#include "core/state/GameManager.h"
#include "engine/app/App.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UiRoot.h"
#include "startup/boot/StartupComponents.h"
#include "startup/net/HttpManager.h"
#include "startup/promo/PanelPaiFace.h"
#include "startup/rolecreate/PanelRoleCreate.h"
#include "startup/settings/PanelSetting.h"
#include "startup/title/PanelLogin.h"
#include "tests/core/GameWindowApp.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Veltric {
namespace {

class StartupScreensWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display (DISPLAY unset and no Xvfb): window test skipped";
    game = std::make_unique<testing::GameWindowApp>([](engine::App&) { RegisterStartupComponents(); });
    ASSERT_TRUE(game->ok()) << game->error();
    HttpManager::Instance().SetTransport([](const std::string&, HttpManager::Done) {});  // no server here
  }

  engine::PanelManager& panels() { return game->app().Service<engine::PanelManager>(); }

  // Draws a few frames, keeps screenshots/<name>.png and checks it is a picture, not a block.
  void Shoot(const std::string& name) {
    const auto frame = game->Shoot(name, 1.5);
    ASSERT_TRUE(frame);
    EXPECT_GT(engine::testing::DistinctColours(*frame), 60u) << name << " looks flat";
  }

  std::unique_ptr<testing::GameWindowApp> game;
};

TEST_F(StartupScreensWindowTest, TitleScreenWithAFilledSlot) {
  RoleInfo role;
  role.FirstName = "李";
  role.LastName = "同学";
  role.UniversityName = "锦官";
  role.XueYuan = "计算机";
  role.CurrentXueQi = 2;
  role.roleHead = "c_0";
  GameManager::Instance().CurrentRoleId = 1;
  ToolsUtil::SaveRole(role);
  GameManager::Instance().CurrentRoleId = 0;
  ASSERT_TRUE(panels().Open<PanelLogin>(PanelLoginData{}, engine::PanelManager::kCommon));
  panels().Close<PanelPaiFace>();
  auto* login = panels().Get<PanelLogin>();
  login->ShowSelectPanel();
  login->gameObject()->Find("GoSelectPanel")->SetActive(true);
  Shoot("title_slots");
}

TEST_F(StartupScreensWindowTest, TitleScreen) {
  ASSERT_TRUE(panels().Open<PanelLogin>(PanelLoginData{}, engine::PanelManager::kCommon));
  panels().Close<PanelPaiFace>();
  Shoot("title");
}

TEST_F(StartupScreensWindowTest, TitleScreenWithItsPromotion) {
  ASSERT_TRUE(panels().Open<PanelLogin>(PanelLoginData{}, engine::PanelManager::kCommon));
  Shoot("title_promotion");
}

TEST_F(StartupScreensWindowTest, SettingsOverTheTitle) {
  ASSERT_TRUE(panels().Open<PanelLogin>(PanelLoginData{}, engine::PanelManager::kCommon));
  panels().Close<PanelPaiFace>();
  ASSERT_TRUE(panels().Open<PanelSetting>(PanelSettingData{}, engine::PanelManager::kCommon));
  Shoot("settings");
}

TEST_F(StartupScreensWindowTest, RoleCreationPageOne) {
  GameManager::Instance().tempRoleId = 1;
  ASSERT_TRUE(panels().Open<PanelRoleCreate>(PanelRoleCreateData{}, engine::PanelManager::kCommon));
  Shoot("rolecreate_page1");
}

TEST_F(StartupScreensWindowTest, RoleCreationPageTwo) {
  GameManager::Instance().tempRoleId = 1;
  GameManager::Instance().IsProdect = false;  // accepts the empty names of this picture
  ASSERT_TRUE(panels().Open<PanelRoleCreate>(PanelRoleCreateData{}, engine::PanelManager::kCommon));
  panels().Get<PanelRoleCreate>()->OnClickNext();
  game->app().bus().Send(EventTeZiItemSelect{2});  // a chosen card shows its description and the lock
  Shoot("rolecreate_page2");
}

}  // namespace
}  // namespace Veltric
