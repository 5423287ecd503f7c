/*
 * Turns requests for a screen into either an open screen or the step that would have followed it,
 * so a caller gets no result back and need not check one. Activities and named screens are looked
 * up in ScreenDirectory, while the lesson, meal and date panels are called directly. Where the
 * story must move on without a screen, the fallback sends the messages and bus events itself, and
 * for the date talk it runs the caller's action.
 */
#include "turnloop/story/PendingScreens.h"

#include "academics/lessons/PanelClassEnd.h"
#include "campus/food/PanelFoodEnd.h"

#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/UIEventID.h"
#include "core/ui/PanelConf.h"
#include "core/ui/ScreenDirectory.h"
#include "engine/base/Log.h"
#include "engine/ui/PanelManager.h"
#include "turnloop/date/PanelTalkChat.h"

namespace Veltric {

namespace {

engine::PanelManager& Panels() { return engine::App::Current().Service<engine::PanelManager>(); }

}  // namespace

void PendingScreens::NotBuilt(const std::string& layoutPath, const std::string& what) {
  engine::Log::Error("screen ", layoutPath, " is not built yet; ", what);
}

void PendingScreens::ContinueQueue() {
  Panels().SendUIMessage(UIEventID::ShowBottomBtn);
  engine::App::Current().bus().Send(EventCheckHaveDone{false});
}

// A missing screen logs one line, a screen that fails to open logs two: the reason first, then the
// skip. Both cases then share the same fallback.
void PendingScreens::Activity(int systemType, const std::string& layoutPath) {
  const ScreenDirectory& screens = ScreenDirectory::Get();
  if (screens.HasSystemScreen(systemType)) {
    const engine::Status opened = screens.OpenSystemScreen(systemType);
    if (opened.ok()) return;
    engine::Log::Error("story: system type ", systemType, ": ", opened.message());
  }
  NotBuilt(layoutPath, "system type " + std::to_string(systemType) + " skipped, the story goes on");
  // CloseTalk must go out before the queue continues, because a type 11 dialogue is still there,
  // only hidden.
  if (systemType == 11) Panels().SendUIMessage(UIEventID::CloseTalk);
  ContinueQueue();
}

// The parked result is cleared before the message and the event go out, so whatever they trigger
// no longer finds the old lesson.
void PendingScreens::ClassEnd() {
  if (PanelClassEnd::OpenParked()) return;
  NotBuilt(PanelConf::PanelClassEnd, "the lesson result is skipped, the lessons go on");
  GameManager::Instance().classEndData.reset();
  Panels().SendUIMessage(UIEventID::CurrentCourseClassAdd);
  engine::App::Current().bus().Send(EventCheckClassStatue{});
}

void PendingScreens::FoodEnd(int dishId) { PanelFoodEnd::OpenForDish(dishId); }

void PendingScreens::GameEnd(int eventId) {
  NotBuilt(PanelConf::PanelGameEnd, "ending " + std::to_string(eventId) + " is skipped, the story goes on");
  ContinueQueue();
}

void PendingScreens::Screen(const std::string& layoutPath) {
  const ScreenDirectory& screens = ScreenDirectory::Get();
  if (!screens.HasScreen(layoutPath)) return NotBuilt(layoutPath, "nothing opens");
  const engine::Status opened = screens.OpenScreen(layoutPath);
  if (!opened.ok()) engine::Log::Error("screen ", layoutPath, ": ", opened.message());
}

// The action runs at once when no date is agreed or the panel fails to open; otherwise the panel
// receives it. An empty action is allowed and skipped.
void PendingScreens::DateTalk(const std::function<void()>& action) {
  // Going out marks the date started before it asks; the end of the turn asks only when it was not.
  const bool enterMap = ToolsUtil::LoadDataOr<bool>(FileSaveConstKey::save_keyYueHuiEnterMap, false);
  if (!PanelTalkChat::AgreedDate()) {
    if (action) action();
    return;
  }
  auto opened = Panels().Open<PanelTalkChat>(PanelTalkChatData{action, enterMap}, engine::PanelManager::kCommon);
  if (opened) return;
  engine::Log::Error("date: the date talk cannot open: ", opened.status().message());
  if (action) action();
}

}  // namespace Veltric
