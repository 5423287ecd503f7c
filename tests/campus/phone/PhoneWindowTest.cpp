#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "campus/phone/ChatHistory.h"
#include "campus/phone/PanelChatDetail.h"
#include "campus/phone/PanelUserInfo.h"
#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "engine/ui/PanelManager.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/core/GameWindowApp.h"
#include "tests/core/TestRoles.h"
#include "tests/turnloop/ScreenshotPixels.h"

namespace Veltric {
namespace {

using engine::Rect;
using testing::At;
using testing::LitShare;
using testing::Near;

// Opens the game's window on the shipped content with a role in slot 1, lets `open` show a
// screen, takes a screenshot after a second and a half, and hands the frame and the rects of
// the named widgets to `check`. The picture stays as screenshots/<name>.png.
void Shoot(const std::string& name, const std::function<engine::GameObject*(engine::App&)>& open,
           const std::vector<std::string>& widgets,
           const std::function<void(const engine::ImageData&, const std::map<std::string, Rect>&)>& check) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display: window test skipped";
  testing::GameWindowApp game;
  ASSERT_TRUE(game.ok()) << game.error();
  engine::App& app = game.app();
  GameManager::Instance().CurrentRoleId = 1;
  RoleInfo role = testing::SampleStudent();
  role.CurrentTurn = 12;
  ToolsUtil::SaveRole(role);
  ToolsUtil::SaveData(FileSaveConstKey::save_keyHaoGanDuNpc, std::map<int, int>{{101, 40}, {102, 25}});
  engine::GameObject* root = open(app);
  ASSERT_NE(root, nullptr);
  app.Frame(1.0 / 30);  // the layout settles before the rects are read
  std::map<std::string, Rect> rects;
  for (const std::string& path : widgets) {
    engine::GameObject* o = root->Find(path);
    ASSERT_NE(o, nullptr) << path;
    rects[path] = o->transform().worldRect();
  }
  const auto frame = game.Shoot(name, 1.5);
  ASSERT_TRUE(frame);
  check(*frame, rects);
}

// A conversation with 张宇: his lines on the left with his head, the player's on the right in
// green, a claimable gift, the title in the blue bar.
TEST(PhoneWindow, AConversationShowsBubblesHeadsAndAGift) {
  Shoot(
      "phone_conversation",
      [](engine::App& app) -> engine::GameObject* {
        std::vector<ChatDetailItem> lines;
        ChatHistory::Append(lines, ChatDetailItem{.npcId = 101, .words = "{0}，明天早上的课帮我答个到呗！", .time = 1, .turn = 12}, true);
        ChatHistory::Append(lines, ChatDetailItem{.npcId = 0, .words = "周末一起去打球吗？", .time = 2, .turn = 12}, true);
        ChatHistory::Append(lines, ChatDetailItem{.npcId = 101, .words = "好啊，周末一起去！", .time = 3, .turn = 12}, true);
        ChatHistory::Append(lines, ChatDetailItem{.npcId = 101, .isGift = true, .giftStaues = true, .count = 50, .time = 4, .turn = 12}, true);
        ChatHistory::Save(101, lines);
        auto opened = app.Service<engine::PanelManager>().Open<PanelChatDetail>(
            PanelChatDetailData{ToolsUtil::GetNpcDataById(101), 40}, engine::PanelManager::kCommon);
        return opened ? (*opened)->gameObject() : nullptr;
      },
      {"Frame/Screen/Top/TxtTitle", "Frame/Screen/ChatList/Viewport/ChatContent/Bubble0/SprHead",
       "Frame/Screen/ChatList/Viewport/ChatContent/Bubble0/ChatMessage", "Frame/Screen/ChatList/Viewport/ChatContent/Bubble1/ChatMessage",
       "Frame/Screen/ChatList/Viewport/ChatContent/Bubble3/ChatGift/BtnItem"},
      [](const engine::ImageData& frame, const std::map<std::string, Rect>& r) {
        const std::string c = "Frame/Screen/ChatList/Viewport/ChatContent/";
        EXPECT_GT(LitShare(frame, r.at("Frame/Screen/Top/TxtTitle")), 0.01) << "张宇 in white on the bar";
        EXPECT_TRUE(Near(At(frame, r.at("Frame/Screen/Top/TxtTitle"), 0.05f, 0.5f), {0x5C, 0x6B, 0xC0}));
        // His head: a drawn face, not a flat placeholder.
        const Rect head = r.at(c + "Bubble0/SprHead");
        EXPECT_FALSE(Near(At(frame, head, 0.5f, 0.45f), At(frame, head, 0.1f, 0.1f), 8));
        EXPECT_TRUE(Near(At(frame, r.at(c + "Bubble1/ChatMessage"), 0.97f, 0.1f), {0x9B, 0xE3, 0x7A})) << "the player's green bubble";
        EXPECT_TRUE(Near(At(frame, r.at(c + "Bubble0/ChatMessage"), 0.97f, 0.1f), {0xFF, 0xFF, 0xFF}));
        // The coin of the money gift.
        EXPECT_TRUE(Near(At(frame, r.at(c + "Bubble3/ChatGift/BtnItem"), 0.25f, 0.5f), {0xFF, 0xD6, 0x46}, 40));
      });
}

// The profile card of 陈思思 with her head and her data in Chinese.
TEST(PhoneWindow, TheProfileCardShowsTheHeadAndTheData) {
  Shoot(
      "phone_profile_card",
      [](engine::App& app) -> engine::GameObject* {
        auto opened = app.Service<engine::PanelManager>().Open<PanelUserInfo>(PanelUserInfoData{ToolsUtil::GetNpcDataById(102)},
                                                                             engine::PanelManager::kCommon);
        return opened ? (*opened)->gameObject() : nullptr;
      },
      {"Frame/HeadFrame/SprHead", "Frame/Top/Title", "Frame/TxtName", "Frame/Fields/TxtXuex"},
      [](const engine::ImageData& frame, const std::map<std::string, Rect>& r) {
        const Rect head = r.at("Frame/HeadFrame/SprHead");
        EXPECT_TRUE(Near(At(frame, head, 0.5f, 0.46f), {250, 214, 180}, 20)) << "her face";
        EXPECT_FALSE(Near(At(frame, head, 0.5f, 0.46f), At(frame, head, 0.5f, 0.95f), 8));
        EXPECT_GT(LitShare(frame, r.at("Frame/Top/Title")), 0.01) << "个人资料 in white";
        // Dark glyphs of the name and the school on the light card.
        auto inked = [&](const Rect& rect) {
          int dark = 0;
          for (float fx = 0.05f; fx < 1; fx += 0.05f)
            for (float fy = 0.1f; fy < 1; fy += 0.1f)
              if (At(frame, rect, fx, fy).r < 120) ++dark;
          return dark;
        };
        EXPECT_GT(inked(r.at("Frame/TxtName")), 2);
        EXPECT_GT(inked(r.at("Frame/Fields/TxtXuex")), 2);
      });
}

}  // namespace
}  // namespace Veltric
