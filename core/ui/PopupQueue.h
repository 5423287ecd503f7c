#pragma once

#include <deque>

#include "core/ui/PanelAlertData.h"
#include "core/ui/PanelToastData.h"
#include "engine/app/App.h"

namespace Veltric {

// Shows the dialog and the toast one at a time. A request made while one of its kind shows (or
// while earlier ones wait) waits in order and opens once the one before has closed and its action
// or callback has run, so no flow loses the step it continues with.
class PopupQueue : public engine::AppService {
 public:
  explicit PopupQueue(engine::App& app);
  static PopupQueue& Get() { return engine::App::Current().Service<PopupQueue>(); }

  void ShowAlert(PanelAlertData data);
  void ShowToast(PanelToastData data);

  // Called by the panels as they close: the next one opens after the closing work has run.
  void AlertClosed();
  void ToastClosed();

  size_t pendingAlerts() const { return alerts_.size(); }
  size_t pendingToasts() const { return toasts_.size(); }

 private:
  engine::App& app_;
  std::deque<PanelAlertData> alerts_;
  std::deque<PanelToastData> toasts_;

  void NextAlert();
  void NextToast();
};

}  // namespace Veltric
