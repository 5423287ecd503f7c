#pragma once

#include <set>
#include <vector>

#include "core/state/EventsStory.h"
#include "core/tables/EventRecords.h"
#include "engine/scene/Component.h"

namespace Veltric {

// The story-event service: selects a phase's story events, makes them the play queue of
// GameManager that PanelTalk plays one by one, advances the turn phase when a queue is
// exhausted, runs the status check, finishes a role after its endings, opens activity screens by
// system type and resolves the take-away outcome. A component of the boot object, alive for
// the whole run; the queue, phase and calendar live in GameManager and the save store.
class MonoGloalEventHandle : public engine::Component {
 public:
  // The live service, or null before boot and after it was destroyed.
  static MonoGloalEventHandle* Instance();

  void OnEventBySystem(const EventBySystem& e);
  void OnCheckEventData(int type, int turn, int pointID, bool isClassEvent);
  void CheckStatueEvent(int type);
  void OnCheckEventTalk(std::vector<EventCommonData> canPlayList, std::vector<EventConfigData> listConfig,
                        std::vector<EventCommonData> allevent, int type, int pointId);
  void OnCheckEndEventTalk(std::vector<EventEndAllData> canPlayList, std::vector<EventConfigData> listConfig,
                           std::vector<EventEndAllData> allevent);
  void OnEventHaveDone(const EventCheckHaveDone& e);
  void OnEventCheckSystem(const EventCheckSystem& e);
  void OnEventCheckShare(const EventCheckShare& e);

  // The survivors' draw by weight (none: -1); draws only when the rules need a draw.
  static int DrawByWeight(const std::vector<EventCommonData>& survivors);
  // The same draw over plain weights (the ending choice uses it too).
  static int DrawByWeight(const std::vector<int>& weights);
  // After the last ending: counts the playthrough, marks the role ended, back to the title.
  void FinishEnding();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Phases whose request is still being handled further up the call stack: a phase that asks
  // for itself again there would never end.
  std::vector<int> requesting_;
  // Events played in the current phase of turn 0 of a slot, where played queues repeat the
  // phase: one selected again would repeat it forever.
  struct TurnZeroRun {
    int slot = 0;
    int phase = -1;
    std::set<int> played;
  } turnZero_;

  void AdvancePhase(bool played);
  void RememberTurnZero(int phase);
  bool ReplaysTurnZero(int turn, int type, const std::vector<EventCommonData>& queue);
};

}  // namespace Veltric
