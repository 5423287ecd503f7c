/*
 * Binds the dialog's widgets by name and connects them to the services behind them. Slider moves
 * go straight to SoundManager, while a gift code is trimmed, checked and passed to HttpManager.
 * The request's outcome is not handled here: the dialog neither waits for it nor changes its own
 * state.
 */
#include "startup/settings/PanelSetting.h"

#include "core/rules/ToolsUtil.h"
#include "core/ui/SoundManager.h"
#include "engine/app/Version.h"
#include "engine/audio/AudioPlayer.h"
#include "startup/net/HttpManager.h"
#include "startup/rolecreate/RoleNameCheck.h"

namespace Veltric {

void PanelSetting::OnInit() {
  BtnClose = Bind<engine::Button>("BtnClose");
  SliderMusic = Bind<engine::Slider>("SliderMusic");
  SliderEffct = Bind<engine::Slider>("SliderEffct");
  InputFieldCode = Bind<engine::InputField>("InputFieldCode");
  BtnAward = Bind<engine::Button>("BtnAward");
  TxtVersion = Bind<engine::Text>("TxtVersion");

  BtnClose->onClick.AddListener([this] {
    // A click arriving after the dialog has closed is dropped, so it neither plays the sound nor
    // closes twice.
    if (!isOpen()) return;
    ToolsUtil::PlayClickSound();
    Close();
  });
  // The sliders start at the player's volumes before their handlers exist, so opening the
  // dialog stores nothing.
  const auto& audio = engine::App::Current().Service<engine::AudioPlayer>();
  SliderMusic->SetValueWithoutNotify(audio.Volume(engine::AudioChannel::Music));
  SliderEffct->SetValueWithoutNotify(audio.Volume(engine::AudioChannel::Sound));
  SliderMusic->onValueChanged.AddListener([](float v) { SoundManager::Instance().SetMusicValue(v); });
  SliderEffct->onValueChanged.AddListener([](float v) { SoundManager::Instance().SetSoundValue(v); });
  BtnAward->onClick.AddListener([this] { OnClickAward(); });
  TxtVersion->SetText(std::string("Version ") + engine::VersionText());
}

void PanelSetting::OnClickAward() {
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  const std::string code = RoleNameCheck::Trim(InputFieldCode->text());
  // The test runs on the trimmed text, so input that Trim reduces to nothing gets the alert and no
  // request is sent.
  if (code.empty()) return ToolsUtil::Alert(kEmptyCode);
  HttpManager::Instance().DoHttpRequestGetGiftCode(code);
}

}  // namespace Veltric
