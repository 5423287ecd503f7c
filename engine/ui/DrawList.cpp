#include "engine/ui/DrawList.h"

namespace engine {

namespace {

bool SameState(const DrawCommand& a, const DrawCommand& b) {
  return a.kind == DrawCommand::Kind::Draw && a.texture == b.texture && a.material == b.material &&
         a.uvOffset == b.uvOffset && a.stencilRef == b.stencilRef && a.stencilInverted == b.stencilInverted &&
         a.clipRect == b.clipRect;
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
  auto first = static_cast<uint32_t>(indices.size());
  MarkVerticesChanged();
  MarkIndicesChanged();
  for (size_t q = 0; q + 3 < quads.size(); q += 4) {
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), quads.begin() + static_cast<std::ptrdiff_t>(q), quads.begin() + static_cast<std::ptrdiff_t>(q + 4));
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(base + i);
  }
  return static_cast<uint32_t>(indices.size()) - first;
}

void DrawList::AddQuads(std::span<const UIVertex> quads, const DrawCommand& state) {
  if (quads.size() < 4) return;
  DrawCommand cmd = state;
  cmd.kind = DrawCommand::Kind::Draw;
  if (!cmd.texture) cmd.texture = Texture::White();  // before the comparison, so untextured quads batch
  cmd.firstIndex = static_cast<uint32_t>(indices.size());
  cmd.indexCount = AppendQuads(quads);
  if (!commands.empty() && SameState(commands.back(), cmd) &&
      commands.back().firstIndex + commands.back().indexCount == cmd.firstIndex) {
    commands.back().indexCount += cmd.indexCount;
    return;
  }
  commands.push_back(std::move(cmd));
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
