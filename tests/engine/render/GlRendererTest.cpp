/*
 * Draws small lists of quads in a real window with GlRenderer, reads the pixels back and compares
 * single points with expected colours. The fixture opens the window, then creates the renderer;
 * each test fills list_ and calls Render, which draws and reads back the frame. Quad, State and
 * MakeTexture build the input, and Near absorbs rounding in the colours. The same fixture also
 * serves tests of buffer reuse, broken lists, PNG output and the translation of SDL events into
 * canvas input.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/ImageDecode.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Window.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::ImageData;
using engine::Texture;
using engine::UIVertex;
using engine::Vec2;
using engine::testing::PixelAt;
using engine::testing::Rgb;

// The pixel positions in the tests are worked out for this size, so changing it means redoing
// them.
constexpr int kWidth = 200, kHeight = 100;

std::vector<UIVertex> Quad(float x0, float y0, float x1, float y1, Color c = {1, 1, 1, 1}) {
  // bottom-left, top-left, top-right, bottom-right; v = 0 is the texture's top row
  return {{{x0, y0}, {0, 1}, c}, {{x0, y1}, {0, 0}, c}, {{x1, y1}, {1, 0}, c}, {{x1, y0}, {1, 1}, c}};
}

// The byte count is not checked against w x h x 4, and one test relies on that to pass in a short
// buffer.
std::shared_ptr<Texture> MakeTexture(int w, int h, std::vector<uint8_t> rgba, bool repeat = false) {
  ImageData px;
  px.width = w;
  px.height = h;
  px.rgba = std::move(rgba);
  return std::make_shared<Texture>(std::move(px), repeat);
}

// A stencilRef of 0 means outside any mask; content within one mask uses 1, within two nested
// masks 2.
DrawCommand State(std::shared_ptr<Texture> texture = nullptr, int stencilRef = 0) {
  DrawCommand s;
  s.texture = std::move(texture);
  s.stencilRef = stencilRef;
  return s;
}

::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 3) {
  // Both differences are tested because either channel value may be the larger one.
  auto close = [&](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
    return ::testing::AssertionSuccess();
  std::ostringstream out;
  out << "got (" << actual.r << "," << actual.g << "," << actual.b << ") want (" << expected.r << "," << expected.g
      << "," << expected.b << ")";
  return ::testing::AssertionFailure() << out.str();
}

const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running. TearDown still runs then, which is fine
    // because resetting an empty unique_ptr does nothing.
    if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display (DISPLAY unset and no Xvfb): window tests skipped";
    engine::testing::UseSoftwareGl();
    std::string error;
    window_ = engine::Window::Open({"renderer test", kWidth, kHeight}, error);
    ASSERT_TRUE(window_) << error;
    // Must follow the window, because GL calls need a current context.
    renderer_ = engine::GlRenderer::Create(error);
    ASSERT_TRUE(renderer_) << error;
    // With the canvas as large as the window's pixel area, one canvas unit is one pixel and quad
    // coordinates can be compared directly with pixel positions.
    list_.canvasSize = window_->pixelSize();
  }
  void TearDown() override {
    // The renderer goes first: GL objects have to be deleted while their context still exists.
    renderer_.reset();
    window_.reset();
  }

  // list_ is left as it is, so a second call draws the same content again and a test that wants a
  // new picture clears the list itself.
  ImageData Render() {
    renderer_->Draw(list_, window_->pixelSize());
    return renderer_->ReadPixels(window_->pixelSize());
  }

  // Kept in this order, since members are destroyed in reverse and the renderer would still go
  // before the window.
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::GlRenderer> renderer_;
  DrawList list_;
};

TEST_F(GlRendererTest, FlatQuadLandsWherePositionsSayBottomLeftOrigin) {
  list_.AddQuads(Quad(10, 10, 50, 30, {1, 0, 0, 1}), State());
  ImageData frame = Render();
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);
  EXPECT_TRUE(Near(PixelAt(frame, 30, 20), kRed));
  EXPECT_TRUE(Near(PixelAt(frame, 30, 80), kBlack));  // the same x near the top stays clear
  EXPECT_TRUE(Near(PixelAt(frame, 100, 20), kBlack));
}

TEST_F(GlRendererTest, TextureTopRowIsAtTheTopAndTintMultiplies) {
  // 2x2: top row red, green; bottom row blue, white.
  auto tex = MakeTexture(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
  list_.AddQuads(Quad(0, 0, 100, 100), State(tex));
  list_.AddQuads(Quad(100, 0, 200, 100, {1, 0, 0, 1}), State(tex));  // red tint
  // Each texel covers 50 units of the left quad, with centres at 25 and 75.
  ImageData frame = Render();
  // Points in the outer quarters sample one texel only (linear filtering, clamped edges).
  EXPECT_TRUE(Near(PixelAt(frame, 10, 90), kRed));
  EXPECT_TRUE(Near(PixelAt(frame, 90, 90), kGreen));
  EXPECT_TRUE(Near(PixelAt(frame, 10, 10), kBlue));
  EXPECT_TRUE(Near(PixelAt(frame, 90, 10), kWhite));
  EXPECT_TRUE(Near(PixelAt(frame, 190, 90), kBlack));  // green x red tint
  EXPECT_TRUE(Near(PixelAt(frame, 190, 10), kRed));    // white x red tint
}

TEST_F(GlRendererTest, StraightAlphaBlendsOverWhatIsBelow) {
  list_.AddQuads(Quad(0, 0, 100, 100, {0, 0, 1, 1}), State());
  list_.AddQuads(Quad(0, 0, 100, 100, {1, 0, 0, 0.5f}), State());
  // Half of red plus half of blue is 127.5 in both channels, which may round either way.
  EXPECT_TRUE(Near(PixelAt(Render(), 50, 50), {128, 0, 127}, 2));
}

TEST_F(GlRendererTest, MaskClipsItsChildToTheOpaquePartOfItsShape) {
  // Mask picture: left half opaque, right half transparent; it covers x 0..100.
  auto maskTex = MakeTexture(2, 1, {255, 255, 255, 255, 255, 255, 255, 0});
  // A mask is opened and closed with the same quad and state, so the pop can undo exactly what the
  // push marked.
  list_.PushMask(Quad(0, 0, 100, 100), State(maskTex, 1));
  list_.AddQuads(Quad(0, 0, 200, 100, {1, 0, 0, 1}), State(nullptr, 1));
  list_.PopMask(Quad(0, 0, 100, 100), State(maskTex, 1));
  list_.AddQuads(Quad(150, 0, 200, 50, {0, 1, 0, 1}), State());  // after the pop nothing is masked
  ImageData frame = Render();
  // The texel centres lie at x = 25 and x = 75, so x = 20 sees full opacity and x = 80 none, with
  // no blend between them.
  EXPECT_TRUE(Near(PixelAt(frame, 20, 50), kRed));
  EXPECT_TRUE(Near(PixelAt(frame, 80, 50), kBlack));   // transparent part of the mask
  EXPECT_TRUE(Near(PixelAt(frame, 140, 50), kBlack));  // outside the mask
  EXPECT_TRUE(Near(PixelAt(frame, 175, 25), kGreen));
}

TEST_F(GlRendererTest, NestedMasksIntersectAndPopRestoresTheOuter) {
  // The outer mask covers x 0..120 and the inner x 60..200, so only 60..120 is open at depth 2.
  list_.PushMask(Quad(0, 0, 120, 100), State(nullptr, 1));
  list_.PushMask(Quad(60, 0, 200, 100), State(nullptr, 2));
  list_.AddQuads(Quad(0, 0, 200, 50, {1, 0, 0, 1}), State(nullptr, 2));
  list_.PopMask(Quad(60, 0, 200, 100), State(nullptr, 2));
  // Back at depth 1, this strip fills the upper half and should show over the whole outer range
  // 0..120, while the lower strip above was held to 60..120.
  list_.AddQuads(Quad(0, 50, 200, 100, {0, 0, 1, 1}), State(nullptr, 1));
  list_.PopMask(Quad(0, 0, 120, 100), State(nullptr, 1));
  ImageData frame = Render();
  EXPECT_TRUE(Near(PixelAt(frame, 90, 25), kRed));     // inside both
  // Black here also shows that the mask quads, white by default, paint no colour of their own.
  EXPECT_TRUE(Near(PixelAt(frame, 30, 25), kBlack));   // inside the outer only
  EXPECT_TRUE(Near(PixelAt(frame, 150, 25), kBlack));  // inside the inner only
  EXPECT_TRUE(Near(PixelAt(frame, 30, 75), kBlue));    // the outer again after the inner's pop
  EXPECT_TRUE(Near(PixelAt(frame, 150, 75), kBlack));
}

TEST_F(GlRendererTest, InvertedChildShowsOnlyOutsideTheMask) {
  list_.PushMask(Quad(50, 25, 150, 75), State(nullptr, 1));
  DrawCommand cutout = State(nullptr, 1);
  // The reference stays at 1, as for a normal child; this flag alone turns the test around, so the
  // child appears where the mask is not.
  cutout.stencilInverted = true;
  list_.AddQuads(Quad(0, 0, 200, 100, {0, 0, 1, 1}), cutout);
  list_.PopMask(Quad(50, 25, 150, 75), State(nullptr, 1));
  ImageData frame = Render();
  EXPECT_TRUE(Near(PixelAt(frame, 100, 50), kBlack));  // the hole
  EXPECT_TRUE(Near(PixelAt(frame, 10, 10), kBlue));
  EXPECT_TRUE(Near(PixelAt(frame, 190, 90), kBlue));
}

TEST_F(GlRendererTest, ClipRectScissorsInCanvasOrientation) {
  DrawCommand clipped = State();
  // Keeps the lowest 30 units of the left half. Measured from the top, the band would lie at y
  // 70..100 and the point (50, 10) would be black.
  clipped.clipRect = engine::Rect{0, 0, 100, 30};
  list_.AddQuads(Quad(0, 0, 200, 100, {0, 1, 0, 1}), clipped);
  ImageData frame = Render();
  EXPECT_TRUE(Near(PixelAt(frame, 50, 10), kGreen));
  EXPECT_TRUE(Near(PixelAt(frame, 50, 60), kBlack));
  EXPECT_TRUE(Near(PixelAt(frame, 150, 10), kBlack));
}

TEST_F(GlRendererTest, UvOffsetWrapsOnRepeatingTextures) {
  auto tex = MakeTexture(2, 1, {255, 0, 0, 255, 0, 255, 0, 255}, /*repeat=*/true);
  DrawCommand shifted = State(tex);
  // At x = 25, u is 0.25 + 0.5 = 0.75, the centre of the green texel. At x = 75, u is 1.25, which
  // wraps to 0.25 and gives red.
  shifted.uvOffset = {0.5f, 0};
  list_.AddQuads(Quad(0, 0, 100, 100), shifted);
  ImageData frame = Render();
  EXPECT_TRUE(Near(PixelAt(frame, 25, 50), kGreen));
  EXPECT_TRUE(Near(PixelAt(frame, 75, 50), kRed));  // wrapped around
}

TEST_F(GlRendererTest, GreyAndBlurMaterials) {
  DrawCommand grey = State();
  grey.material = engine::Material::Grey;
  list_.AddQuads(Quad(0, 0, 100, 100, {1, 0, 0, 1}), grey);
  // A hard red/green edge in a 16-texel texture: blurred, the texels next to the edge mix.
  std::vector<uint8_t> edge;
  // Texels 0 to 7 are red and 8 to 15 green. Over the quad's 100 units each is 6.25 wide, which
  // puts the edge at x = 150.
  for (int x = 0; x < 16; ++x) edge.insert(edge.end(), {uint8_t(x < 8 ? 255 : 0), uint8_t(x < 8 ? 0 : 255), 0, 255});
  DrawCommand blur = State(MakeTexture(16, 1, edge));
  blur.material = engine::Material::Blur;
  list_.AddQuads(Quad(100, 0, 200, 100), blur);
  ImageData frame = Render();
  // Pure red becomes 76 in each channel, about 0.3 of 255. An even average of the channels would
  // give 85, so the weights differ by channel.
  EXPECT_TRUE(Near(PixelAt(frame, 50, 50), {76, 76, 76}, 2));
  // This point lies in texel 7, the last red one, and must still show a clear share of green.
  Rgb nearEdge = PixelAt(frame, 148, 50);
  EXPECT_GT(nearEdge.r, 40);
  EXPECT_GT(nearEdge.g, 40);
  EXPECT_TRUE(Near(PixelAt(frame, 102, 50), kRed, 8));  // far from the edge it stays
}

TEST_F(GlRendererTest, ChangedTextureIsUploadedAgainAndDroppedOnesAreFreed) {
  auto tex = MakeTexture(1, 1, {255, 0, 0, 255});
  list_.AddQuads(Quad(0, 0, 100, 100), State(tex));
  EXPECT_TRUE(Near(PixelAt(Render(), 50, 50), kRed));
  tex->MutablePixels().rgba = {0, 0, 255, 255};
  // Writing the pixels changes the copy in memory; this call announces the change to the renderer.
  tex->MarkChanged();
  EXPECT_TRUE(Near(PixelAt(Render(), 50, 50), kBlue));
  size_t cached = renderer_->textures().size();
  // The list's command and tex both refer to the texture, so both have to let go before it can be
  // dropped.
  list_.Clear();
  tex.reset();
  // The frame itself is not looked at; the count is taken after one more draw, by which time the
  // cached texture must be gone.
  Render();
  EXPECT_EQ(renderer_->textures().size(), cached - 1);
}

// A frame like the last is drawn from the buffers already on the GPU; changed vertices are sent
// again (into the same buffer) and show at once, and another list never passes for the last one.
TEST_F(GlRendererTest, BuffersAreSentOnlyWhenTheirStampMoves) {
  list_.AddQuads(Quad(0, 0, 100, 100, {1, 0, 0, 1}), State());
  EXPECT_TRUE(Near(PixelAt(Render(), 50, 50), kRed));
  // Taken after the first frame, so its own uploads do not count below.
  uint64_t sent = renderer_->uploadCount();
  EXPECT_TRUE(Near(PixelAt(Render(), 50, 50), kRed));
  EXPECT_EQ(renderer_->uploadCount(), sent);  // nothing changed, nothing sent

  // Edits the vertices in place, past AddQuads, so the change has to be announced by hand
  // afterwards.
  for (UIVertex& v : list_.vertices) v.color = {0, 0, 1, 1};
  list_.MarkVerticesChanged();
  EXPECT_TRUE(Near(PixelAt(Render(), 50, 50), kBlue));
  // Exactly one more upload: the vertices are sent again, while the unchanged indices are not.
  EXPECT_EQ(renderer_->uploadCount(), sent + 1);

  // Has the same size and shape as list_ and differs only in colour, so a renderer that compared
  // mere counts would show blue again.
  DrawList other;
  other.canvasSize = list_.canvasSize;
  other.AddQuads(Quad(0, 0, 100, 100, {0, 1, 0, 1}), State());
  renderer_->Draw(other, window_->pixelSize());
  EXPECT_TRUE(Near(PixelAt(renderer_->ReadPixels(window_->pixelSize()), 50, 50), kGreen));
}

TEST_F(GlRendererTest, BrokenListsDrawNothingInsteadOfReadingPastBuffers) {
  list_.AddQuads(Quad(0, 0, 100, 100, {1, 0, 0, 1}), State());
  // Valid indices for one quad are 0 to 3.
  list_.indices.back() = 999;  // past the four vertices
  EXPECT_TRUE(Near(PixelAt(Render(), 50, 50), kBlack));
  // Each broken list starts from an empty one, so the fault before it cannot be what keeps the
  // frame black.
  list_.Clear();
  list_.AddQuads(Quad(0, 0, 100, 100, {1, 0, 0, 1}), State());
  list_.commands.back().indexCount = 600;  // past the index buffer
  EXPECT_TRUE(Near(PixelAt(Render(), 50, 50), kBlack));
  list_.Clear();
  // A 4 x 4 RGBA image needs 64 bytes and this one has 3, so uploading it would read far past the
  // end.
  list_.AddQuads(Quad(0, 0, 100, 100, {1, 0, 0, 1}), State(MakeTexture(4, 4, {1, 2, 3})));  // short pixel buffer
  EXPECT_TRUE(Near(PixelAt(Render(), 50, 50), kRed));  // drawn as a flat placeholder
}

TEST_F(GlRendererTest, ScreenshotPngRoundTrips) {
  list_.AddQuads(Quad(0, 0, 40, 20, {1, 0, 0, 1}), State());
  ImageData frame = Render();
  // The process id keeps test runs at the same time from sharing a file.
  auto path = std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(engine::WritePng(path.string(), frame, error)) << error;
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator stop the line from being parsed as a function
  // declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Removed before the checks below, so that a failing one leaves no file behind.
  std::filesystem::remove(path);
  auto decoded = engine::DecodeImage(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, kWidth);
  EXPECT_EQ(decoded->height, kHeight);
  // The red quad is at the bottom of the canvas, so finding it there after the round trip shows
  // that the rows were not flipped on the way.
  EXPECT_TRUE(Near(PixelAt(*decoded, 5, 5), kRed));
  EXPECT_TRUE(Near(PixelAt(*decoded, 5, 50), kBlack));
  // A failed write is reported through the return value, with the path in the error text.
  EXPECT_FALSE(engine::WritePng("/nonexistent-dir/x.png", frame, error));
  EXPECT_NE(error.find("/nonexistent-dir/x.png"), std::string::npos);
}

// SDL's top-left, y-down window points reach the UI bottom-left, y-up.
struct Recorder : engine::WindowInput {
  std::vector<std::string> log;
  void Add(const char* what, int id, Vec2 p) {
    // Points are logged with one decimal, which is enough to show the half-pixel positions
    // expected below.
    char line[96];
    std::snprintf(line, sizeof line, "%s %d %.1f %.1f", what, id, p.x, p.y);
    log.emplace_back(line);
  }
  void PointerDown(int id, Vec2 p) override { Add("down", id, p); }
  void PointerUp(int id, Vec2 p) override { Add("up", id, p); }
  void PointerMove(int id, Vec2 p) override { Add("move", id, p); }
  // Logs the steps and leaves out the position.
  void Wheel(Vec2, Vec2 steps) override { Add("wheel", 0, steps); }
  void TextInput(const std::string& utf8) override { log.push_back("text " + utf8); }
  void KeyPress(engine::Key key) override { log.push_back("key " + std::to_string(static_cast<int>(key))); }
  // Not logged, so a resize sent by the window system cannot disturb the comparison.
  void Resized(Vec2) override {}
  void CloseRequested() override { log.push_back("quit"); }
};

TEST_F(GlRendererTest, WindowEventsBecomeCanvasInput) {
  Recorder rec;
  window_->PollEvents(rec);  // whatever the window manager sent at open
  rec.log.clear();
  // SDL_PushEvent copies the event into the queue, so e can be reused right after each push.
  auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  // The pixel's centre is reported: x is 10 + 0.5, and y is 100 - (20 + 0.5) = 79.5 once the axis
  // is turned.
  e.button.x = 10;
  e.button.y = 20;
  push(e);
  // Only the type changes, so the release carries the same button and position as the press.
  e.type = SDL_MOUSEBUTTONUP;
  push(e);
  // SDL_Event is a union; without clearing it, bytes of the mouse event would be read as finger
  // fields.
  e = {};
  e.type = SDL_FINGERDOWN;
  // SDL's finger id 77 arrives as pointer 1, while the mouse is pointer 0.
  e.tfinger.fingerId = 77;
  // Finger positions are fractions of the window: 0.5 x 200 = 100 and (1 - 0.25) x 100 = 75, with
  // no half-pixel shift.
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.25f;
  push(e);
  e.type = SDL_FINGERUP;
  push(e);
  e = {};
  e.type = SDL_TEXTINPUT;
  // The text field is a fixed array inside the event, so the string is copied in, bounded by the
  // array's size.
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "学生");
  push(e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_BACKSPACE;
  push(e);
  e = {};
  e.type = SDL_QUIT;
  push(e);
  window_->PollEvents(rec);
  // The order matters as well as the content: one poll has to deliver the whole queue in the order
  // it was pushed. The backspace shows up as key 0, the numeric value of its engine key.
  std::vector<std::string> want = {"down 0 10.5 79.5", "up 0 10.5 79.5", "down 1 100.0 75.0", "up 1 100.0 75.0",
                                   "text 学生", "key 0", "quit"};
  EXPECT_EQ(rec.log, want);
}

}  // namespace
