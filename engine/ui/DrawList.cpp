/*
 * Collects quads and the commands that draw them. New vertices are appended, AddCommand describes
 * them as an index range or extends the last command, and FitIndices then brings the index buffer
 * up to the same quad count.
 */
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

void DrawList::FitIndices() {
  // Six indices per four vertices: 8 vertices want 12.
  const size_t wanted = vertices.size() / 4 * 6;
  if (indices.size() == wanted) return;
  MarkIndicesChanged();
  size_t at = indices.size();
  if (at > wanted) {
    indices.resize(wanted);
    return;
  }
  indices.resize(wanted);
  // Continues at the first quad lacking indices: at = 6 gives q = 4 and writes 4, 5, 6, 6, 7, 4.
  for (auto q = static_cast<uint32_t>(at / 6 * 4); at < wanted; q += 4)
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices[at++] = q + i;
}

void DrawList::AddCommand(DrawCommand::Kind kind, uint32_t firstVertex, uint32_t count, const DrawCommand& state) {
  // Computed from vertex positions alone, so the indices need not exist yet.
  const uint32_t first = firstVertex / 4 * 6, indexCount = count / 4 * 6;
  if (kind == DrawCommand::Kind::Draw) {
    if (indexCount == 0) return;
    // Untextured quads take the white texture before the comparison, so they batch.
    const std::shared_ptr<Texture>& texture = state.texture ? state.texture : White();
    if (!commands.empty()) {
      DrawCommand& last = commands.back();
      // Equal state is not enough: the new range must start where the last ends, as one command
      // covers one unbroken run.
      if (last.kind == DrawCommand::Kind::Draw && last.texture == texture && SameState(last, state) &&
          last.firstIndex + last.indexCount == first) {
        last.indexCount += indexCount;
        return;
      }
    }
    DrawCommand& cmd = commands.emplace_back(state);
    cmd.texture = texture;
  } else {
    // Mask commands are added even when empty and never merged, which keeps each push and pop
    // separate.
    DrawCommand& cmd = commands.emplace_back(state);
    if (!cmd.texture) cmd.texture = White();
    cmd.stencilInverted = false;
  }
  DrawCommand& cmd = commands.back();
  cmd.kind = kind;
  cmd.firstIndex = first;
  cmd.indexCount = indexCount;
}

void DrawList::Append(DrawCommand::Kind kind, std::span<const UIVertex> quads, const DrawCommand& state) {
  // Leftover vertices are dropped, 10 becoming 8, so the next quad starts on a multiple of four.
  const size_t whole = quads.size() / 4 * 4;
  auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(whole));
  MarkVerticesChanged();
  AddCommand(kind, first, static_cast<uint32_t>(whole), state);
  FitIndices();
}

void DrawList::AddQuads(std::span<const UIVertex> quads, const DrawCommand& state) {
  Append(DrawCommand::Kind::Draw, quads, state);
}

void DrawList::PushMask(std::span<const UIVertex> quads, const DrawCommand& state) {
  Append(DrawCommand::Kind::PushMask, quads, state);
}

void DrawList::PopMask(std::span<const UIVertex> quads, const DrawCommand& state) {
  Append(DrawCommand::Kind::PopMask, quads, state);
}

}  // namespace engine
