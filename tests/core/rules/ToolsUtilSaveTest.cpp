/*
 * Checks how saved values are spread over files and keys. Role data goes to a file for the current
 * slot under keys that end in the slot number, while common data goes to a shared file under plain
 * keys. CurrentRoleId selects the slot, so the tests change it between calls and then ask the
 * store directly where each value landed.
 */
#include <gtest/gtest.h>

#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {
namespace {

class RoleSaveStoreTest : public RulesTest {};

TEST_F(RoleSaveStoreTest, RoleKeysCarryTheSlotInTheSlotsOwnFile) {
  for (int slot : {1, 2, 3}) {
    Gm().CurrentRoleId = slot;
    ToolsUtil::SaveData(K::save_keyWeather, slot * 10);
    const std::string key = std::string("save_keyWeather") + std::to_string(slot);
    // For slot 2 this is key save_keyWeather2 in file university2.
    EXPECT_TRUE(ToolsUtil::Store().KeyExists(key, "university" + std::to_string(slot))) << key;
    EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyWeather), slot * 10);
    EXPECT_EQ(ToolsUtil::LoadDataById<int>(K::save_keyWeather, slot), slot * 10);
  }
  Gm().CurrentRoleId = 1;
  EXPECT_FALSE(ToolsUtil::Store().KeyExists("save_keyWeather3", "university1"));
  EXPECT_FALSE(ToolsUtil::Store().KeyExists("save_keyWeather1"));  // nothing lands in the shared file
  // Deletion follows the current slot, which is 1 again, so slot 2 keeps its value.
  ToolsUtil::DeleteKey(K::save_keyWeather);
  EXPECT_FALSE(ToolsUtil::IsExist(K::save_keyWeather));
  EXPECT_TRUE(ToolsUtil::Store().KeyExists("save_keyWeather2", "university2"));
}

TEST_F(RoleSaveStoreTest, SharedFileKeysHaveNoSuffixAndSurviveDeletingASlot) {
  ToolsUtil::SaveCommon(K::save_keyFirst, 1);
  Gm().CurrentRoleId = 2;
  ToolsUtil::SaveRole(RoleInfo{});
  Gm().CurrentRoleId = 3;
  ToolsUtil::SaveRole(RoleInfo{});
  ToolsUtil::DeleteFileById(2);
  EXPECT_TRUE(ToolsUtil::Store().KeyExists("save_keyFirst"));
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyFirst, 0), 1);
  EXPECT_FALSE(ToolsUtil::ISExistFile(2));
  // Slot 1 has a role although this test never saves one: the fixture's SetUp did.
  EXPECT_TRUE(ToolsUtil::IsExistRoleKey(1));
  EXPECT_TRUE(ToolsUtil::IsExistRoleKey(3));
  EXPECT_FALSE(ToolsUtil::IsExistRoleKey(2));
}

// A slot file can exist without a role in it, so the file check and the role check give different
// answers for slot 2.
TEST_F(RoleSaveStoreTest, SlotFileWithoutRoleAndMissingFileReadAsNoRole) {
  Gm().CurrentRoleId = 2;
  ToolsUtil::SaveData(K::save_keyWeather, 1);
  EXPECT_TRUE(ToolsUtil::ISExistFile(2));
  EXPECT_FALSE(ToolsUtil::IsExistRoleKey(2));
  EXPECT_FALSE(ToolsUtil::IsExistRoleKey(3));
  Gm().CurrentRoleId = 3;
  EXPECT_FALSE(ToolsUtil::IsExist(K::save_keyWeather));
}

TEST_F(RoleSaveStoreTest, AbsentKeyAndWrongTypeReadAsTheDefaultWithoutThrowing) {
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyMapCount), 0);
  // A stored bool is not converted when read as an int: the reader gets 0 or the fallback it
  // passed, and the stored value stays intact for the bool read at the end.
  ToolsUtil::SaveData(K::save_keyMapCount, true);
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyMapCount), 0);
  EXPECT_EQ(ToolsUtil::LoadDataOr<int>(K::save_keyMapCount, 5), 5);  // present, other type
  // The value is in the slot's file, so the shared file has no such key and the fallback is
  // returned.
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyMapCount, 6), 6);
  EXPECT_TRUE(ToolsUtil::LoadData<bool>(K::save_keyMapCount));
}

TEST_F(RoleSaveStoreTest, TheSharedRoleFollowsSavesAndIsSharedBetweenThem) {
  auto first = ToolsUtil::SharedRole();
  // With no save in between, both calls return the same object; a save makes later calls return a
  // new one and leaves the old one to its holders.
  EXPECT_EQ(ToolsUtil::SharedRole(), first);
  EditRole([](RoleInfo& role) { role.Coins = 77; });
  auto second = ToolsUtil::SharedRole();
  EXPECT_EQ(second->Coins, 77);
  EXPECT_EQ(first->Coins, 0) << "an earlier reader's role does not change";
  RoleInfo copy = ToolsUtil::LoadRole();
  copy.Coins = 1;
  EXPECT_EQ(ToolsUtil::SharedRole()->Coins, 77) << "loads are copies";
}

TEST_F(RoleSaveStoreTest, SaveEventIdAppendsOnceToBothLists) {
  ToolsUtil::SaveData(K::save_keyEventAllDone, std::vector<int>{5, 9});
  // Duplicates are checked per list: 9 is already in the first list but still has to be added to
  // the second.
  ToolsUtil::SaveEventId(9);
  ToolsUtil::SaveEventId(12);
  ToolsUtil::SaveEventId(12);
  EXPECT_EQ(ToolsUtil::LoadData<std::vector<int>>(K::save_keyEventAllDone), (std::vector<int>{5, 9, 12}));
  EXPECT_EQ(ToolsUtil::LoadData<std::vector<int>>(K::save_keyHaveDoneStage), (std::vector<int>{9, 12}));
}

// These texts are the keys in the save files, so a changed spelling, even of the capital K in
// save_KeyRoleMidRank, would no longer find existing data.
TEST(FileSaveConstKey, EveryKeyIsNamedAfterItself) {
  EXPECT_STREQ(FileSaveConstKey::save_keyRoleInfo, "save_keyRoleInfo");
  EXPECT_STREQ(FileSaveConstKey::save_KeyRoleMidRank, "save_KeyRoleMidRank");
  EXPECT_STREQ(FileSaveConstKey::save_keyNewHaveShare, "save_keyNewHaveShare");
}

}  // namespace
}  // namespace Veltric::testing
