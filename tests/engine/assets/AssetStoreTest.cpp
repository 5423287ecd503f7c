/*
 * Runs AssetStore against a real folder tree in the system's temporary directory and checks what
 * it loads, refuses and caches. The fixture lays out a small assets folder with a bait file beside
 * it, then builds the store on that folder; some tests add links or files of their own before they
 * load. Files are asked for without their extension, and a failed load shows as a null pointer.
 * Refusal is tested in two layers: names that are bad as text, and well-formed names whose links
 * lead out of the root.
 */
#include "engine/assets/AssetStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "tests/engine/assets/TestImages.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AssetStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // "IsRefused/Dot" becomes "IsRefused-Dot". With the slash left in, the root would be a nested
    // folder and TearDown would delete only the inner one.
    std::replace(test.begin(), test.end(), '/', '-');  // parameterised names hold a '/'
    // The process id separates test runs going on at the same time, and the test name separates
    // the tests within one run.
    root_ = fs::temp_directory_path() / ("assets-" + std::to_string(::getpid()) + "-" + test);
    fs::path assets = root_ / "assets";
    // An ofstream creates no folders, so these must exist before the writes below.
    for (const char* dir : {"Config", "Atlas/ItemIcon", "MainBg", "Resources/UIPrefab"}) fs::create_directories(assets / dir);
    Write(assets / "Config/item.csv", "1,apple\n");
    Write(assets / "Resources/UIPrefab/PanelA.json", R"({"name":"PanelA"})");
    Write(assets / "Resources/UIPrefab/Broken.json", "{ not json");
    // Width and height differ so that a loader that swaps them fails the size checks.
    std::string png = testing::EncodePng(2, 3, testing::GradientRgba(2, 3));
    Write(assets / "Atlas/ItemIcon/coin.png", png);
    Write(assets / "MainBg/bg1.png", png);
    Write(root_ / "secret.txt", "outside");
    store_ = std::make_unique<AssetStore>(assets.string());
  }
  // remove_all deletes a symbolic link itself and not what it points to, so the links some tests
  // create need no clean-up of their own.
  void TearDown() override { fs::remove_all(root_); }
  static void Write(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before the next line runs. Binary mode keeps PNG bytes unchanged on every
    // platform.
    std::ofstream(file, std::ios::binary) << bytes;
  }

  fs::path root_;
  std::unique_ptr<AssetStore> store_;
};

TEST_F(AssetStoreTest, PathsThatLeaveTheRootAreRefused) {
  EXPECT_EQ(store_->LoadText("../secret"), nullptr);  // the file exists one level up
  EXPECT_EQ(store_->LoadText((root_ / "secret").string()), nullptr);
  // This path resolves to an existing folder inside the root, so it is the ".." step itself that
  // is refused, wherever it ends up.
  EXPECT_EQ(store_->LoadAtlas("Atlas/../Atlas/ItemIcon"), nullptr);
  EXPECT_EQ(store_->LoadSprite("ItemIcon", "../ItemIcon/coin"), nullptr);
  EXPECT_TRUE(AssetStore::IsSafePath("Config/Event/event_d"));
  // Two dots inside a longer name are no parent step; the check has to look at whole path
  // components, not search for "..".
  EXPECT_TRUE(AssetStore::IsSafePath("a..b/c"));
}

// Names that would reach something other than the asset meant, each refused before any disk access.
struct HostileName {
  // Becomes part of the test name, where GoogleTest accepts only letters, digits and underscores.
  const char* name;
  const char* path;
};

// Printed by its name, so test names stay stable and readable.
void PrintTo(const HostileName& c, std::ostream* os) { *os << c.name; }

class AssetStoreHostileNameTest : public AssetStoreTest, public ::testing::WithParamInterface<HostileName> {};

// Each name goes to the bare check and to two loaders, so a loader that skipped the check would
// fail here even if IsSafePath were right.
TEST_P(AssetStoreHostileNameTest, IsRefused) {
  const char* path = GetParam().path;
  EXPECT_FALSE(AssetStore::IsSafePath(path));
  EXPECT_EQ(store_->LoadText(path), nullptr);
  EXPECT_EQ(store_->LoadAtlas(path), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Names, AssetStoreHostileNameTest,
    ::testing::Values(HostileName{"ParentFolder", "../secret"}, HostileName{"ParentInside", "Config/../../secret"},
                      HostileName{"Absolute", "/etc/passwd"}, HostileName{"OnlyParent", ".."},
                      HostileName{"Empty", ""}, HostileName{"Backslash", "Config\\item"},
                      HostileName{"Dot", "."}, HostileName{"DotFolder", "./Config/item"},
                      HostileName{"DotInside", "Atlas/./ItemIcon"}, HostileName{"DotAtlas", "Atlas/."},
                      HostileName{"EmptyAtlas", "Atlas/"}, HostileName{"DoubledSlash", "Config//item"},
                      HostileName{"DriveLetter", "C:/Windows"}),
    [](const ::testing::TestParamInfo<HostileName>& info) { return std::string(info.param.name); });

// Joined to the atlas folder, "." and "" would give that folder itself, and "ItemIcon" would then
// be looked up as a sprite in it. The last line is the control: the same atlas with a proper
// sprite name loads.
TEST_F(AssetStoreTest, DotAndEmptyAtlasNamesAreNotTheAtlasFolder) {
  EXPECT_EQ(store_->LoadSprite(".", "ItemIcon"), nullptr);
  EXPECT_EQ(store_->LoadSprite("", "coin"), nullptr);
  EXPECT_EQ(store_->LoadSprite("ItemIcon", "."), nullptr);
  EXPECT_NE(store_->LoadSprite("ItemIcon", "coin"), nullptr);
}

// The names asked for here are all well-formed, so checking the text is not enough; the store has
// to look at where the links lead. The cases cover a linked file, a linked folder partway along
// the path, a linked atlas and a linked sprite.
TEST_F(AssetStoreTest, SymbolicLinksOutOfTheRootAreRefused) {
  fs::path assets = root_ / "assets";
  fs::create_directories(root_ / "outside/Atlas");
  Write(root_ / "outside/item.csv", "stolen\n");
  Write(root_ / "outside/Atlas/coin.png", testing::EncodePng(2, 3, testing::GradientRgba(2, 3)));
  fs::create_symlink(root_ / "outside/item.csv", assets / "Config/linked.csv");
  fs::create_symlink(root_ / "outside", assets / "Escape");
  fs::create_symlink(root_ / "outside/Atlas", assets / "Atlas/Linked");
  fs::create_symlink(root_ / "outside/Atlas/coin.png", assets / "Atlas/ItemIcon/linked.png");
  // A sibling whose name starts like the root's is outside it too.
  fs::create_directories(root_ / "assets2");
  Write(root_ / "assets2/item.csv", "sibling\n");
  // A plain string prefix test would accept this target, because "assets2" begins with "assets";
  // the comparison must end at a path separator.
  fs::create_symlink(root_ / "assets2", assets / "Sibling");

  EXPECT_EQ(store_->LoadText("Config/linked"), nullptr);
  EXPECT_EQ(store_->LoadText("Escape/item"), nullptr);
  EXPECT_EQ(store_->LoadText("Sibling/item"), nullptr);
  EXPECT_EQ(store_->LoadAtlas("Escape/Atlas"), nullptr);
  EXPECT_EQ(store_->LoadSprite("Linked", "coin"), nullptr);
  EXPECT_EQ(store_->LoadSprite("ItemIcon", "linked"), nullptr);

  // Links that stay inside the root are fine.
  fs::create_symlink(assets / "Config/item.csv", assets / "Config/alias.csv");
  // Created after the lookup of "linked" in the same atlas, so that earlier miss must not keep
  // this sprite from being found.
  fs::create_symlink(assets / "Atlas/ItemIcon/coin.png", assets / "Atlas/ItemIcon/coin2.png");
  auto alias = store_->LoadText("Config/alias");
  ASSERT_NE(alias, nullptr);
  EXPECT_EQ(*alias, "1,apple\n");
  EXPECT_NE(store_->LoadSprite("ItemIcon", "coin2"), nullptr);
}

TEST_F(AssetStoreTest, LinkedRootIsFollowedOnce) {
  // The root itself may be a link (an installed game pointing at its content).
  fs::create_symlink(root_ / "assets", root_ / "linked-assets");
  // The files under this root resolve to paths below "assets", not "linked-assets". The root has
  // to be resolved too before the two are compared, or each asset would seem to lie outside.
  AssetStore linked((root_ / "linked-assets").string());
  EXPECT_NE(linked.LoadText("Config/item"), nullptr);
  EXPECT_NE(linked.LoadSprite("ItemIcon", "coin"), nullptr);
}

TEST_F(AssetStoreTest, TooDeeplyNestedJsonIsRefused) {
  // The brackets balance, so this is valid JSON and only its depth of 20000 can be the cause of
  // the refusal.
  Write(root_ / "assets/Resources/UIPrefab/Deep.json",
        std::string(20000, '[') + std::string(20000, ']'));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(store_->LoadJson("Resources/UIPrefab/Deep"), nullptr);
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("\"Resources/UIPrefab/Deep\" refused: JSON nested deeper than 64 levels"), std::string::npos) << log;
}

TEST_F(AssetStoreTest, MissingOrBrokenAssetsAreNone) {
  EXPECT_EQ(store_->LoadText("Config/none"), nullptr);
  EXPECT_EQ(store_->LoadJson("Resources/UIPrefab/None"), nullptr);
  EXPECT_EQ(store_->LoadJson("Resources/UIPrefab/Broken"), nullptr);
  EXPECT_EQ(store_->LoadTexture("MainBg/none"), nullptr);
  EXPECT_EQ(store_->LoadAtlas("Atlas/None"), nullptr);
  EXPECT_EQ(store_->LoadSprite("ItemIcon", "none"), nullptr);
  // SetUp creates no Sound or Animation folder, so these two lines also cover a missing folder,
  // not just a missing file.
  EXPECT_EQ(store_->LoadAudio("Sound/music/none"), nullptr);
  EXPECT_EQ(store_->LoadSkeleton("Animation/Spines/none"), nullptr);
}

TEST_F(AssetStoreTest, LoadsAreCachedUntilReleased) {
  auto text = store_->LoadText("Config/item");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(*text, "1,apple\n");
  // Compares pointers, not contents: the second load must hand out the very same object.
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
  // The old text is still held here, so a new object cannot reuse its address. A different pointer
  // therefore proves that the file was loaded again.
  EXPECT_NE(store_->LoadText("Config/item"), text);
}

}  // namespace
}  // namespace engine
