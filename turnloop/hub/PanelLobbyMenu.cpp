// The place menu of the hub's bottom bar: two levels from the function table of the turn, the
// unlock filter, action-point checks and payments, and the entries with a screen of their own.
#include <algorithm>
#include <charconv>

#include "campus/daily/DayTaskManager.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/DayTaskType.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/UIEventID.h"
#include "engine/base/Log.h"
#include "engine/ui/PanelManager.h"
#include "turnloop/hub/PanelLobby.h"
#include "turnloop/story/PendingScreens.h"
#include "turnloop/story/TurnKind.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
constexpr int kMaxShown = 8;  // more entries than this show the "more below" marker

// The switch for the hub's charging and unlock rules: when it is false, Pay succeeds without
// taking points and no menu table is filtered.
bool Release() { return GameManager::Instance().IsProdect; }
bool Flag(const char* key) { return ToolsUtil::LoadDataOr<bool>(key, false); }
bool Contains(const std::vector<int>& list, int id) { return std::ranges::find(list, id) != list.end(); }
// A save without the list yields an empty one, so a filtered menu then shows no entries.
std::vector<int> Unlocked() { return ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyUnLockAdress, {}); }

// A sub-entry id cell as a whole decimal number, or nothing.
std::optional<int> EntryId(const std::string& cell) {
  // The pointer check makes the whole cell count: "55" gives 55, while "55a" stops at the letter
  // and gives nothing. A number too large for int is refused through ec.
  int id = 0;
  const char* end = cell.data() + cell.size();
  auto [ptr, ec] = std::from_chars(cell.data(), end, id);
  if (cell.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return id;
}

// One row per entry with limited uses in a turn. The save key holds the uses left, and usedUpEvent
// is the story event played once none remain.
struct TurnLimit {
  int id;
  const char* key;
  int uses;  // per turn, when the key is absent
  int usedUpEvent;
};
// OnClickOneLevelButton checks 66, 67 and 80, and OnClickTwoButtonEvent checks 95. A new row here
// has no effect until a click handler also calls UseUpTurnLimit for its id.
constexpr TurnLimit kTurnLimits[] = {
    {66, K::save_keyTurnHaveHongBao, 1, 31028},
    {67, K::save_keyTurnHaveZhaoCaiMao, 1, 31029},
    {80, K::save_keyTurnHaveYuPuSha, 3, 31030},
    {95, K::save_keyTurnKeHuDaYe, 1, 31093},
};

}  // namespace

// Picks the table in a fixed order: winter, ordinary turn, then the summer flags, where the first
// one set wins. The pointer refers to a list owned by GameManager, so it is not the caller's to
// free. Only the ordinary table outside the holidays is filtered, and only in release mode.
PanelLobby::MenuTable PanelLobby::MenuTableFor(int turn) {
  GameManager& gm = GameManager::Instance();
  if (TurnKind::IsWinterTurn(turn)) return {&gm.SumOrWinfunctionListData, false};
  if (!TurnKind::IsSummerTurn(turn)) return {&gm.functionListData, Release()};
  if (Flag(K::save_keySumerrDaGongStatue)) return {&gm.S1EventfunctionListData, false};
  // This flag splits the summer by turn: 45 uses the P table, 46 to 48 use the S table, and other
  // summer turns fall back to the ordinary table, unfiltered.
  if (Flag(K::save_keySumerrDuJiaStatue)) {
    if (turn >= 46 && turn <= 48) return {&gm.S2EventfunctionListData_S, false};
    if (turn == 45) return {&gm.S2EventfunctionListData_P, false};
    return {&gm.functionListData, false};
  }
  if (Flag(K::save_keySumerrShiXiStatue)) return {&gm.S3EventfunctionListData, false};
  return {&gm.SumOrWinfunctionListData, false};
}

// ---------------------------------------------------------------- building the levels

void PanelLobby::OnEventUpdateButtonState(const EventUpdateButtonState& e) {
  if (e.isKeep) return;
  const std::vector<int> unlocked = Unlocked();
  ClearButtonList();
  const MenuTable table = MenuTableFor(ToolsUtil::LoadRole().CurrentTurn);
  // The whole table is kept, not just the shown rows, because OnClickOneLevelButton later looks up
  // sub-entries in it, and those need not be first-page rows.
  menuRows_ = *table.rows;
  std::vector<FunctionListData> candidates;
  for (const FunctionListData& row : menuRows_)
    if (row.isFirstPage == 0 && (!table.filtered || Contains(unlocked, row.ID))) candidates.push_back(row);
  // Exactly 8 entries leave the marker hidden; 9 show it.
  GoDown->SetActive(candidates.size() > kMaxShown);
  // Buttons are reused, so the old dot may now belong to another entry. FillButtons sets the
  // pointer again only if entry 2 is in the new list; otherwise it stays null, which its users
  // check for.
  chatRedPoint = nullptr;
  FillButtons(candidates, true);
}

// Hides the pooled buttons without destroying them. The listeners must go as well, since
// FillButtons adds a new one on each reuse and a click would otherwise also run the button's
// earlier entry.
void PanelLobby::ClearButtonList() {
  for (engine::GameObject* button : bottonList) {
    button->SetActive(false);
    button->GetComponent<engine::Button>()->onClick.RemoveAllListeners();
  }
}

// Puts row k on button k, creating a button only when the pool is too short. Callers run
// ClearButtonList first, so buttons beyond the new rows stay hidden.
void PanelLobby::FillButtons(const std::vector<FunctionListData>& rows, bool firstLevel) {
  const int freeSpins = ToolsUtil::LoadDataOr<int>(K::save_keyFreeLuckyCount, 1);
  const bool shareKnown = ToolsUtil::IsExist(K::save_keyNewHaveShare);
  const bool shared = Flag(K::save_keyNewHaveShare);
  for (size_t k = 0; k < rows.size(); ++k) {
    const FunctionListData& row = rows[k];
    if (k == bottonList.size()) {
      bottonList.push_back(gameObject()->scene().Instantiate(*BtnItem, ContentList));
      bottonList.back()->SetName("BtnItem" + std::to_string(k));  // each reachable by its own path
    }
    engine::GameObject* button = bottonList[k];
    button->Find("Text")->GetComponent<engine::Text>()->SetText(row.name);
    engine::GameObject* red = button->Find("GoChatRed");
    // A reused button may still show the dot of its former entry, so it is switched off before the
    // special cases below.
    red->SetActive(false);
    button->Find("Battery")->SetActive(row.cost > 0);
    button->Find("Battery/TxtBat")->GetComponent<engine::Text>()->SetText(std::to_string(row.cost));
    ToolsUtil::SetSprite(button->Find("IconSpr")->GetComponent<engine::Image>(), ConstValue::IconAdressAtlas, row.iconName);
    if (firstLevel && row.ID == 2) {
      chatRedPoint = red;
      // The dot stays while messages are unread, across the menu's rebuilds in the turn.
      red->SetActive(!ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyNewChatId, {}).empty());
    }
    // Entry 6 needs the share key to exist, while entry 113 below does not. With no free spins and
    // no key saved, 6 stays dark and 113 is lit.
    if (firstLevel && row.ID == 6) red->SetActive(freeSpins > 0 || (shareKnown && !shared));
    if (!firstLevel && row.ID == 55) red->SetActive(freeSpins > 0);
    if (!firstLevel && row.ID == 113) red->SetActive(!shared);
    // The row is captured by value because the callers' lists are locals that are gone by the time
    // of the click.
    button->GetComponent<engine::Button>()->onClick.AddListener([this, row, firstLevel] {
      ToolsUtil::PlayClickSound();
      if (firstLevel)
        OnClickOneLevelButton(row);
      else
        OnClickTwoButtonEvent(row);
    });
    button->SetActive(true);
  }
}

// ---------------------------------------------------------------- paying

bool PanelLobby::Pay(int cost) {
  // Outside release mode nothing is checked or deducted. In release mode, 3 points and a cost of 2
  // leave 1, while a cost of 4 shows the tip and returns false with the role unchanged.
  if (!Release()) return true;
  RoleInfo role = ToolsUtil::LoadRole();
  if (role.LingPai < cost) {
    ToolsUtil::ShowLowTip("行动力不足", 2);
    return false;
  }
  role.LingPai -= cost;
  // The display is told only after the save succeeds, and a failed save counts as not paid, so the
  // caller does not start the entry.
  if (!ToolsUtil::SaveRole(role)) return false;
  engine::App::Current().Service<engine::PanelManager>().SendUIMessage(UIEventID::UpdateLingPaiUI);
  return true;
}

void PanelLobby::OrdinaryEntry(const FunctionListData& data) {
  if (!Pay(data.cost)) return;
  // Must be set before CheckEventByStaues, which sends this id with the free-time event and then
  // resets it to 0.
  currentPointId = data.ID;
  CheckTaskById(data.ID);
  CheckEventByStaues();
}

// True when the entry's uses of this turn are used up (its story event then plays); otherwise
// one use is taken.
bool PanelLobby::UseUpTurnLimit(int id) {
  // An absent key stands for the full allowance. For entry 80 the first use saves 2, then 1, then
  // 0; the fourth click finds 0, plays event 31030 and returns true. An id without a row returns
  // false and saves nothing.
  for (const TurnLimit& limit : kTurnLimits) {
    if (limit.id != id) continue;
    if (ToolsUtil::IsExist(limit.key) && ToolsUtil::LoadData<int>(limit.key) <= 0) {
      ToolsUtil::LeadToEventById(limit.usedUpEvent);
      return true;
    }
    ToolsUtil::SaveData(limit.key, ToolsUtil::LoadDataOr<int>(limit.key, limit.uses) - 1);
    return false;
  }
  return false;
}

void PanelLobby::CheckTaskById(int id) {
  int quest = 0;
  switch (id) {
    case 13: quest = DayTaskType::FaChuanDan; break;
    case 41: quest = DayTaskType::PlayCGame; break;
    case 43: quest = DayTaskType::GoWenQuan; break;
    case 45: quest = DayTaskType::XiongMao; break;
    default: return;
  }
  DayTaskManager::Instance().CheckTaskPro(quest, 1);
}

// ---------------------------------------------------------------- clicks

void PanelLobby::OnClickOneLevelButton(const FunctionListData& data) {
  const RoleInfo role = ToolsUtil::LoadRole();
  // Checked before any branch, so in release mode an entry that only opens a second level or a
  // screen also needs its cost in hand. CityMapEntry relies on this check when it deducts.
  if (Release() && role.LingPai < data.cost) {
    ToolsUtil::ShowLowTip("行动力不足", 2);
    return;
  }
  const bool limited = data.ID == 66 || data.ID == 67 || data.ID == 80;
  if (limited && UseUpTurnLimit(data.ID)) return;
  if (!limited) {
    if (data.ID == 3 && TurnKind::IsTermTurn(role.CurrentTurn)) {
      CityMapEntry(data);
      return;
    }
    if (data.ID == 2) {
      if (chatRedPoint) chatRedPoint->SetActive(false);
      OpenScreen(PanelConf::PanelChat);
      return;
    }
  }
  // No sub-entries, or an empty first cell, marks an entry that acts directly instead of opening a
  // second level.
  if (data.subFunctionID.empty() || data.subFunctionID.front().empty()) {
    OrdinaryEntry(data);
    return;
  }
  const bool filtered = Release() && TurnKind::IsTermTurn(role.CurrentTurn);
  const std::vector<int> unlocked = Unlocked();
  std::vector<int> ids;
  for (const std::string& cell : data.subFunctionID) {
    const std::optional<int> id = EntryId(cell);
    if (!id) {
      engine::Log::Error("hub: sub-entry \"", cell, "\" of entry ", data.ID, " is not a number; skipped");
      continue;
    }
    if (!filtered || Contains(unlocked, *id)) ids.push_back(*id);
  }
  SetBottomPos(BottomType::TwoLevel);
  GoDown->SetActive(ids.size() > kMaxShown);
  ClearButtonList();
  std::vector<FunctionListData> rows;
  // Rows come from the table saved at the last rebuild of the first level, so both levels belong
  // to the same table even if the summer flags have changed since.
  for (int id : ids) {
    if (const FunctionListData* row = ToolsUtil::GetFuncDataById(menuRows_, id))
      rows.push_back(*row);
    else
      engine::Log::Error("hub: sub-entry ", id, " of entry ", data.ID, " has no row in the menu's table; skipped");
  }
  FillButtons(rows, false);
}

void PanelLobby::OnClickTwoButtonEvent(const FunctionListData& data) {
  auto& panels = engine::App::Current().Service<engine::PanelManager>();
  switch (data.ID) {
    case 49: {
      // The online shop checks and charges in development mode too.
      RoleInfo role = ToolsUtil::LoadRole();
      if (role.LingPai < data.cost) {
        ToolsUtil::Alert("行动力不足,无事发生");
        return;
      }
      role.LingPai -= data.cost;
      if (!ToolsUtil::SaveRole(role)) return;
      panels.SendUIMessage(UIEventID::UpdateLingPaiUI);
      OpenScreen(PanelConf::PanelOnLine);
      return;
    }
    case 50:
      // Returns to the first level by requesting a rebuild; isKeep must be false, because
      // OnEventUpdateButtonState ignores the event otherwise.
      engine::App::Current().bus().Send(EventUpdateButtonState{false});
      return;
    case 53: OpenScreen(PanelConf::PanelSignDay); return;
    case 54: OpenScreen(PanelConf::PanelDayTask); return;
    case 55: OpenScreen(PanelConf::PanelLucky); return;
    case 56: OpenScreen(PanelConf::PanelSetting); return;
    case 95:
      if (UseUpTurnLimit(data.ID)) return;
      OrdinaryEntry(data);
      return;
    case 113:
      ShareWithReward();
      return;
    case 12:
      // Tested before Pay, so being turned away to the story event costs no points.
      if (ToolsUtil::LoadDataOr<int>(K::save_keyTurnHaveFood, 0) == 1) {
        ToolsUtil::LeadToEventById(14018);
        return;
      }
      if (!Pay(data.cost)) return;
      OpenScreen(PanelConf::PanelFood);
      return;
    default:
      OrdinaryEntry(data);
      return;
  }
}

void PanelLobby::CityMapEntry(const FunctionListData& data) {
  // EnterMap sets this key to 1, so a further click leads to the story event without charging.
  if (ToolsUtil::LoadDataOr<int>(K::save_keyHaveMap, 0) == 1) {
    ToolsUtil::LeadToEventById(14019);
    return;
  }
  if (Release()) {
    RoleInfo role = ToolsUtil::LoadRole();
    role.LingPai -= data.cost;
    if (!ToolsUtil::SaveRole(role)) return;
    engine::App::Current().Service<engine::PanelManager>().SendUIMessage(UIEventID::UpdateLingPaiUI);
  }
  if (Flag(K::save_keyChatYueHuiSucess)) {
    // OnClickSleep reads this flag and skips its own date talk when the talk was already started
    // here.
    ToolsUtil::SaveData(K::save_keyYueHuiEnterMap, true);
    // The talk calls back later, when the hub may be closed or destroyed, so both are tested
    // before the map opens.
    engine::Ref<engine::Component> alive(this);
    PendingScreens::DateTalk([this, alive] {
      if (alive && isOpen()) EnterMap();
    });
    return;
  }
  EnterMap();
}

void PanelLobby::EnterMap() {
  OpenScreen(PanelConf::PanelBigMap);
  ToolsUtil::SaveData(K::save_keyHaveMap, 1);
}

// Reopens the map without a charge and without touching the key that EnterMap saves.
void PanelLobby::OnEventReturnMap(const EventReturnMap&) { OpenScreen(PanelConf::PanelBigMap); }

}  // namespace Veltric
