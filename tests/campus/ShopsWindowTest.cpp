// The bank, the bookstore, the city map and the online shop drawn in the game's window. The pictures stay in screenshots/ under
// the test's working folder (build/debug when run through CTest) for a reviewer to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "campus/bank/PanelBank.h"
#include "campus/map/PanelBigMap.h"
#include "campus/shops/PanelBook.h"
#include "campus/shops/PanelOnLine.h"
#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/GameManager.h"
#include "engine/app/App.h"
#include "engine/render/WindowService.h"
#include "engine/ui/PanelManager.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/save/TempDir.h"

namespace Veltric {
namespace {

namespace fs = std::filesystem;

class ShopsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display (DISPLAY unset and no Xvfb): window test skipped";
    engine::testing::UseSoftwareGl();
    engine::AppOptions options;
    options.assetsDir = std::string(UNIVERSITY_SOURCE_DIR) + "/assets";
    options.dataDir = temp.path().string();
    app = std::make_unique<engine::App>(options);
    GameSetup::Prepare(*app);
    ASSERT_TRUE(GameSetup::LoadTables(*app));
    std::string error;
    ASSERT_TRUE(app->Service<engine::WindowService>().Open({"大学生活", 1280, 720}, error)) << error;
    GameManager::Instance().CurrentRoleId = 1;
    RoleInfo role;
    role.Coins = 2400;
    role.CurrentTurn = 30;
    role.BagDataList.resize(72);
    role.equpiList.resize(3);
    ToolsUtil::SaveRole(role);
  }

  engine::PanelManager& panels() { return app->Service<engine::PanelManager>(); }

  // Draws a few frames, writes screenshots/<name>.png and checks it is a picture, not a block.
  void Shoot(const std::string& name) {
    fs::create_directories("screenshots");
    const fs::path shot = fs::path("screenshots") / (name + ".png");
    auto& window = app->Service<engine::WindowService>();
    window.ScreenshotAfter(1.5, shot.string());
    app->Run();
    ASSERT_TRUE(window.screenshotResult());
    ASSERT_EQ(*window.screenshotResult(), "");
    auto frame = engine::testing::ReadPngFile(shot);
    ASSERT_TRUE(frame);
    EXPECT_GT(engine::testing::DistinctColours(*frame), 40u) << name << " looks flat";
  }

  engine::testing::TempDir temp;
  std::unique_ptr<engine::App> app;
};

TEST_F(ShopsWindowTest, TheBankOnItsDepositTab) {
  ToolsUtil::SaveData("save_keyRoleBankSaveMoney", 1500);
  ToolsUtil::SaveData("save_keyRoleBankSaveTurn", 6);
  ASSERT_TRUE(panels().Open<PanelBank>(PanelBankData{true}, engine::PanelManager::kCommon));
  Shoot("bank");
}

TEST_F(ShopsWindowTest, TheBookstoreWithItsBooks) {
  ASSERT_TRUE(panels().Open<PanelBook>(std::any{}, engine::PanelManager::kCommon));
  Shoot("bookstore");
}

TEST_F(ShopsWindowTest, TheCityMapAtItsSecondOuting) {
  ToolsUtil::SaveData("save_keyMapCount", 1);
  ToolsUtil::SaveData("save_keyWeather", 2);
  ASSERT_TRUE(panels().Open<PanelBigMap>(std::any{}, engine::PanelManager::kCommon));
  Shoot("citymap");
}

TEST_F(ShopsWindowTest, TheOnlineShop) {
  ASSERT_TRUE(panels().Open<PanelOnLine>(std::any{}, engine::PanelManager::kCommon));
  Shoot("online");
}

}  // namespace
}  // namespace Veltric
