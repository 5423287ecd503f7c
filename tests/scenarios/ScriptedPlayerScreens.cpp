// What the scripted player does on each screen it meets.
#include "tests/scenarios/ScriptedPlayer.h"

#include <map>

#include "academics/finalexam/PanelFinalTest.h"
#include "academics/minigame/LittleGameButtle.h"
#include "academics/selfstudy/PanelSelfStudy.h"
#include "core/rules/ToolsUtil.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Text.h"

namespace Veltric::testing {

namespace {
constexpr int kMaxActionsPerTurn = 8;
constexpr int kSearchWaits = 15;  // steps of the player's thinking time
constexpr const char* kStudyRoom = "自习室";
constexpr float kMenuSlide = 600;  // canvas pixels, over four places
}  // namespace

void ScriptedPlayer::AddRules() {
  // A screen whose one job is to be tapped away, by the first of these widgets it shows.
  auto taps = [this](std::string screen, std::vector<std::string> names) {
    return Rule{screen, [this, screen, names] { return TapFirst(screen, names); }};
  };
  rules_ = {
      taps("Pop/PanelAlert", {"BtnSure", "BtnConfirm"}),
      {"Pop/PanelToast", [this] {
         const std::string said = ui_.Text("UIRoot/Pop/PanelToast/bg/TxtTip");
         if (!Tap("Pop/PanelToast", "mask")) return false;
         recent_.back() += " (" + said + ")";
         return true;
       }},
      taps("Common/PanelXieYi", {"BtnSure"}),
      taps("Common/PanelManHua", {"bg"}),
      taps("Common/PanelPaiFace", {"BtnClose"}),
      taps("Common/PanelLogin", {"BtnTuJian"}),  // back on the title after a life: the gallery
      {"Common/PanelRoleCreate", [this] { return PlayRoleCreate(); }},
      {"Common/PanelTalk", [this] { return PlayTalk(); }},
      taps("Common/PanelProcessing", {"GoWhite"}),
      {"Common/PanelLobby", [this] { return PlayHub(); }},
      {"Common/PanelSelectCourse", [this] { return PlayCourses(); }},
      {"Common/PanelClass", [this] {  // the first way to spend a lesson: listening
         if (!Tap("Common/PanelClass", "BtnPlayerClass1")) return false;
         ++counts_.lessons;
         return true;
       }},
      taps("Common/PanelClassEnd", {"BtnDone"}),
      taps("Common/PanelMidRank", {"BtnSure"}),
      {"Common/PanelFinalTest", [this] { return PlayExam(); }},
      taps("Common/PanelJiaoJuan", {"BtnCancel"}),
      taps("Common/PanelFinalOver", {"BtnDone"}),
      {"Common/PanelSelfStudy", [this] { return PlaySelfStudy(); }},
      taps("Common/PanelEndSelfStudy", {"BtnCancel"}),
      taps("Common/PanelSelftOver", {"BtnDone"}),
      taps("Common/PanelDaGongCal", {"BtnSure"}),
      taps("Common/PanelSummerCal", {"BtnSure"}),
      taps("Common/PanelShiXiCal", {"BtnSure"}),
      taps("Common/PanelLiHui", {"BtnSure"}),
      taps("Common/PanelDaGongEnd", {"BtnClose"}),
      taps("Common/PanelSummer", {"BtnClose"}),
      taps("Common/PanelShiXi", {"BtnClose"}),
      taps("Common/PanelTalkChat", {"BtnContinue", "Bg"}),
      taps("Common/PanelChat", {"BtnClose"}),
      taps("Common/PanelFoodEnd", {"BtnDone"}),
      taps("Common/PanelSmallVideo", {"BtnCloseVideo"}),
      taps("Pop/PanelGetAward", {"mask"}),
      taps("Common/PanelGetAward", {"mask"}),
      taps("Common/PanelFinalCal", {"BtnEnd"}),
      {"Common/PanelLunWenKaiTi", [this] { return PlayProposal(); }},
      {"Common/PanelLibiary", [this] { return PlayLibrary(); }},
      {"Common/PanelZiXiRoom", [this] { return PlayStudyRoom(); }},
      taps("Common/PanelLunBiglAlert", {"BtnSure"}),
      taps("Common/PanelLunSmallAlert", {"BtnSure"}),
  };
}

bool ScriptedPlayer::PlayRoleCreate() {
  const std::string screen = "Common/PanelRoleCreate";
  if (engine::GameObject* first = Named(screen, "InputFirstName"); first && ui_.Text(first->Path()).empty()) {
    ui_.TypeText(first->Path(), "林");
    ui_.TypeText(Named(screen, "InputLastName")->Path(), "知远");
    return true;
  }
  if (Tap(screen, "BtnNext")) return true;
  engine::GameObject* slider = Named(screen, "SliderGame");
  return slider && ui_.Drag(slider->Path(), 1200, 0);
}

// The first compulsory course and the first two electives the rules let in, then confirm: one
// row tried a step (a refusal's toast is read and tapped away by its own rule).
bool ScriptedPlayer::PlayCourses() {
  const std::string screen = "Common/PanelSelectCourse";
  if (Tap(screen, "BtnClose")) return true;
  auto tryRow = [&](const char* row, int rows, int& next) {
    for (; next < rows; ++next) {
      engine::GameObject* candidate = Named(screen, row + std::to_string(next));
      if (!candidate || FindUsable(candidate, "GoDone")) continue;
      ++next;
      return TapObject(candidate) && TapObject(FindUsable(candidate, "BtnSure"));
    }
    return false;
  };
  if (!Active(screen, "BiXiuSure")) {
    if (tryRow("BiXiu", 5, compulsoryTried_)) return true;
  } else if (!Active(screen, "XuanXiuSure1") || !Active(screen, "XuanXiuSure2")) {
    if (tryRow("XuanXiu", 10, electiveTried_)) return true;
  }
  compulsoryTried_ = electiveTried_ = 0;
  return Tap(screen, "BtnSureC");
}

// The thesis proposal: each slot of the layout shown gets the first card of its colour.
bool ScriptedPlayer::PlayProposal() {
  const std::string screen = "Common/PanelLunWenKaiTi";
  const std::pair<const char*, const char*> slots[] = {{"BtnAdd1", "GoLunTitle1"}, {"BtnAdd2", "GoLunLiZi1"},
                                                       {"BtnAdd3", "GoLunDesc1"}, {"BtnAddT1", "GoLunTitle2"},
                                                       {"BtnAddT2", "GoLunLiZi2"}, {"BtnAddT3", "GoLunDesc2"}};
  for (const auto& [add, shown] : slots) {
    if (!Active(screen, add) || Active(screen, shown)) continue;
    // One card a step; a card of another colour is refused with a toast and the next is tried.
    for (; proposalCard_ < 9; ++proposalCard_) {
      if (!Tap(screen, "TiCaiItem" + std::to_string(proposalCard_))) continue;
      ++proposalCard_;
      return Tap(screen, add);
    }
    proposalCard_ = 0;
    return false;
  }
  proposalCard_ = 0;
  return Tap(screen, "BtnKaiTDone");
}

// The library: one search, its materials fetched, then back.
bool ScriptedPlayer::PlayLibrary() {
  const std::string screen = "Common/PanelLibiary";
  if (actionsOnTop_ == 0) return Tap(screen, "BtnChaYue");
  if (actionsOnTop_ == 1) {
    // The search takes a moment to list its finds; without action points there are none.
    if (Tap(screen, "BtnGetZiLiao")) return true;
    if (++waits_ < kSearchWaits) return false;
  }
  waits_ = 0;
  return Tap(screen, "BtnClose");
}

// The study room: the writing page, each paragraph slot tried once a visit (one that takes a
// material asks first, and its question is answered by its own rule), then back.
bool ScriptedPlayer::PlayStudyRoom() {
  const std::string screen = "Common/PanelZiXiRoom";
  if (!inStudyRoom_) {
    triedSlots_.clear();
    inStudyRoom_ = Tap(screen, "BtnRight");
    return inStudyRoom_;
  }
  for (const char* kind : {"LJ", "LD", "LZ"})
    for (int n = 1; n <= 4; ++n) {
      const std::string slot = std::string("Btn") + kind + "Add" + std::to_string(n);
      if (triedSlots_.insert(slot).second && Tap(screen, slot)) return true;
    }
  inStudyRoom_ = false;
  return Tap(screen, "BtnClose");
}

// Each of the three tests: hold the fire button and sweep the launcher with the arrow keys.
bool ScriptedPlayer::PlayExam() {
  const std::string screen = "Common/PanelFinalTest";
  auto* exam = h_.app().Service<engine::PanelManager>().Get<PanelFinalTest>();
  if (Tap(screen, "BtnContinue")) return ++counts_.exams, true;
  const std::string mask = "UIRoot/" + screen + "/mask";
  if (!exam || !exam->gameStart) {
    if (firing_) ui_.Release(mask);
    firing_ = false;
    return false;
  }
  if (!firing_) firing_ = ui_.Press(mask);
  h_.app().Service<engine::EventSystem>().KeyPress(++sweeps_ % 16 < 8 ? engine::Key::Left : engine::Key::Right);
  return true;
}

// Turns each lane's wheel to the lowest piece falling in that lane.
bool ScriptedPlayer::PlaySelfStudy() {
  const std::string screen = "Common/PanelSelfStudy";
  if (Tap(screen, "BtnContinue")) return ++counts_.miniGames, true;
  auto* game = h_.app().Service<engine::PanelManager>().Get<PanelSelfStudy>();
  engine::GameObject* content = Named(screen, "TransConten");
  if (!game || !game->gameStart || !content) return false;
  std::map<int, LittleGameButtle*> lowest;
  for (size_t i = 0; i < content->childCount(); ++i) {
    engine::GameObject* piece = content->child(i);
    auto* p = piece->activeSelf() ? piece->GetComponent<LittleGameButtle>() : nullptr;
    if (!p) continue;
    auto& low = lowest[p->lineIndex];
    if (!low || piece->transform().localPosition().y < low->gameObject()->transform().localPosition().y) low = p;
  }
  for (auto [lane, p] : lowest) {
    const std::string n = std::to_string(lane + 1);
    for (int turns = 0; turns < 6 && !game->rules().Matches(lane, p->GetColcorIndex(), p->Shape); ++turns)
      Tap(screen, "BtnLeft" + n);
  }
  return true;
}

bool ScriptedPlayer::PlayTalk() {
  if (Tap("Common/PanelTalk", "Option1")) return ++counts_.choices, true;
  return Tap("Common/PanelTalk", "Bg");
}

// Free time: the study room once a turn while it is open (the thesis year), every other action
// point on the first place of the menu (the library in term time), then end the turn.
bool ScriptedPlayer::PlayHub() {
  const std::string screen = "Common/PanelLobby";
  // Term time ends a turn with sleep; the island trip with its own button.
  const char* end = Named(screen, "BtnSleep") ? "BtnSleep" : Named(screen, "BtnTaoSheng") ? "BtnTaoSheng" : nullptr;
  if (!end) return false;
  const std::shared_ptr<const RoleInfo> shared = ToolsUtil::SharedRole();
  if (!shared) return false;
  const RoleInfo& role = *shared;
  if (role.CurrentTurn != planTurn_) planTurn_ = role.CurrentTurn, planTaps_ = 0;
  engine::GameObject* menu = Named(screen, "ContentList");
  if (role.LingPai > 0 && planTaps_ < kMaxActionsPerTurn && menu) {
    auto label = [](engine::GameObject* item) {
      engine::GameObject* text = item->Find("Text");
      auto* shown = text ? text->GetComponent<engine::Text>() : nullptr;
      return shown ? shown->text() : std::string();
    };
    for (size_t i = 0; i < menu->childCount() && studyTurn_ != role.CurrentTurn; ++i) {
      engine::GameObject* item = menu->child(i);
      if (label(item) != kStudyRoom || !FindUsable(item, item->name())) continue;
      if (TapObject(item)) {
        studyTurn_ = role.CurrentTurn;
        return ++planTaps_, true;
      }
      // Past the eighth place the bar scrolls: slide it along to bring the room into view.
      engine::GameObject* view = Named(screen, "MenuView");
      return view && ui_.Drag(view->Path(), -kMenuSlide, 0);
    }
    engine::GameObject* view = Named(screen, "MenuView");
    for (size_t i = 0; i < menu->childCount(); ++i) {
      engine::GameObject* first = FindUsable(menu->child(i), menu->child(i)->name());
      if (!first) continue;
      if (TapObject(first)) return ++planTaps_, true;
      // Slid along for the study room: back to the start.
      return view && ui_.Drag(view->Path(), kMenuSlide, 0);
    }
  }
  if (!Tap(screen, end)) return false;
  ++counts_.turnsEnded;
  return true;
}

}  // namespace Veltric::testing
