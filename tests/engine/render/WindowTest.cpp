/*
 * Checks the game's window from outside by looking at the pixels it drew. The fixture tests build
 * an App in this process, load a small layout and have the window write PNG files into a temporary
 * folder, then sample the pixels at rects taken from the live layout. Those rects and the pixel
 * helper share a bottom-left origin, so a rect can index a picture directly once the two sizes are
 * known to agree. The remaining tests start the built game binary through a shell and judge it by
 * exit status, printed text and the files it leaves. Tests that open a window skip when there is
 * no display.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/app/App.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ImageDecode.h"
#include "engine/render/WindowService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/save/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::ImageData;
using engine::Rect;
using engine::testing::PixelAt;
using engine::testing::Rgb;

using engine::testing::TempDir;

std::optional<ImageData> ReadPng(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::DecodeImage(bytes);
}

// Runs a shell command; returns its exit status and puts its combined output in out.
int RunCommand(const std::string& command, std::string& out) {
  // popen carries only standard output, so standard error is merged in here; the tests search for
  // messages without caring which stream they came from.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  // A line longer than 511 characters arrives in several pieces, which the append joins again.
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  // pclose waits for the shell and returns a wait status, not the exit code itself. A shell ended
  // by a signal yields -1, which no test here accepts.
  int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Single quotes make the shell take a path with spaces as one argument.
std::string Quoted(const fs::path& p) {
  std::string quoted = p.string();
  quoted.insert(quoted.begin(), '\'');
  quoted.push_back('\'');
  return quoted;
}

bool IsBlack(Rgb c) { return c.r < 16 && c.g < 16 && c.b < 16; }

::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 6) {
  // Both differences are tested, so the tolerance works in either direction: against 255, an
  // actual 249 passes and 248 fails.
  auto close = [&](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r << "," << actual.g << "," << actual.b << ") want ("
                                       << expected.r << "," << expected.g << "," << expected.b << ")";
}

// Samples a point given as fractions of the rect, counted from its bottom-left corner. With x 100
// and width 200, fx 0.1 reads column 120. Fractions below 0 or above 1 are allowed and land
// outside the rect, but the pixel must still lie within the frame because PixelAt checks no
// bounds.
Rgb At(const ImageData& frame, const Rect& r, float fx, float fy) {
  return PixelAt(frame, static_cast<int>(r.x + r.width * fx), static_cast<int>(r.y + r.height * fy));
}

// A window of the game's size showing the test layout (Chinese title, sprite, bar, masked box).
class LayoutWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip or a failed ASSERT in SetUp keeps the test body from running, so the bodies can use
    // window and root without checking them.
    if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display (DISPLAY unset and no Xvfb): window test skipped";
    // Has to be set before the window opens, since Mesa reads it when GL starts.
    engine::testing::UseSoftwareGl();
    engine::AppOptions options;
    options.assetsDir = std::string(UNIVERSITY_SOURCE_DIR) + "/tests/engine/render/fixtures";
    options.dataDir = temp.path().string();
    appOwner = std::make_unique<engine::App>(options);
    window = &app().Service<engine::WindowService>();
    std::string error;
    ASSERT_TRUE(window->Open({"大学生活", 1280, 720}, error)) << error;
    auto doc = app().Service<engine::AssetStore>().LoadJson("Resources/UIPrefab/WindowTest");
    ASSERT_NE(doc, nullptr);
    root = engine::Layout::Instantiate(*doc, app().scene(), ui().common(), "WindowTest");
    ASSERT_NE(root, nullptr);
  }
  engine::App& app() { return *appOwner; }
  engine::UiRoot& ui() { return app().Service<engine::UiRoot>(); }

  // Members are destroyed in reverse order, so the App goes before the folder object whose path it
  // was given.
  TempDir temp;
  std::unique_ptr<engine::App> appOwner;
  engine::WindowService* window = nullptr;
  engine::GameObject* root = nullptr;
};

// The game's window draws a layout: Chinese text, a sprite, a filled bar and a masked child.
TEST_F(LayoutWindowTest, WindowScreenshotShowsTextImageFilledBarAndMaskedChild) {
  // The explicit this-> is needed: in its own initialiser the new local name already hides the
  // accessor of the same name.
  auto& ui = this->ui();
  auto& app = this->app();
  auto& window = *this->window;
  auto rectOf = [&](const char* path) { return root->Find(path)->transform().worldRect(); };
  Rect title = rectOf("Title"), badge = rectOf("Badge"), bar = rectOf("Bar"), mask = rectOf("MaskBox");

  fs::path shot = temp.path() / "frame.png";
  // Nothing else here asks the App to quit, so Run returns only because a timed screenshot also
  // ends the run. ScreenshotNextFrame, used in the next test, leaves the App going.
  window.ScreenshotAfter(0.3, shot.string());
  app.Run();
  // The result must exist before it is read; an empty text means the picture was written.
  ASSERT_TRUE(window.screenshotResult());
  ASSERT_EQ(*window.screenshotResult(), "");
  auto frame = ReadPng(shot);
  ASSERT_TRUE(frame);
  // Equal sizes are what let canvas rects be used as pixel positions below.
  EXPECT_EQ(frame->width, static_cast<int>(ui.screenSize().x));
  EXPECT_EQ(frame->height, static_cast<int>(ui.screenSize().y));

  // Text: strokes of white glyphs in the title's rect, not a filled block.
  int lit = 0, total = 0;
  // total is counted in the loop header, so it is the number of pixels visited.
  for (int y = static_cast<int>(title.y); y < static_cast<int>(title.y + title.height); ++y)
    for (int x = static_cast<int>(title.x); x < static_cast<int>(title.x + title.width); ++x, ++total) {
      Rgb c = PixelAt(*frame, x, y);
      if (c.r > 160 && c.g > 160 && c.b > 160) ++lit;
    }
  // Of 10,000 title pixels, more than 200 and fewer than 5,000 must be bright. Missing text fails
  // the lower bound and a solid block fails the upper one.
  EXPECT_GT(lit, total / 50) << lit << " of " << total << " title pixels lit";
  EXPECT_LT(lit, total / 2) << lit << " of " << total << " title pixels lit";

  // The sprite, its top half orange and its bottom half cyan.
  EXPECT_TRUE(Near(At(*frame, badge, 0.5f, 0.8f), {255, 128, 0}));
  // y runs upwards, so 0.2 is in the lower half; both samples stay well away from the colour edge
  // at the middle.
  EXPECT_TRUE(Near(At(*frame, badge, 0.5f, 0.2f), {0, 200, 255}));

  // The bar filled to 60% over its grey back.
  EXPECT_TRUE(Near(At(*frame, bar, 0.1f, 0.5f), {0, 255, 0}));
  // This sample and the next bracket the 60% edge at 55% and 65%, so a fill wrong by more than a
  // twentieth of the width fails one of them.
  EXPECT_TRUE(Near(At(*frame, bar, 0.55f, 0.5f), {0, 255, 0}));
  EXPECT_TRUE(Near(At(*frame, bar, 0.65f, 0.5f), {64, 64, 64}));
  EXPECT_TRUE(Near(At(*frame, bar, 0.95f, 0.5f), {64, 64, 64}));

  // The masked child shows inside the mask only; the hidden mask graphic draws nothing.
  EXPECT_TRUE(Near(At(*frame, mask, 0.5f, 0.5f), {255, 255, 0}));
  // Half a width left of the mask, and on the next line half a height above it; yellow here would
  // mean the child was drawn unclipped.
  EXPECT_TRUE(IsBlack(At(*frame, mask, -0.5f, 0.5f)));
  EXPECT_TRUE(IsBlack(At(*frame, mask, 0.5f, 1.5f)));
}

// A click in the window reaches the widget under it (SDL's y-down flipped to the canvas), and a
// resized window resizes the canvas.
// Pictures along a run: undrawn frames take none, the next drawn frame is written and the App
// goes on, and a picture taken later shows the layout as it is then.
TEST_F(LayoutWindowTest, PicturesAlongARunKeepTheAppGoing) {
  const fs::path first = temp.path() / "first.png", second = temp.path() / "second.png";
  window->SetDrawing(false);
  // Asked for once only: the request has to outlive the undrawn frame and be met by the drawn one
  // after it.
  window->ScreenshotNextFrame(first.string());
  app().Frame(1.0 / 30);
  EXPECT_FALSE(window->screenshotResult()) << "an undrawn frame writes no picture";
  window->SetDrawing(true);
  app().Frame(1.0 / 30);
  ASSERT_TRUE(window->screenshotResult());
  EXPECT_EQ(*window->screenshotResult(), "");
  EXPECT_FALSE(app().quitRequested());

  root->Find("Badge")->SetActive(false);
  window->ScreenshotNextFrame(second.string());
  app().Frame(1.0 / 30);
  auto before = ReadPng(first), after = ReadPng(second);
  // The second request's result is not read, so this is where a missing second picture shows.
  ASSERT_TRUE(before && after);
  const Rect badge = root->Find("Badge")->transform().worldRect();
  // The centre lies on the border between the badge's two colours, so the check asks only for a
  // difference, not for a given colour.
  const Rgb shown = At(*before, badge, 0.5f, 0.5f), hidden = At(*after, badge, 0.5f, 0.5f);
  EXPECT_FALSE(shown.r == hidden.r && shown.g == hidden.g && shown.b == hidden.b) << "the second picture is of its own frame";
  EXPECT_FALSE(app().quitRequested());
}

TEST_F(LayoutWindowTest, WindowInputAndResizeReachTheUi) {
  auto& ui = this->ui();
  auto& app = this->app();
  EXPECT_EQ(ui.screenSize(), window->window()->pixelSize());
  int clicks = 0;
  root->Find("Badge")->AddComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  app.Frame(1.0 / 30);

  // The badge sits low on the screen, so a point not flipped would miss it.
  Rect badge = root->Find("Badge")->transform().worldRect();
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(badge.center().x);
  // SDL counts y from the top: on a canvas 720 high, a centre at y 100 becomes 620.
  e.button.y = static_cast<int>(ui.screenSize().y - badge.center().y);
  SDL_PushEvent(&e);
  // SDL_PushEvent copies the event, so the same struct serves again and the release keeps the
  // button and position of the press. Both are handled in the one frame below and must make
  // exactly one click.
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
  app.Frame(1.0 / 30);
  EXPECT_EQ(clicks, 1);

  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 600);
  // The display server may apply a resize late, so frames are run until the canvas follows, giving
  // up after 200 tries of at least 10 ms, about two seconds.
  for (int i = 0; i < 200 && ui.screenSize() != engine::Vec2{800, 600}; ++i) {
    app.Frame(1.0 / 30);
    SDL_Delay(10);
  }
  EXPECT_EQ(ui.screenSize(), (engine::Vec2{800, 600}));
  // One more frame, so that the draw list is built with the canvas already at its new size.
  app.Frame(1.0 / 30);
  EXPECT_EQ(ui.drawList().canvasSize, (engine::Vec2{800, 600}));
}

TEST(WindowTest, GameBinaryWritesItsWindowAsPng) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display (DISPLAY unset and no Xvfb): window test skipped";
  engine::testing::UseSoftwareGl();
  TempDir temp;
  fs::path shot = temp.path() / "shot.png";
  std::string out;
  int status = RunCommand(std::string(UNIVERSITY_BINARY) + " --data " + Quoted(temp.path() / "data") +
                              " --screenshot " + Quoted(shot) + " --after 0.5",
                          out);
  ASSERT_EQ(status, 0) << out;
  auto frame = ReadPng(shot);
  ASSERT_TRUE(frame) << out;
  // No size is passed on the command line, so this is the binary's own choice.
  EXPECT_EQ(frame->width, 1280);
  EXPECT_EQ(frame->height, 720);

  // RunCommand appends, so the text of the first run must go before the second is searched.
  out.clear();
  status = RunCommand(std::string(UNIVERSITY_BINARY) + " --data " + Quoted(temp.path() / "data") +
                          " --screenshot " + Quoted(temp.path() / "missing-dir" / "shot.png") + " --after 0",
                      out);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("screenshot not written"), std::string::npos) << out;
}

// These need no display: the refusal comes before any window.
TEST(WindowTest, ScreenshotIsRefusedHeadlessAndAMissingDisplayIsExplained) {
  TempDir temp;
  std::string out;
  int status = RunCommand(std::string(UNIVERSITY_BINARY) + " --headless --data " + Quoted(temp.path()) +
                              " --screenshot " + Quoted(temp.path() / "x.png"),
                          out);
  // A refused combination of options exits with 2, while the failures met during a run exit with
  // 1.
  EXPECT_EQ(status, 2) << out;
  EXPECT_NE(out.find("--headless"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(temp.path() / "x.png"));

  out.clear();
  // env -u changes only the child's environment. SDL_VIDEODRIVER goes too, because it could select
  // a driver that needs no display and the run would then not fail.
  status = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(UNIVERSITY_BINARY) +
                          " --data " + Quoted(temp.path()) + " --run-for 0.1",
                      out);
  EXPECT_EQ(status, 1) << out;
  EXPECT_NE(out.find("no display: run with --headless or set DISPLAY"), std::string::npos) << out;

  out.clear();
  status = RunCommand("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(UNIVERSITY_BINARY) + " --headless --data " +
                          Quoted(temp.path()) + " --run-for 0.1",
                      out);
  EXPECT_EQ(status, 0) << out;
}

}  // namespace
