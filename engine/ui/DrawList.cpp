#include "engine/ui/DrawList.h"

namespace engine {

namespace {

// All but the kind and the texture.
bool SameState(const DrawCommand& a, const DrawCommand& b) {
  return a.material == b.material && a.uvOffset == b.uvOffset && a.stencilRef == b.stencilRef &&
         a.stencilInverted == b.stencilInverted && a.clipRect == b.clipRect;
}

// Held here, so asking for it costs no reference count.
const std::shared_ptr<Texture>& White() {
  static const std::shared_ptr<Texture> white = Texture::White();
  return white;
}

}  // namespace

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  commands.clear();
  MarkVerticesChanged();
  MarkIndicesChanged();
}

uint32_t DrawList::AppendQuads(std::span<const UIVertex> quads) {
  MarkVerticesChanged();
  MarkIndicesChanged();
  const size_t whole = quads.size() / 4 * 4;
  auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(whole));
  size_t at = indices.size();
  indices.resize(at + whole / 4 * 6);
  for (uint32_t q = base; q < base + whole; q += 4)
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices[at++] = q + i;
  return static_cast<uint32_t>(whole / 4 * 6);
}

void DrawList::AddQuads(std::span<const UIVertex> quads, const DrawCommand& state) {
  if (quads.size() < 4) return;
  // Untextured quads take the white texture before the comparison, so they batch.
  const std::shared_ptr<Texture>& texture = state.texture ? state.texture : White();
  auto first = static_cast<uint32_t>(indices.size());
  uint32_t count = AppendQuads(quads);
  if (!commands.empty()) {
    DrawCommand& last = commands.back();
    if (last.kind == DrawCommand::Kind::Draw && last.texture == texture && SameState(last, state) &&
        last.firstIndex + last.indexCount == first) {
      last.indexCount += count;
      return;
    }
  }
  DrawCommand& cmd = commands.emplace_back(state);
  cmd.kind = DrawCommand::Kind::Draw;
  cmd.texture = texture;
  cmd.firstIndex = first;
  cmd.indexCount = count;
}

void DrawList::AddMaskCommand(DrawCommand::Kind kind, std::span<const UIVertex> quads, const DrawCommand& state) {
  DrawCommand cmd = state;
  cmd.kind = kind;
  if (!cmd.texture) cmd.texture = Texture::White();
  cmd.stencilInverted = false;
  cmd.firstIndex = static_cast<uint32_t>(indices.size());
  cmd.indexCount = AppendQuads(quads);
  commands.push_back(std::move(cmd));
}

void DrawList::PushMask(std::span<const UIVertex> quads, const DrawCommand& state) {
  AddMaskCommand(DrawCommand::Kind::PushMask, quads, state);
}

void DrawList::PopMask(std::span<const UIVertex> quads, const DrawCommand& state) {
  AddMaskCommand(DrawCommand::Kind::PopMask, quads, state);
}

}  // namespace engine
