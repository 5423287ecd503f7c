/*
 * Writes preferences into a temporary directory and reads them back, often through a second
 * instance so that the values must come from disk. The tests also break things on purpose, with
 * refused values, a blocked write, numbers too large for a float and a damaged file, and check
 * which value remains readable and whether LastError explains it.
 */
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/save/DurableFile.h"
#include "tests/engine/save/TempDir.h"

namespace {

using engine::Preferences;
using engine::testing::ReadBytes;
using engine::testing::TempDir;
using engine::testing::WriteBytes;

TEST(PreferencesTest, ValuesSurviveANewInstance) {
  TempDir dir;
  {
    Preferences prefs(dir.path());
    EXPECT_EQ(prefs.GetFloat("musicVolume", 0.8f), 0.8f);
    EXPECT_EQ(prefs.GetString("name", "无"), "无");
    // The two reads above returned their fallbacks; this shows that reading does not create the
    // key.
    EXPECT_FALSE(prefs.HasKey("musicVolume"));
    ASSERT_TRUE(prefs.SetFloat("musicVolume", 0.35f));
    ASSERT_TRUE(prefs.SetString("name", "小明"));
    ASSERT_TRUE(prefs.SetString("gone", "x"));
    ASSERT_TRUE(prefs.DeleteKey("gone"));
  }
  // The first instance ended with its block, so nothing held in its memory can help this one.
  Preferences prefs(dir.path());
  EXPECT_EQ(prefs.GetFloat("musicVolume", 1.0f), 0.35f);
  EXPECT_EQ(prefs.GetString("name"), "小明");
  EXPECT_FALSE(prefs.HasKey("gone"));
  // A key of the other kind gives the caller's fallback.
  EXPECT_EQ(prefs.GetFloat("name", 0.5f), 0.5f);
  EXPECT_EQ(prefs.GetString("musicVolume", "d"), "d");
  EXPECT_TRUE(prefs.LastError().empty());
}

TEST(PreferencesTest, RefusedOrFailedChangesKeepTheOldValue) {
  TempDir dir;
  Preferences prefs(dir.path());
  ASSERT_TRUE(prefs.SetFloat("volume", 0.5f));
  EXPECT_FALSE(prefs.SetFloat("volume", std::nanf("")));
  // A lone 0xff byte is not valid UTF-8. The key also holds a number, which must survive the
  // refused change of kind.
  EXPECT_FALSE(prefs.SetString("volume", "\xff"));
  // A directory in the place of the temporary file makes the next write fail, whatever rights the
  // test runs with.
  std::filesystem::create_directory(engine::DurableFile::TempPathFor(prefs.Path()));
  EXPECT_FALSE(prefs.SetFloat("volume", 0.9f));
  EXPECT_FALSE(prefs.LastError().empty());
  EXPECT_EQ(prefs.GetFloat("volume"), 0.5f);
  // The line above checks the value in memory; a fresh instance checks that the file kept it too.
  EXPECT_EQ(Preferences(dir.path()).GetFloat("volume"), 0.5f);
}

TEST(PreferencesTest, ANumberBeyondTheFloatRangeReadsAsTheFallback) {
  TempDir dir;
  // 1e39 is a valid double, but the largest float is about 3.4e38, so a plain conversion could not
  // represent it.
  WriteBytes(dir.path() / Preferences::kFileName, "{\"big\": 1e39, \"small\": -1e39, \"ok\": 0.5}");
  Preferences prefs(dir.path());
  EXPECT_EQ(prefs.GetFloat("big", 0.25f), 0.25f);
  EXPECT_EQ(prefs.GetFloat("small", 0.25f), 0.25f);
  EXPECT_EQ(prefs.GetFloat("ok", 0.25f), 0.5f);
}

TEST(PreferencesTest, ADamagedFileIsMovedAsideAndReadsEmpty) {
  TempDir dir;
  WriteBytes(dir.path() / Preferences::kFileName, "{\"volume\":");
  Preferences prefs(dir.path());
  EXPECT_EQ(prefs.GetFloat("volume", 1.0f), 1.0f);
  EXPECT_NE(prefs.LastError().find("moved"), std::string::npos) << prefs.LastError();
  ASSERT_TRUE(prefs.SetFloat("volume", 0.25f));
  EXPECT_EQ(Preferences(dir.path()).GetFloat("volume"), 0.25f);
  // The damaged bytes must survive unchanged in exactly one file set aside, even though a new
  // preferences file has been saved since.
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().filename().string().find("preferences.json.corrupt-") == 0) {
      ++aside;
      EXPECT_EQ(ReadBytes(entry.path()), "{\"volume\":");
    }
  }
  EXPECT_EQ(aside, 1);
}

}  // namespace
