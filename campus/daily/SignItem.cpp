/*
 * Drives one sign-in card from the shared save. Bind attaches the click handlers, SetDay fixes the
 * day, and Init then works out from the saved day, stamp and flag what the card shows and whether
 * it can be signed. Signing gives the day's award and writes those same three values back. The
 * costume buttons only edit the saved skin list, where a portrait's presence means its costume is
 * on.
 */
#include "campus/daily/SignItem.h"

#include <algorithm>
#include <vector>

#include "campus/daily/SignDayRule.h"
#include "core/rules/TimeUtilTool.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/UIEventID.h"
#include "core/ui/PanelGetAward.h"
#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/Selectable.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

std::vector<int> Skins() { return ToolsUtil::LoadCommonOr<std::vector<int>>(K::save_keySkinList, {}); }

bool HasSkin(int portrait) {
  const auto skins = Skins();
  return std::find(skins.begin(), skins.end(), portrait) != skins.end();
}

}  // namespace

// Portrait 0 is a real one, day 2's, so callers test for a negative result and not for zero.
int SignItem::SkinOfDay(int day) { return day == 2 ? 0 : day == 7 ? 3 : -1; }
// Day 3 gives 200 and day 5 gives 1000; days 2 and 7 have a portrait and give 0.
int SignItem::PointsOfDay(int day) { return day == 5 ? 1000 : SkinOfDay(day) < 0 ? 200 : 0; }
int SignItem::AwardItemOfDay(int day) { return day == 5 ? 99 : 98; }

void SignItem::Show(const char* child, bool shown) const {
  if (engine::GameObject* o = gameObject()->Find(child)) o->SetActive(shown);
}

// Call once per card, since each call adds further listeners. The handlers hold a Ref, so a click
// after the card is gone does nothing.
void SignItem::Bind() {
  Show("Gosel", false);
  Show("BtnChange", false);
  Show("BtnRevert", false);
  engine::Ref<SignItem> self(this);
  auto bind = [&](engine::GameObject* o, void (SignItem::*fn)()) {
    if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr)
      b->onClick.AddListener([self, fn] { if (self) ((*self).*fn)(); });
  };
  bind(gameObject()->Find("BtnChange"), &SignItem::OnBtnChange);
  bind(gameObject()->Find("BtnRevert"), &SignItem::OnBtnRevert);
  bind(gameObject(), &SignItem::OnBtnItem);
}

void SignItem::SetDay(int day) {
  curDay = day;
  Show("BtnRevert", SkinOfDay(day) >= 0);
  Show("BtnChange", SkinOfDay(day) >= 0);
}

// The saved value a is the last day signed. With a at 2, card 3 is the only one that can be
// signable, card 2 shows one of its costume buttons, and card 4 still shows GoSign but must wait
// its turn.
void SignItem::Init() {
  const TimeInfo now = TimeUtilTool::Instance().GetSystemTime();
  std::optional<TimeInfo> last;
  // The key is tested first so that a device that never signed passes an empty stamp.
  if (ToolsUtil::Store().KeyExists(K::save_keySignDayTime)) last = ToolsUtil::LoadCommonOr<TimeInfo>(K::save_keySignDayTime, now);
  const int a = ToolsUtil::LoadCommonOr<int>(K::save_keyNewSignDay, 0);
  const bool signedToday = ToolsUtil::LoadCommonOr<bool>(K::save_keyHaveSignDay, false);
  Show("GoSign", a < curDay);
  isCanSign = a < curDay && curDay == a + 1 && CanSignToday(last, signedToday, now);
  Show("Gosel", isCanSign);
  const int skin = SkinOfDay(curDay);
  const bool done = a >= curDay && skin >= 0;
  const bool on = skin >= 0 && HasSkin(skin);
  Show("BtnChange", done && !on);
  Show("BtnRevert", done && on);
}

void SignItem::OnBtnItem() {
  ToolsUtil::PlayClickSound();
  if (!isCanSign) return;
  // Cleared before anything is given, so a second tap on the card pays nothing.
  isCanSign = false;
  if (SkinOfDay(curDay) >= 0) {
    SetSkin(true);
    Show("BtnRevert", true);
    Show("BtnChange", false);
  } else {
    const int points = ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0);
    ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, points + PointsOfDay(curDay));
    PanelGetAward::Show({AwardItemOfDay(curDay)});
  }
  Show("GoSign", false);
  Show("Gosel", false);
  // These three values are what Init reads. The next card isn't refreshed here; it becomes
  // signable only through a later Init.
  ToolsUtil::SaveCommon(K::save_keySignDayTime, TimeUtilTool::Instance().GetSystemTime());
  ToolsUtil::SaveCommon(K::save_keyNewSignDay, curDay);
  ToolsUtil::SaveCommon(K::save_keyHaveSignDay, true);
  engine::App::Current().Service<engine::PanelManager>().SendUIMessage(UIEventID::UpdateSignRedPoint);
}

// Removing the portrait before adding it keeps it in the list at most once, however often it is
// put on.
void SignItem::SetSkin(bool on) const {
  const int portrait = SkinOfDay(curDay);
  if (portrait < 0) return;
  std::vector<int> skins = Skins();
  skins.erase(std::remove(skins.begin(), skins.end(), portrait), skins.end());
  if (on) skins.push_back(portrait);
  ToolsUtil::SaveCommon(K::save_keySkinList, skins);
}

void SignItem::OnBtnChange() {
  SetSkin(true);
  Show("BtnRevert", true);
  Show("BtnChange", false);
}

void SignItem::OnBtnRevert() {
  SetSkin(false);
  Show("BtnRevert", false);
  Show("BtnChange", true);
}

}  // namespace Veltric
