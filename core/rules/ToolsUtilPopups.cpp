/*
 * Packs message texts and callbacks into panel data and hands them to the shared PopupQueue; Alert
 * goes through ShowConfirm with an empty cancel action.
 */
#include "core/ui/PopupQueue.h"
#include "core/rules/ToolsUtil.h"

namespace Veltric {

void ToolsUtil::ShowConfirm(const std::string& str, bool isShowSure, Action actionOk, Action actionCancel) {
  PopupQueue::Get().ShowAlert(PanelAlertData{str, isShowSure, std::move(actionOk), std::move(actionCancel)});
}

void ToolsUtil::Alert(const std::string& msg, Action actionOk) { ShowConfirm(msg, false, std::move(actionOk), {}); }

void ToolsUtil::ShowLowTip(const std::string& msg, int type, Action callBacks) {
  PopupQueue::Get().ShowToast(PanelToastData{msg, type, std::move(callBacks)});
}

}  // namespace Veltric
