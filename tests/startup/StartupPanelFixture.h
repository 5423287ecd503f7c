#pragma once

#include <string>
#include <vector>

#include "core/rules/ToolsUtil.h"
#include "core/state/GameManager.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/PanelManager.h"
#include "startup/boot/ScreenRoutes.h"
#include "startup/boot/StartupComponents.h"
#include "startup/net/HttpManager.h"
#include "tests/core/GameHarness.h"

namespace Veltric::testing {

// The shipped tables and the start-up screens' components on a headless game; the game
// server is a fake that records the request paths and answers nothing until told.
struct StartupPanelFixture : ::testing::Test {
  GameHarness h;
  engine::testing::UiDriver ui{h};
  std::vector<std::string> requests;
  std::vector<HttpManager::Done> pending;
  std::vector<std::string> screens;

  void SetUp() override {
    RegisterStartupComponents();
    ASSERT_TRUE(GameSetup::LoadTables(h.app()));
    HttpManager::Instance().SetTransport([this](const std::string& url, HttpManager::Done done) {
      requests.push_back(url.substr(0, url.find('?')));
      pending.push_back(std::move(done));
    });
    h.app().Service<ScreenRoutes>().openLobby = [this] { screens.push_back("lobby"); };
  }
  engine::PanelManager& panels() { return h.app().Service<engine::PanelManager>(); }
  // Answers the oldest unanswered request with this body.
  void Answer(const std::string& body) {
    ASSERT_FALSE(pending.empty());
    auto done = std::move(pending.front());
    pending.erase(pending.begin());
    done(engine::HttpResponse{false, false, 200, body, ""});
  }
  static void SaveRoleIn(int slot, const RoleInfo& role) {
    ToolsUtil::Store().Save(ToolsUtil::SlotKey("save_keyRoleInfo", slot), role, ToolsUtil::RoleFile(slot)).ok();
  }
};

}  // namespace Veltric::testing
