/*
 * Lets the player end the running self-study by choice. Confirm and a watched video both end it
 * through EventFinalTestOver, with overTest or bSkip telling the game whether to keep its points
 * or draw new ones. The dialog holds no pointer to the game, and a run that is already over
 * ignores the event.
 */
#include "academics/selfstudy/PanelEndSelfStudy.h"

#include "campus/daily/DayTaskManager.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsAcademics.h"
#include "core/state/UIEventID.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"
#include "startup/ads/PanelSmallVideo.h"

namespace Veltric {

void PanelEndSelfStudy::OnInit() {
  Bind<engine::Button>("BtnCancel")->onClick.AddListener([this] { OnClickCancel(); });
  Bind<engine::Button>("BtnConfirm")->onClick.AddListener([this] { OnClickConfirm(); });
  Bind<engine::Button>("BtnSkip")->onClick.AddListener([this] { OnClickSkip(); });
}

void PanelEndSelfStudy::OnClickCancel() {
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  Close();
}

void PanelEndSelfStudy::OnClickConfirm() {
  if (!isOpen()) return;
  // The game closes this dialog as it ends the run; Close() below covers a run that was over
  // already.
  engine::App::Current().bus().Send(EventFinalTestOver{.overTest = true});
  Close();
  ToolsUtil::PlayClickSound();
}

void PanelEndSelfStudy::OnClickSkip() {
  if (!isOpen()) return;
  ToolsUtil::PlayClickSound();
  // The reward may come after the dialog closed (the game timed out meanwhile): then it is void.
  engine::Ref<PanelEndSelfStudy> self(this);
  PanelSmallVideoData offer{kSkipOffer, [self] {
                              if (self && self->isOpen()) self->OnSkipReward();
                            },
                            kSkipReason};
  if (auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelSmallVideo>(offer, engine::PanelManager::kCommon);
      !opened)
    engine::Log::Error("self-study skip offer: ", opened.error());
}

void PanelEndSelfStudy::OnSkipReward() {
  auto& app = engine::App::Current();
  // Takes away the pause overlay; the event that follows restores the time scale and ends the run.
  app.Service<engine::PanelManager>().SendUIMessage(UIEventID::CloseGamePause);
  app.bus().Send(EventFinalTestOver{.bSkip = true});
  DayTaskManager::Instance().CheckTaskPro(DayTaskType::PlayVideo, 1);
  Close();
}

}  // namespace Veltric
