// The bank, the bookstore, the city map and the online shop drawn in the game's window. The pictures stay in screenshots/ under
// the test's working folder (build/debug when run through CTest) for a reviewer to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "campus/bank/PanelBank.h"
#include "campus/map/PanelBigMap.h"
#include "campus/shops/PanelBook.h"
#include "campus/shops/PanelOnLine.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/GameManager.h"
#include "engine/ui/PanelManager.h"
#include "tests/core/GameWindowApp.h"
#include "tests/core/TestRoles.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Veltric {
namespace {

class ShopsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display (DISPLAY unset and no Xvfb): window test skipped";
    game = std::make_unique<testing::GameWindowApp>();
    ASSERT_TRUE(game->ok()) << game->error();
    GameManager::Instance().CurrentRoleId = 1;
    RoleInfo role = testing::NewRole();
    role.Coins = 2400;
    role.CurrentTurn = 30;
    ToolsUtil::SaveRole(role);
  }

  engine::PanelManager& panels() { return game->app().Service<engine::PanelManager>(); }

  // Draws a few frames, keeps screenshots/<name>.png and checks it is a picture, not a block.
  void Shoot(const std::string& name) {
    const auto frame = game->Shoot(name, 1.5);
    ASSERT_TRUE(frame);
    EXPECT_GT(engine::testing::DistinctColours(*frame), 40u) << name << " looks flat";
  }

  std::unique_ptr<testing::GameWindowApp> game;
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
