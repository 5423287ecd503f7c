/*
 * Holds alerts and toasts in two separate queues and opens the front entry of each when no panel
 * of that kind is open. A request passes through its queue even when it can open at once, and a
 * closing panel reports back to start the next.
 */
#include "core/ui/PopupQueue.h"

#include "core/ui/PanelAlert.h"
#include "core/ui/PanelToast.h"
#include "engine/base/Log.h"
#include "engine/ui/PanelManager.h"

namespace Veltric {

PopupQueue::PopupQueue(engine::App& app) : app_(app) {}

void PopupQueue::ShowAlert(PanelAlertData data) {
  alerts_.push_back(std::move(data));
  NextAlert();
}

void PopupQueue::ShowToast(PanelToastData data) {
  toasts_.push_back(std::move(data));
  NextToast();
}

void PopupQueue::AlertClosed() {
  // Posted rather than called, so the check runs after the closing panel has finished its own
  // work.
  app_.Post([this] { NextAlert(); });
}

void PopupQueue::ToastClosed() {
  app_.Post([this] { NextToast(); });
}

void PopupQueue::NextAlert() {
  auto& panels = app_.Service<engine::PanelManager>();
  while (!alerts_.empty() && !panels.IsOpen<PanelAlert>()) {
    PanelAlertData data = std::move(alerts_.front());
    alerts_.pop_front();
    if (auto opened = panels.Open<PanelAlert>(std::move(data), engine::PanelManager::kPop); !opened)
      engine::Log::Error("dialog could not open: ", opened.error());
  }
}

void PopupQueue::NextToast() {
  auto& panels = app_.Service<engine::PanelManager>();
  // With toasts A and B queued, A opens and IsOpen ends the loop; if A fails, it is logged and
  // dropped, and B is tried in the same pass.
  while (!toasts_.empty() && !panels.IsOpen<PanelToast>()) {
    PanelToastData data = std::move(toasts_.front());
    toasts_.pop_front();
    if (auto opened = panels.Open<PanelToast>(std::move(data), engine::PanelManager::kPop); !opened)
      engine::Log::Error("toast could not open: ", opened.error());
  }
}

}  // namespace Veltric
