#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/scene/Math.h"

namespace engine {

// Shader variants a graphic can ask for.
enum class Material { Default, Grey, Blur };

// One vertex as widgets build it. Position is in canvas pixels (origin bottom-left, y up,
// the window's pixels); uv has v = 0 at the top row of the texture's pixels; colour is
// straight (not premultiplied) RGBA 0..1 and multiplies the texture sample.
struct UIVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// What the stencil does around a draw.
//  Draw:     triangles [firstIndex, firstIndex + indexCount) with texture/material; drawn only where
//            the stencil equals stencilRef (stencilRef 0: no mask around it), or, with
//            stencilInverted, where it differs from stencilRef (the cut-out variant: the picture
//            shows outside the mask's shape).
//  PushMask: the triangles (with texture, uvOffset, clipRect) are a mask's shape: increment the stencil
//            where it equals stencilRef - 1 and the sampled alpha is above 0.01 (colour writes off);
//            draws inside then use stencilRef.
//  PopMask:  the same shape again: decrement where it equals stencilRef, back to stencilRef - 1.
// clipRect (rect masks): scissor in canvas pixels, same orientation as positions.
struct DrawCommand {
  enum class Kind { Draw, PushMask, PopMask };
  Kind kind = Kind::Draw;
  std::shared_ptr<Texture> texture;  // never null for Draw (Texture::White() when untextured)
  Material material = Material::Default;
  Vec2 uvOffset{0, 0};               // added to every uv of the batch (wraps when texture->repeat())
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  int stencilRef = 0;
  bool stencilInverted = false;
  std::optional<Rect> clipRect;
};

// Everything the UI wants on screen this frame, in drawing order, independent of any GPU API.
// Consecutive quads that share texture, material, offset, stencil and clip form one command.
// The indices are the two triangles of each whole quad of the vertices, in order, so they change
// only with the quad count. The stamps tell a renderer which buffers changed since it last
// uploaded them: the mutators renew them; whoever writes the vectors directly calls the
// matching Mark... afterwards.
struct DrawList {
  Vec2 canvasSize{1920, 1080};  // the window in pixels; positions are in this space
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;  // triangles
  std::vector<DrawCommand> commands;
  uint64_t vertexStamp = NextStamp();
  uint64_t indexStamp = NextStamp();

  void Clear();
  // Adds quads (4 vertices each: bottom-left, top-left, top-right, bottom-right) to a Draw command
  // with the given state, merging into the last command when the state matches.
  void AddQuads(std::span<const UIVertex> quads, const DrawCommand& state);
  // Mask commands take texture, uvOffset, clipRect and stencilRef from state.
  void PushMask(std::span<const UIVertex> quads, const DrawCommand& state);
  void PopMask(std::span<const UIVertex> quads, const DrawCommand& state);

  // For a builder that writes the vertices in place: the command of kind `kind` over the
  // `count` vertices from `firstVertex` on (whole quads only), as the calls above add it.
  // FitIndices afterwards.
  void AddCommand(DrawCommand::Kind kind, uint32_t firstVertex, uint32_t count, const DrawCommand& state);
  // Makes the indices cover the whole quads of the vertices, writing only those missing; their
  // stamp moves only when they change.
  void FitIndices();

  void MarkVerticesChanged() { vertexStamp = NextStamp(); }
  void MarkIndicesChanged() { indexStamp = NextStamp(); }

 private:
  // Unique across lists, so a renderer handed another list never takes it for the last one.
  static uint64_t NextStamp() {
    static uint64_t next = 0;
    return ++next;
  }
  void Append(DrawCommand::Kind kind, std::span<const UIVertex> quads, const DrawCommand& state);
};

}  // namespace engine
