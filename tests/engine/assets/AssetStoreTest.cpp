#include "engine/assets/AssetStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/assets/TestImages.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AssetStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("assets-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path assets = root_ / "assets";
    for (const char* dir : {"Config", "Atlas/ItemIcon", "MainBg", "Resources/UIPrefab"}) fs::create_directories(assets / dir);
    Write(assets / "Config/item.csv", "1,apple\n");
    Write(assets / "Resources/UIPrefab/PanelA.json", R"({"name":"PanelA"})");
    Write(assets / "Resources/UIPrefab/Broken.json", "{ not json");
    std::string png = testing::EncodePng(2, 3, testing::GradientRgba(2, 3));
    Write(assets / "Atlas/ItemIcon/coin.png", png);
    Write(assets / "MainBg/bg1.png", png);
    Write(root_ / "secret.txt", "outside");
    store_ = std::make_unique<AssetStore>(assets.string());
  }
  void TearDown() override { fs::remove_all(root_); }
  static void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  fs::path root_;
  std::unique_ptr<AssetStore> store_;
};

TEST_F(AssetStoreTest, PathsThatLeaveTheRootAreRefused) {
  for (const char* path : {"../secret", "Config/../../secret", "/etc/passwd", "..", "", "Config\\item"})
    EXPECT_FALSE(AssetStore::IsSafePath(path)) << path;
  EXPECT_EQ(store_->LoadText("../secret"), nullptr);  // the file exists one level up
  EXPECT_EQ(store_->LoadText((root_ / "secret").string()), nullptr);
  EXPECT_EQ(store_->LoadAtlas("Atlas/../Atlas/ItemIcon"), nullptr);
  EXPECT_EQ(store_->LoadSprite("ItemIcon", "../ItemIcon/coin"), nullptr);
  EXPECT_TRUE(AssetStore::IsSafePath("Config/Event/event_d"));
  EXPECT_TRUE(AssetStore::IsSafePath("a..b/c"));
}

TEST_F(AssetStoreTest, MissingOrBrokenAssetsAreNone) {
  EXPECT_EQ(store_->LoadText("Config/none"), nullptr);
  EXPECT_EQ(store_->LoadJson("Resources/UIPrefab/None"), nullptr);
  EXPECT_EQ(store_->LoadJson("Resources/UIPrefab/Broken"), nullptr);
  EXPECT_EQ(store_->LoadTexture("MainBg/none"), nullptr);
  EXPECT_EQ(store_->LoadAtlas("Atlas/None"), nullptr);
  EXPECT_EQ(store_->LoadSprite("ItemIcon", "none"), nullptr);
  EXPECT_EQ(store_->LoadAudio("Sound/music/none"), nullptr);
  EXPECT_EQ(store_->LoadSkeleton("Animation/Spines/none"), nullptr);
}

TEST_F(AssetStoreTest, LoadsAreCachedUntilReleased) {
  auto text = store_->LoadText("Config/item");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(*text, "1,apple\n");
  EXPECT_EQ(store_->LoadText("Config/item"), text);

  auto layout = store_->LoadJson("Resources/UIPrefab/PanelA");
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ((*layout)["name"], "PanelA");
  EXPECT_EQ(store_->LoadJson("Resources/UIPrefab/PanelA"), layout);

  auto bg = store_->LoadTexture("MainBg/bg1");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->width(), 2);
  EXPECT_EQ(bg->height(), 3);
  EXPECT_EQ(store_->LoadTexture("MainBg/bg1"), bg);

  auto coin = store_->LoadSprite("ItemIcon", "coin");
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->size, (Vec2{2, 3}));
  EXPECT_EQ(store_->LoadSprite("ItemIcon", "coin"), coin);

  store_->ReleaseAll();
  EXPECT_EQ(store_->cachedCount(), 0u);
  EXPECT_EQ(*text, "1,apple\n");  // still owned by the caller
  EXPECT_NE(store_->LoadText("Config/item"), text);
}

}  // namespace
}  // namespace engine
