/*
 * Turns the pending role into a saved game: it selects the slot, clears an ended role out of it,
 * writes the record and then applies the bonuses on top. The record must exist first, because the
 * talent steps load it again from storage. A failed record write ends the commit early, and both
 * exits clear isCreateSend so that the slider on page 2 can send again.
 */
#include "startup/rolecreate/RoleCommit.h"

#include <algorithm>
#include <map>

#include "campus/bag/BagManager.h"
#include "campus/perks/ShuChongConfig.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/GameTypeStaue.h"
#include "core/state/ShuChongType.h"
#include "startup/rolecreate/RoleCreateTables.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

int StatStart(int id) {
  const PlayerStaueData* row = ToolsUtil::GetPlayerStauesById(id);
  return row ? row->number : 0;  // the rows are checked at load
}

// Both existence tests come before the load, so an empty slot is never parsed. A role that has not
// ended keeps its file.
void RemoveEndedRole(int slot) {
  if (!ToolsUtil::ISExistFile(slot) || !ToolsUtil::IsExistRoleKey(slot)) return;
  if (ToolsUtil::LoadDataById<RoleInfo>(K::save_keyRoleInfo, slot).isEnd) ToolsUtil::DeleteFileById(slot);
}

// Saves the pending role first, then edits the record as loaded back and saves it a second time,
// so the starting values land on the stored form.
bool WriteRecord(const RoleInfo& pending, const std::vector<int>& teZiIds) {
  if (!ToolsUtil::SaveRole(pending)) return false;
  RoleInfo role = ToolsUtil::LoadRole();
  role.TeZiList = teZiIds;
  role.Coins = StatStart(1);
  role.Motivation = StatStart(2);
  role.Pressure = StatStart(3);
  role.Fatigue = StatStart(4);
  role.LunWenProgress = StatStart(13);
  role.XingXiangVal = StatStart(14);
  role.QingShangVal = StatStart(15);
  role.MingWangVal = StatStart(16);
  role.GameTypeStaues = static_cast<int>(GameTypeStaue::MainType);
  role.CurrentXueQi = RoleCommit::kStartYear;
  role.CurrentMonth = RoleCommit::kStartMonth;
  role.CurrentDays = RoleCommit::kStartHalf;
  role.CurrentClassStatues = 0;
  return ToolsUtil::SaveRole(role).ok();
}

// Walks the item talents rather than the owned list, so an id owned twice still gives one item.
// The talent's values field is cast to the item id.
void GiveTalentItems() {
  const std::vector<int> owned = ToolsUtil::LoadRole().TeZiList;
  for (int id : RoleCreateTables::kItemTalents) {
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) continue;
    if (const TalentData* t = ToolsUtil::GetTalentDataById(id))
      BagManager::Instance().AddItemByID(static_cast<int>(t->values), 1, -1);
  }
}

}  // namespace

bool RoleCommit::CreateSucess(const RoleInfo& pending, const std::vector<int>& teZiIds) {
  GameManager& gm = GameManager::Instance();
  // Must come first: the later LoadRole, SaveRole and SaveData calls name no slot.
  gm.CurrentRoleId = gm.tempRoleId;
  RemoveEndedRole(gm.CurrentRoleId);
  if (!WriteRecord(pending, teZiIds)) {
    gm.isCreateSend = false;
    return false;
  }
  ToolsUtil::SaveCommon(K::save_keyFirst, 1);
  // The bag is set up before GiveTalentItems adds to it.
  BagManager::Instance().Init();
  for (int id : ToolsUtil::LoadRole().TeZiList) ToolsUtil::CheckTianFuById(id);  // skips talents without a bonus
  GiveTalentItems();
  ToolsUtil::SaveData(K::save_keyFriendList, std::vector<int>{kFirstContact});
  ToolsUtil::SaveData(K::save_keyHaoGanDuNpc, std::map<int, int>{{kFirstContact, kFirstAffection}});
  // The device-wide perks are copied into the role before the checks below run; with none stored,
  // an empty list is saved.
  ToolsUtil::SaveData(K::save_keyRoleShuChongConfig,
                      ToolsUtil::LoadCommonOr<std::vector<ShuChongConfig>>(K::save_keyCommonShuChongConfig, {}));
  // SXED is left out here; page 2 reads that perk itself for its free locks.
  for (int type : {ShuChongType::RQSH, ShuChongType::KRXH, ShuChongType::XSZM, ShuChongType::GMBW, ShuChongType::XFWC,
                   ShuChongType::KCCZ})
    ToolsUtil::CheckShuChongVal(type);
  gm.isCreateSend = false;
  return true;
}

}  // namespace Veltric
