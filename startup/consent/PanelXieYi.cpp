/*
 * Wires the consent screen's buttons. The link buttons join a fixed page path to the configured
 * base address and open the result in the system browser. Agreeing saves the flag, closes the
 * panel and sends EventCheckRealName on the bus, while closing quits the app.
 */
#include "startup/consent/PanelXieYi.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStartup.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/app/SystemBrowser.h"
#include "startup/settings/GameSettings.h"

namespace Veltric {

void PanelXieYi::OnInit() {
  GoAndroid = BindObject("GoAndroid");
  BtnAndroidShare = Bind<engine::Button>("BtnAndroidShare");
  BtnAndroidUser = Bind<engine::Button>("BtnAndroidUser");
  BtnAndroidYinSi = Bind<engine::Button>("BtnAndroidYinSi");
  BtnAndroidYinSi2 = Bind<engine::Button>("BtnAndroidYinSi2");
  BtnSure = Bind<engine::Button>("BtnSure");
  BtnClose = Bind<engine::Button>("BtnClose");

  BtnAndroidShare->onClick.AddListener([this] { OpenPage(kSdkListPage); });
  BtnAndroidUser->onClick.AddListener([this] { OpenPage(kProtocolPage); });
  BtnAndroidYinSi->onClick.AddListener([this] { OpenPage(kPrivacyPage); });
  BtnAndroidYinSi2->onClick.AddListener([this] { OpenPage(kPrivacyPage); });
  BtnSure->onClick.AddListener([this] { OnClickSure(); });
  BtnClose->onClick.AddListener([this] { OnClickClose(); });
  GoAndroid->SetActive(true);
}

void PanelXieYi::OpenPage(const char* page) {
  ToolsUtil::PlayClickSound();
  // The browser opens http and https only and never through a shell.
  engine::SystemBrowser::Get().Open(GameSettings::Get().consentBaseUrl() + page);
}

void PanelXieYi::OnClickSure() {
  // A click that arrives after the panel has closed is dropped, so it cannot save the flag and
  // send the event a second time.
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  // Stored before the event goes out, so the agreement is already saved when listeners run.
  ToolsUtil::SaveCommon(FileSaveConstKey::save_keyAgreeXieYi, true);
  Close();
  engine::App::Current().bus().Send(EventCheckRealName{});
}

void PanelXieYi::OnClickClose() {
  ToolsUtil::PlayClickSound();
  engine::App::Current().Quit();
}

}  // namespace Veltric
