/*
 * Checks what the player sees and keeps when the disk refuses a save. A button handler saves two
 * keys through a writer that fails halfway; the test then looks at the dialog, the state in memory
 * and the files on disk. Afterwards it puts the real writer back and taps the same button again to
 * show that saving recovers.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/ui/PanelAlert.h"
#include "core/ui/PopupQueue.h"
#include "engine/save/AlternatingFile.h"
#include "engine/save/DurableFile.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRoot.h"
#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {
namespace {

constexpr const char* kAlert = "UIRoot/Pop/PanelAlert/Frame";

// A full disk: half of each write lands, then the write is refused.
engine::Status FullDisk(const std::filesystem::path& path, std::string_view bytes) {
  // The half write's own error is dropped, since the function reports failure in either case.
  std::string error;
  engine::DurableFile::Overwrite(path, bytes.substr(0, bytes.size() / 2), error);
  return engine::Status::Fail(engine::ErrorCode::Io, "no space left on device");
}

class SaveFailureDialogTest : public RulesTest {
 protected:
  // The harness is a base class member, so it is already built when the driver takes it.
  engine::testing::UiDriver ui{h};
  engine::PanelManager& panels() { return h.app().Service<engine::PanelManager>(); }

  // A button whose step earns coins and saves two keys, as a game screen's handler does.
  void AddEarnButton(SaveOutcome& outcome) {
    auto* o = h.app().scene().Create("Earn", h.app().Service<engine::UiRoot>().common());
    o->transform().sizeDelta = {200, 100};
    o->AddComponent<engine::Image>();
    // The handler holds a reference to the caller's outcome, so that variable must outlive every
    // tap on the button.
    o->AddComponent<engine::Button>()->onClick.AddListener([&outcome] {
      RoleInfo role = ToolsUtil::LoadRole();
      role.Coins += 50;
      outcome = ToolsUtil::SaveRole(role);
      ToolsUtil::SaveData(K::save_keyWeather, 3);
    });
  }
};

TEST_F(SaveFailureDialogTest, AFailedSaveShowsOneDialogAndTheGameGoesOnWithWhatWasSaved) {
  // The good values go in before the writer is swapped, so there is an earlier state to fall back
  // to.
  EditRole([](RoleInfo& role) { role.Coins = 100; });
  ToolsUtil::SaveData(K::save_keyWeather, 1);
  // Starting from Ok means a failed outcome later also proves that the handler ran.
  SaveOutcome outcome = engine::Status::Ok();
  AddEarnButton(outcome);
  ToolsUtil::Store().SetWriter(FullDisk);

  ASSERT_TRUE(ui.Tap("UIRoot/Common/Earn"));
  EXPECT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.status().code(), engine::ErrorCode::Io);
  ASSERT_TRUE(panels().IsOpen<PanelAlert>());
  EXPECT_EQ(ui.Text(std::string(kAlert) + "/TxtTip"), ToolsUtil::kSaveFailedText);
  EXPECT_EQ(PopupQueue::Get().pendingAlerts(), 0u) << "two failed saves in one step, one dialog";

  h.RunFor(1.0);
  EXPECT_FALSE(h.app().quitRequested());
  EXPECT_EQ(Role().Coins, 100) << "the game goes on with the state it had";
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyWeather), 1);
  {
    // A new store reads the files without the first store's memory, so it shows that the
    // half-written data did not replace the last good copy.
    engine::SaveStore fromDisk(h.dataDir());
    EXPECT_EQ(fromDisk.Load<RoleInfo>("save_keyRoleInfo1", "university1").value().Coins, 100);
    EXPECT_EQ(fromDisk.Load<int>("save_keyWeather1", "university1").value(), 1);
    EXPECT_TRUE(fromDisk.CorruptReports().empty());
  }

  ASSERT_TRUE(ui.Tap(std::string(kAlert) + "/BtnSure"));
  h.Step();
  EXPECT_FALSE(panels().IsOpen<PanelAlert>());
  ToolsUtil::Store().SetWriter(engine::AlternatingFile::DiskWriter);
  ASSERT_TRUE(ui.Tap("UIRoot/Common/Earn"));
  EXPECT_TRUE(outcome.ok());
  // 100 + 50 = 150; had the refused save been kept in memory, this would be 200.
  EXPECT_EQ(Role().Coins, 150);
  EXPECT_FALSE(panels().IsOpen<PanelAlert>());
}

}  // namespace
}  // namespace Veltric::testing
