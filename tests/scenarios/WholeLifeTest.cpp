#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "academics/finalexam/FinalTestScore.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/prefs/PrivateSettingsFile.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/PanelManager.h"
#include "startup/boot/StartGame.h"
#include "startup/settings/GameSettings.h"
#include "tests/core/GameHarness.h"
#include "tests/scenarios/LocalGameServer.h"
#include "tests/scenarios/ScriptedPlayer.h"
#include "turnloop/ending/PanelTuJian.h"
#include "turnloop/ending/TuJianItem.h"

namespace Veltric::testing {
namespace {

using K = FileSaveConstKey;

// One life from an empty data folder: the game started against the local game server (its
// clock the run's own), played by the scripted player from consent to the gallery.
struct Life {
  engine::testing::TempDir dataDir;
  std::string key = engine::PrivateSettingsFile::EnsureHexSecret(dataDir.path() / GameSettings::kFileName, "signingKey").value();
  GameHarness h{engine::testing::HarnessOptions{.dataDir = dataDir.path().string()}};
  LocalGameServer server{key, [this] { return h.wall().NowUtcMs() / 1000; }};
  engine::testing::UiDriver ui{h};
  ScriptedPlayer player{h, ui};

  Life() {
    EXPECT_TRUE(h.app().Service<GameSettings>().OverrideServer(server.url()));
    StartGame::Boot(h.app());
  }
  engine::PanelManager& panels() { return h.app().Service<engine::PanelManager>(); }
  bool PlayToTheGallery() {
    return player.PlayUntil([this] { return panels().IsOpen<PanelTuJian>(); }, kBudgetSeconds);
  }
  // Both copies of the role's save file, as they lie on disk.
  std::string RoleFileBytes() {
    const std::filesystem::path path = h.app().Service<engine::SaveStore>().PathOf(ToolsUtil::RoleFile(1));
    std::string bytes;
    for (const auto& copy : {path, std::filesystem::path(path.string() + ".alt")}) {
      std::ifstream in(copy, std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      bytes += "[" + copy.filename().string() + "]" + text.str();
    }
    return bytes;
  }
  bool Saw(const std::string& screen) const { return std::ranges::find(player.seen(), screen) != player.seen().end(); }

  static constexpr double kBudgetSeconds = 6 * 3600;  // game time; a life takes about an hour and a half
};

// Four years played through the real screens: the graduation report, two endings chosen by their
// rules, the title screen again and the gallery with both endings unlocked.
TEST(WholeLifeTest, FromTheFirstStartToTheGallery) {
  Life life;
  ASSERT_TRUE(life.PlayToTheGallery()) << life.player.why();

  const RoleInfo role = ToolsUtil::LoadRole();
  EXPECT_EQ(role.CurrentTurn, 92);
  EXPECT_TRUE(role.isEnd);
  EXPECT_EQ(role.FirstName + role.LastName, "林知远");
  EXPECT_EQ(ToolsUtil::LoadDataOr<std::vector<FinalTestScore>>(K::save_keyAllFinalTestScore, {}).size(), 9u)
      << "three exams in each of the first three years";
  for (const char* screen : {"Common/PanelRoleCreate", "Common/PanelSelectCourse", "Common/PanelClass", "Common/PanelSelfStudy",
                             "Common/PanelFinalTest", "Common/PanelLunWenKaiTi", "Common/PanelFinalCal"})
    EXPECT_TRUE(life.Saw(screen)) << screen;
  // The first option of each summer's story takes its activity, and each is settled.
  for (const char* settlement : {"Common/PanelDaGongCal", "Common/PanelSummerCal", "Common/PanelShiXiCal"})
    EXPECT_TRUE(life.Saw(settlement)) << settlement;
  EXPECT_EQ(life.player.counts().turnsEnded >= 80, true) << life.player.counts().turnsEnded;

  const auto endings = ToolsUtil::LoadCommonOr<std::vector<int>>(K::save_keyCommonAllLockEnd, {});
  ASSERT_EQ(endings.size(), 2u) << "a career ending and a life ending";
  PanelTuJian* gallery = life.panels().Get<PanelTuJian>();
  life.h.Step();
  for (int ending : endings) {
    auto card = std::ranges::find(gallery->tuJianItemList, ending, &TuJianItem::eventId);
    ASSERT_NE(card, gallery->tuJianItemList.end()) << ending;
    EXPECT_TRUE((*card)->isUnLock) << ending;
  }
  EXPECT_EQ(life.ui.Text("UIRoot/Common/PanelTuJian/Progress/TxtUnLock").substr(0, 2), "2/");
}

// The same seed gives the same life: two runs end with the same role file, byte for byte.
TEST(WholeLifeTest, TwoRunsWithOneSeedSaveTheSameRole) {
  std::string first;
  {
    Life life;
    ASSERT_TRUE(life.PlayToTheGallery()) << life.player.why();
    first = life.RoleFileBytes();
  }
  Life life;
  ASSERT_TRUE(life.PlayToTheGallery()) << life.player.why();
  const std::string second = life.RoleFileBytes();
  EXPECT_GT(first.size(), 1000u);
  EXPECT_TRUE(first == second) << "the runs differ from byte "
                               << std::ranges::mismatch(first, second).in1 - first.begin();
}

}  // namespace
}  // namespace Veltric::testing
