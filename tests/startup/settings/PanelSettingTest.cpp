/*
 * Drives the settings dialog through its widgets: one test submits gift codes and watches the
 * alert and the recorded requests, the other moves the volume sliders and reads the stored
 * preferences. Both start with Open, which has to come before any widget lookup because the paths
 * under kFrame lead into the opened dialog.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/PanelAlert.h"
#include "engine/app/Version.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Slider.h"
#include "startup/settings/PanelSetting.h"
#include "tests/startup/StartupPanelFixture.h"

namespace Veltric {
namespace {

const std::string kFrame = "UIRoot/Common/PanelSetting/Frame";

struct PanelSettingTest : testing::StartupPanelFixture {
  void Open() { ASSERT_TRUE(panels().Open<PanelSetting>(PanelSettingData{}, engine::PanelManager::kCommon)); }
  engine::Slider* Slider(const char* name) { return h.Find(kFrame + "/" + name)->GetComponent<engine::Slider>(); }
};

TEST_F(PanelSettingTest, ABlankCodeIsRefusedAndAGoodOneIsSentWithTheDialogKept) {
  Open();
  // Three spaces rather than an empty text: input of nothing but blanks has to be refused too.
  ASSERT_TRUE(ui.TypeText(kFrame + "/InputFieldCode", "   "));
  ASSERT_TRUE(ui.Tap(kFrame + "/BtnAward"));
  ASSERT_TRUE(panels().IsOpen<PanelAlert>());
  EXPECT_EQ(panels().Get<PanelAlert>()->data().str, "兑换码不能为空");
  EXPECT_TRUE(requests.empty());
  panels().Close<PanelAlert>();
  h.Find(kFrame + "/InputFieldCode")->GetComponent<engine::InputField>()->SetText(" WELCOME ");
  ASSERT_TRUE(ui.Tap(kFrame + "/BtnAward"));
  // The list was still empty after the refused code, so this single entry can only come from the
  // second tap.
  EXPECT_EQ(requests, std::vector<std::string>{HttpManager::Instance().serverUrl + "/v1/user/giftcode"});
  EXPECT_TRUE(panels().IsOpen<PanelSetting>());
  // The field keeps its text untouched, outer spaces included, after the code is sent.
  EXPECT_EQ(ui.Text(kFrame + "/InputFieldCode"), " WELCOME ");
}

TEST_F(PanelSettingTest, VolumesAreStoredWhileTheSlidersMoveAndShownAgain) {
  auto& prefs = h.app().Service<engine::Preferences>();
  Open();
  EXPECT_EQ(ui.Text(kFrame + "/TxtVersion"), std::string("Version ") + engine::VersionText());
  EXPECT_EQ(Slider("SliderMusic")->value(), 1.0f);
  EXPECT_FALSE(prefs.HasKey("MusicValue"));  // opening stores nothing
  Slider("SliderMusic")->SetValue(0.0f);
  Slider("SliderEffct")->SetValue(0.25f);
  // The fallback of 1 differs from both expected values, so a key that was never stored would fail
  // here.
  EXPECT_EQ(prefs.GetFloat("MusicValue", 1), 0.0f);
  EXPECT_EQ(prefs.GetFloat("SoundValue", 1), 0.25f);
  ASSERT_TRUE(ui.Tap(kFrame + "/BtnClose"));
  h.Step();
  Open();
  EXPECT_EQ(Slider("SliderMusic")->value(), 0.0f);
  EXPECT_EQ(Slider("SliderEffct")->value(), 0.25f);
}

}  // namespace
}  // namespace Veltric
