/*
 * Draws a DrawList with OpenGL: one shared vertex and index buffer, and one command at a time with
 * its own program, texture, scissor and stencil state. Create must succeed first and needs a
 * current GL context, as do the later calls and the destructor. Draw clears the frame, lets Upload
 * refresh the buffers when the list's stamps have changed, then runs the commands in list order.
 * That order matters, because mask commands build up stencil values that later commands test.
 * ReadPixels copies the finished picture back.
 */
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Two floats of position, two of uv and four of colour; padding or a new member would break this
// layout.
static_assert(sizeof(UIVertex) == 8 * sizeof(float), "UIVertex is uploaded as 8 packed floats");

// Canvas pixels (origin bottom-left) to clip space.
const char* kVertexShader = R"(#version 330 core
uniform vec2 uCanvasSize;
uniform vec2 uUvOffset;
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition / uCanvasSize * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv + uUvOffset;
  vColor = aColor;
}
)";

const char* kDefaultShader = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Weighs the channels by perceived brightness: pure red (1, 0, 0) becomes the grey 0.299. The tint
// is applied first, so it is turned grey as well, and alpha is kept.
const char* kGreyShader = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTexture, vUv) * vColor;
  float luminance = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(vec3(luminance), c.a);
}
)";

// 5x5 binomial (near-gaussian) blur, taps two texels apart so the softening shows at UI sizes.
const char* kBlurShader = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec2 texel = 2.0 / vec2(textureSize(uTexture, 0));
  float weights[5] = float[](1.0, 4.0, 6.0, 4.0, 1.0);
  vec4 sum = vec4(0.0);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      sum += weights[x] * weights[y] * texture(uTexture, vUv + vec2(x - 2, y - 2) * texel);
  fragColor = sum / 256.0 * vColor;
}
)";

// A mask's shape marks the stencil only where its picture is not transparent.
const char* kMaskShader = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  if (texture(uTexture, vUv).a <= 0.01) discard;
  fragColor = vec4(1.0);
}
)";

}  // namespace

// On failure the half-built renderer is destroyed on return; the programs built so far go with it,
// and error holds the log of the one that failed.
std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  if (!(r->default_ = GlProgram::Build(kVertexShader, kDefaultShader, error))) return nullptr;
  if (!(r->grey_ = GlProgram::Build(kVertexShader, kGreyShader, error))) return nullptr;
  if (!(r->blur_ = GlProgram::Build(kVertexShader, kBlurShader, error))) return nullptr;
  if (!(r->mask_ = GlProgram::Build(kVertexShader, kMaskShader, error))) return nullptr;

  glGenVertexArrays(1, &r->vao_);
  glGenBuffers(1, &r->vbo_);
  glGenBuffers(1, &r->ibo_);
  // The vertex array remembers the index buffer binding and the attribute layout, so it is bound
  // before they are set up. Later draws only need to bind vao_ again.
  glBindVertexArray(r->vao_);
  glBindBuffer(GL_ARRAY_BUFFER, r->vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->ibo_);
  auto stride = static_cast<GLsizei>(sizeof(UIVertex));
  glEnableVertexAttribArray(0);
  // With a buffer bound to GL_ARRAY_BUFFER, the last argument is a byte offset into the vertex and
  // not a real address.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UIVertex, color)));
  glBindVertexArray(0);
  return r;
}

// The programs are deleted by their own destructors, after this body has run.
GlRenderer::~GlRenderer() {
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

// Sends a buffer only when the list says it changed since the last upload; a buffer that still
// has room is rewritten in place. A list whose indices point past its vertices is not drawn: the
// GPU must never read outside the buffer.
bool GlRenderer::Upload(const DrawList& list) {
  if (list.vertices.empty() || list.indices.empty()) return false;
  bool verticesNew = list.vertexStamp != uploaded_.vertexStamp;
  bool indicesNew = list.indexStamp != uploaded_.indexStamp;
  if (verticesNew || indicesNew) {
    auto vertexCount = static_cast<uint32_t>(list.vertices.size());
    // The highest index decides for the whole list: with 4 vertices, an index of 3 passes and 4
    // fails. The scan runs only when a stamp has changed, and its result is kept in
    // uploaded_.valid for the frames in between.
    uploaded_.valid = *std::max_element(list.indices.begin(), list.indices.end()) < vertexCount;
    if (!uploaded_.valid) Log::Error("renderer: draw list indices past its ", vertexCount, " vertices; frame skipped");
  }
  if (!uploaded_.valid) {
    uploaded_.vertexStamp = list.vertexStamp;
    uploaded_.indexStamp = list.indexStamp;
    return false;
  }
  glBindVertexArray(vao_);
  if (verticesNew) {
    // The GL_ARRAY_BUFFER binding is not part of the vertex array, so it has to be set here; the
    // index buffer below is already bound through vao_.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    SendBuffer(GL_ARRAY_BUFFER, list.vertices.data(), list.vertices.size() * sizeof(UIVertex), uploaded_.vertexBytes);
    uploaded_.vertexStamp = list.vertexStamp;
  }
  if (indicesNew) {
    SendBuffer(GL_ELEMENT_ARRAY_BUFFER, list.indices.data(), list.indices.size() * sizeof(uint32_t), uploaded_.indexBytes);
    uploaded_.indexStamp = list.indexStamp;
  }
  if (verticesNew || indicesNew) ++uploadCount_;
  return true;
}

// Writes to whatever buffer is bound to target, so the caller binds it first. capacity is the size
// reserved on the GPU, not the bytes in use, and is updated here when the buffer grows.
void GlRenderer::SendBuffer(unsigned target, const void* data, size_t bytes, size_t& capacity) {
  if (bytes <= capacity) {
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    return;
  }
  // A first upload of 1000 bytes reserves 1500, so later lists of up to 1500 bytes are rewritten
  // in place.
  capacity = bytes + bytes / 2;  // room to grow without a new buffer each frame
  glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

void GlRenderer::Draw(const DrawList& list, Vec2 framebufferPixels) {
  textures_.CollectUnused();
  auto fbW = static_cast<GLsizei>(framebufferPixels.x), fbH = static_cast<GLsizei>(framebufferPixels.y);
  glViewport(0, 0, fbW, fbH);
  // The scissor test and the write masks also limit glClear, so they are opened up before the
  // clear; a leftover clip or mask would leave parts of the old frame standing.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(0, 0, 0, 1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // The clear has already happened, so a list that cannot be drawn leaves a black frame. The
  // canvas size is a divisor in the scale below and in the vertex shader, so it must be above
  // zero.
  if (!Upload(list) || list.canvasSize.x <= 0 || list.canvasSize.y <= 0) return;

  glEnable(GL_BLEND);
  // Straight alpha; the destination's alpha accumulates coverage.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_STENCIL_TEST);
  glActiveTexture(GL_TEXTURE0);
  // Framebuffer pixels per canvas pixel: a 1920 wide framebuffer with a 960 wide canvas gives 2.
  Vec2 scale{framebufferPixels.x / list.canvasSize.x, framebufferPixels.y / list.canvasSize.y};
  for (const auto& command : list.commands) DrawCommandOf(list, command, scale);

  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(0);
}

// Pushing and popping a mask both use the mask program, whatever the material, so the pop passes
// the same alpha test and undoes the same pixels as the push.
const GlProgram& GlRenderer::ProgramFor(const DrawCommand& command) const {
  if (command.kind != DrawCommand::Kind::Draw) return *mask_;
  switch (command.material) {
    case Material::Grey: return *grey_;
    case Material::Blur: return *blur_;
    case Material::Default: break;
  }
  return *default_;
}

void GlRenderer::DrawCommandOf(const DrawList& list, const DrawCommand& command, Vec2 pixelsPerCanvas) {
  // A command whose range runs past the index list is skipped whole: with 12 indices, a start of 9
  // and a count of 6 reach 15, so nothing is drawn.
  if (command.indexCount == 0 ||
      static_cast<size_t>(command.firstIndex) + command.indexCount > list.indices.size())
    return;
  const GlProgram& program = ProgramFor(command);
  glUseProgram(program.name());
  glUniform2f(program.canvasSize(), list.canvasSize.x, list.canvasSize.y);
  glUniform2f(program.uvOffset(), command.uvOffset.x, command.uvOffset.y);
  glUniform1i(program.texture(), 0);
  // Each shader samples a texture, so a command without one still needs something bound.
  textures_.Bind(command.texture ? command.texture : Texture::White());
  ApplyScissor(command, pixelsPerCanvas);
  ApplyStencil(command);
  bool colour = command.kind == DrawCommand::Kind::Draw;
  // Mask commands change only the stencil; their colour output is switched off.
  glColorMask(colour, colour, colour, colour);
  // The last argument is a byte offset into the bound index buffer: firstIndex 6 starts at byte
  // 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(command.firstIndex) * sizeof(uint32_t)));
}

// Masks nest by depth: a mask at depth n marks where the stencil is n - 1 and raises it to n;
// its contents draw where it equals n (or differs from n, for the cut-out variant).
void GlRenderer::ApplyStencil(const DrawCommand& command) {
  GLint ref = command.stencilRef;
  switch (command.kind) {
    case DrawCommand::Kind::Draw:
      // Contents only test the stencil and leave it alone. Outside all masks the depth is 0, which
      // matches the cleared value.
      glStencilFunc(command.stencilInverted ? GL_NOTEQUAL : GL_EQUAL, ref, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      break;
    case DrawCommand::Kind::PushMask:
      // For a mask at depth 2 this passes only where the stencil is 1, inside the outer mask, and
      // raises it to 2. The inner area therefore cannot reach outside its parent.
      glStencilFunc(GL_EQUAL, ref - 1, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
      break;
    case DrawCommand::Kind::PopMask:
      // Lowers n back to n - 1, so the pop must cover the same shape as its push or marks stay
      // behind for later commands.
      glStencilFunc(GL_EQUAL, ref, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
      break;
  }
}

// clipRect is in canvas pixels from the bottom-left, as glScissor wants; whole pixels cover it.
void GlRenderer::ApplyScissor(const DrawCommand& command, Vec2 pixelsPerCanvas) {
  if (!command.clipRect) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const Rect& r = *command.clipRect;
  // Rounds outward so that partly covered pixels are kept: x 10.3 and width 5 at scale 1.5 span
  // 15.45 to 22.95, which becomes 15 to 23, a width of 8.
  float x0 = std::floor(r.x * pixelsPerCanvas.x), y0 = std::floor(r.y * pixelsPerCanvas.y);
  float x1 = std::ceil((r.x + r.width) * pixelsPerCanvas.x), y1 = std::ceil((r.y + r.height) * pixelsPerCanvas.y);
  glEnable(GL_SCISSOR_TEST);
  // A negative size is a GL error, so an inverted rectangle becomes an empty one that clips
  // everything.
  glScissor(static_cast<GLint>(x0), static_cast<GLint>(y0), static_cast<GLsizei>(std::max(0.0f, x1 - x0)),
            static_cast<GLsizei>(std::max(0.0f, y1 - y0)));
}

// Returns the frame as RGBA rows from top to bottom; a size below one pixel gives an image without
// pixel data.
ImageData GlRenderer::ReadPixels(Vec2 framebufferPixels) const {
  ImageData out;
  out.width = static_cast<int>(framebufferPixels.x);
  out.height = static_cast<int>(framebufferPixels.y);
  if (out.width <= 0 || out.height <= 0) return out;
  auto rowBytes = static_cast<size_t>(out.width) * 4;
  std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(out.height));
  // Rows are stored without padding, which is the layout rowBytes assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The back buffer's content is undefined after a swap, so the read belongs between Draw and the
  // swap.
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, out.width, out.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  out.rgba.resize(bottomUp.size());
  // GL delivers the bottom row first, so the rows are flipped: with height 3, output row 0 comes
  // from row 2.
  for (int y = 0; y < out.height; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(out.height - 1 - y)),
                rowBytes, out.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<size_t>(y)));
  for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;  // a screenshot is opaque
  return out;
}

}  // namespace engine
