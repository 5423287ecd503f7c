/*
 * Checks the activity panel from its request to the opened link. Opening the panel asks the server
 * for activities, the fixture's Answer supplies the JSON, and the tests then tap the button and
 * look at the browser, the pending downloads and whether the panel closed. The last test skips the
 * network and hands pictures straight to the panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/app/SystemBrowser.h"
#include "engine/net/Network.h"
#include "startup/promo/PanelPaiFace.h"
#include "tests/startup/StartupPanelFixture.h"

namespace Veltric {
namespace {

const std::string kRoot = "UIRoot/Common/PanelPaiFace";

struct PanelPaiFaceTest : testing::StartupPanelFixture {
  // A failed open is reported with EXPECT because ASSERT cannot be used in a function that returns
  // a value; the caller then gets null.
  PanelPaiFace* Open() {
    auto opened = panels().Open<PanelPaiFace>(PanelPaiFaceData{}, engine::PanelManager::kCommon);
    EXPECT_TRUE(opened);
    return opened ? *opened : nullptr;
  }
  engine::SystemBrowser& browser() { return h.app().Service<engine::SystemBrowser>(); }
  std::size_t downloads() { return h.app().Service<engine::Network>().client().PendingCount(); }
};

// The button is tapped twice, once with no answer yet and once after an empty list. Both times the
// panel stays open and no link is opened.
TEST_F(PanelPaiFaceTest, GoDoesNothingBeforeAnAnswerOrWithoutActivities) {
  Open();
  EXPECT_EQ(requests, std::vector<std::string>{HttpManager::Instance().serverUrl + "/v1/activity"});
  ASSERT_TRUE(ui.Tap(kRoot + "/BtnSure"));
  EXPECT_TRUE(panels().IsOpen<PanelPaiFace>());
  Answer(R"({"errno": 1, "msg": "", "data": []})");
  ASSERT_TRUE(ui.Tap(kRoot + "/BtnSure"));
  EXPECT_TRUE(panels().IsOpen<PanelPaiFace>());
  EXPECT_EQ(browser().lastOpened(), "");
}

TEST_F(PanelPaiFaceTest, OnlyTheFirstActivityCountsAndALinkWithoutPictureStillOpens) {
  PanelPaiFace* panel = Open();
  Answer(R"({"errno": 1, "msg": "", "data": [{"img_url": "", "jump_url": "https://example.org/first"},
                                             {"img_url": "http://127.0.0.1:1/b.png", "jump_url": "https://example.org/second"}]})");
  EXPECT_EQ(panel->jumpUrl(), "https://example.org/first");
  // The second entry does have a picture address, so zero downloads also proves that it was not
  // used in place of the first.
  EXPECT_EQ(downloads(), 0u);
  ASSERT_TRUE(ui.Tap(kRoot + "/BtnSure"));
  EXPECT_EQ(browser().lastOpened(), "https://example.org/first");
  EXPECT_FALSE(panels().IsOpen<PanelPaiFace>());
}

TEST_F(PanelPaiFaceTest, ALinkThatIsNotTheWebIsNeverOpened) {
  PanelPaiFace* panel = Open();
  Answer(R"j({"errno": 1, "msg": "", "data": [{"img_url": "file:///etc/passwd", "jump_url": "javascript:alert(1)"}]})j");
  EXPECT_EQ(panel->jumpUrl(), "");
  EXPECT_EQ(downloads(), 0u);
  ASSERT_TRUE(ui.Tap(kRoot + "/BtnSure"));
  EXPECT_TRUE(panels().IsOpen<PanelPaiFace>());
  EXPECT_EQ(browser().lastOpened(), "");
}

// uv is in fractions of the picture, not in pixels.
struct BannerCase {
  int width, height;
  engine::Rect uv;
};

TEST_F(PanelPaiFaceTest, TheBannerIsTheLowerLeftCornerClampedToThePicture) {
  PanelPaiFace* panel = Open();
  auto* image = h.Find(kRoot + "/SprImg")->GetComponent<engine::RawImage>();
  // The numbers fit a window of 500 by 700 pixels: 1000x1400 shows 500/1000 and 700/1400, and y is
  // 1 - 0.5. A side shorter than the window is shown whole, as with 350 high, where the height
  // stays 1 and y is 0.
  for (const BannerCase& c : {BannerCase{500, 700, {0, 0, 1, 1}}, BannerCase{1000, 1400, {0, 0.5f, 0.5f, 0.5f}},
                              BannerCase{100, 200, {0, 0, 1, 1}}, BannerCase{1000, 350, {0, 0, 0.5f, 1}}}) {
    // Four bytes for each pixel.
    engine::ImageData picture{c.width, c.height, std::vector<std::uint8_t>(static_cast<std::size_t>(c.width * c.height * 4))};
    panel->ShowBanner(std::move(picture));
    ASSERT_NE(image->texture, nullptr);
    EXPECT_EQ(image->texture->width(), c.width);
    EXPECT_FLOAT_EQ(image->uvRect.x, c.uv.x);
    EXPECT_FLOAT_EQ(image->uvRect.y, c.uv.y) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(image->uvRect.width, c.uv.width);
    EXPECT_FLOAT_EQ(image->uvRect.height, c.uv.height);
  }
}

}  // namespace
}  // namespace Veltric
