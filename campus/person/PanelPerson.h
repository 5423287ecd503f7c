#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campus/person/PanelPersonType.h"
#include "core/state/EventsCampus.h"
#include "core/state/EventsStory.h"
#include "core/state/RoleInfo.h"
#include "core/ui/PanelConf.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace Veltric {

class BagContainer;
class BagItemHolder;
struct LunWenData;

// The character sheet of the role in play: profile with talents and attributes, the bag with
// its equipment (selling and using items), the courses with the thesis box, and the restart
// of the life by video. It writes only through the bag service, a sale's coins and the restart.
class PanelPerson : public engine::Panel {
 public:
  static constexpr std::string_view kLayout = PanelConf::PanelPerson;

  static constexpr const char* kNoCourses = "还没开始选课呢";
  static constexpr const char* kCannotSell = "该物品不可出售";
  static constexpr const char* kCannotUse = "该物品不可使用";
  static constexpr const char* kRestartOffer = "<color=#333333>观看一段视频</color><color=#ff3f3f>重新开始人生</color>";
  static constexpr const char* kRestartReason = "重新开始人生";

  void SetStyle(PanelPersonType type);
  int selectType = 0;

  // The share of an attribute bar: sqrt(value / 10) × 0.1, capped to the bar at 1000.
  static float AttributeFill(int value);
  // The thesis title as the sheet writes it; "" for an unknown layout.
  static std::string ThesisName(const LunWenData& t);
  // Closes every screen, then (once their destroy hooks have run) deletes the slot in play and
  // opens role creation in that slot.
  static void RestartLife();

 protected:
  void OnInit() override;
  void OnClose() override;

 private:
  RoleInfo role;
  std::vector<engine::GameObject*> tianFu;
  std::optional<EventShowBagTip> currentSelEvent;
  engine::Ref<BagItemHolder> selectedHolder;  // the slot of currentSelEvent, read null once gone
  BagContainer* bagView = nullptr;
  BagContainer* equipView = nullptr;

  void BindButtons();
  void InitProfile();
  void InitTalentsAndAttributes();
  void ShowTalent(size_t slot);
  void InitCourses();
  void InitThesis();
  void RefreshBags();

  void OnClickSell();
  void OnClickUse();
  void OnClickRestart();

  void OnEventShowBagTip(const EventShowBagTip& e);
  void OnFreshBagList(const FreshBagList&);
  void OnEventSetFirstBag(const EventSetFirstBag&);
  void OnEventRoleInfoChange(const EventRoleInfoChange&);
  void OnEventButtonDown(const EventButtonDown& e);
  void OnEventButtonUp(const EventButtonUp& e);

  engine::Text* Txt(const std::string& name) { return Bind<engine::Text>(name); }
  void Show(const std::string& name, bool shown) { BindObject(name)->SetActive(shown); }
};

}  // namespace Veltric
