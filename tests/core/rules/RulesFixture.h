#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "campus/daily/DayTaskRecords.h"
#include "core/state/EventsStory.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/rules/ToolsUtil.h"
#include "engine/random/Random.h"
#include "tests/core/GameHarness.h"
#include "tests/core/TestRoles.h"

namespace Veltric::testing {

using K = FileSaveConstKey;

// A headless game App with slot 1 in play holding a fresh role with a 72-slot bag, and helpers to
// put small configuration rows into the GameManager lists.
class RulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::Instance().CurrentRoleId = 1;
    engine::Random::Seed(7);
    ToolsUtil::SaveRole(NewRole());
    h.app().bus().Listen<EventRoleInfoChange>([this](const EventRoleInfoChange&) { ++roleChanges; });
    h.app().bus().Listen<UpdateLingPaiUI>([this](const UpdateLingPaiUI&) { ++lingPaiChanges; });
    h.app().bus().Listen<EventUpdatePlayerState>([this](const EventUpdatePlayerState&) { ++stateChanges; });
  }
  RoleInfo Role() { return ToolsUtil::LoadRole(); }
  void EditRole(const std::function<void(RoleInfo&)>& edit) {
    RoleInfo role = Role();
    edit(role);
    ToolsUtil::SaveRole(role);
  }
  static GameManager& Gm() { return GameManager::Instance(); }

  static void AddTalent(int id, float value) {
    TalentData t;
    t.ID = id;
    t.values = value;
    Gm().talentList.push_back(t);
  }
  static void AddNpc(int id, int gender, int job, int friendList) {
    NpcData n;
    n.ID = id;
    n.gender = gender;
    n.jobType = job;
    n.friendList = friendList;
    Gm().npcList.push_back(n);
  }
  // An item row from its table text: ID,name,intro,image,type,prop,effect,turnedOrImmediate,values,...
  static const BagConfigData& AddItem(const std::string& row) {
    BagConfigData item;
    item.ReadData(row);
    Gm().itemDataList.push_back(item);
    return Gm().itemDataList.back();
  }
  static void SetQuests(std::vector<DayTaskInfo> quests) { ToolsUtil::SaveData(K::save_keyDayTaskInfo, quests); }
  // Progress of one of today's quests; -1 when it is not among them.
  static int QuestProgress(int taskId) {
    for (const DayTaskInfo& t : ToolsUtil::LoadData<std::vector<DayTaskInfo>>(K::save_keyDayTaskInfo))
      if (t.taskId == taskId) return t.taskPro;
    return -1;
  }
  static void SetStatuses(std::map<int, int> statuses) { ToolsUtil::SaveData(K::save_keyPlayerStatues, statuses); }

  GameHarness h;
  int roleChanges = 0;
  int lingPaiChanges = 0;
  int stateChanges = 0;
};

}  // namespace Veltric::testing
