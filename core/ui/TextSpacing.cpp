/*
 * Spreads the characters of a label by shifting their vertices sideways. ModifyMesh unrolls the
 * quads into six vertices per character, gives each text line a range of that list, and writes the
 * moved vertices back into the quads. Offset works out the shift from a vertex's place in its line
 * and the alignment that ClassOf reports.
 */
#include "core/ui/TextSpacing.h"

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"

namespace Veltric {

namespace {

using Align = TextSpacing::HorizontalAligmentType;

Align ClassOf(engine::TextAnchor a) {
  using engine::TextAnchor;
  if (a == TextAnchor::UpperLeft || a == TextAnchor::MiddleLeft || a == TextAnchor::LowerLeft) return Align::Left;
  if (a == TextAnchor::UpperCenter || a == TextAnchor::MiddleCenter || a == TextAnchor::LowerCenter) return Align::Center;
  return Align::Right;
}

// Text ending in a line break yields an empty last line. The views point into text, which must
// outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t from = 0;
  for (size_t at; (at = text.find('\n', from)) != std::string_view::npos; from = at + 1) lines.push_back(text.substr(from, at - from));
  lines.push_back(text.substr(from));
  return lines;
}

float Offset(Align align, float spacing, int j, int start, int c) {
  // Integer division gives all six vertices of a character the same k. For three characters above
  // another line c is 23, so with spacing 5 Left gives 0, 5, 10, Right gives -10, -5, 0 and Center
  // gives -5, 0, 5. For two, c is 17 and the half step makes Center -2.5 and 2.5.
  const int k = (j - start) / 6;
  switch (align) {
    case Align::Left:
      return spacing * k;
    case Align::Right:
      return spacing * (1 - ((c - (j - start)) / 6));
    case Align::Center:
      return spacing * (k - c / 12 + ((c / 6) % 2 == 0 ? 0.5f : 0.0f));
  }
  return 0;
}

}  // namespace

void TextSpacing::ModifyMesh(std::vector<engine::UIVertex>& quads) {
  if (!isActiveAndEnabled() || quads.empty()) return;
  auto* label = gameObject()->GetComponent<engine::Text>();
  if (!label) {
    engine::Log::Error("Missing Text component");
    return;
  }
  const Align align = ClassOf(label->alignment);

  // The triangle list the offsets are defined on: two triangles (0,1,2) (2,3,0) per quad.
  std::vector<engine::UIVertex> tris;
  tris.reserve(quads.size() / 4 * 6);
  for (size_t q = 0; q + 3 < quads.size(); q += 4)
    for (int corner : {0, 1, 2, 2, 3, 0}) tris.push_back(quads[q + corner]);
  const int count = static_cast<int>(tris.size());

  const auto lines = SplitLines(label->text());
  int start = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool last = i + 1 == lines.size();
    int length = static_cast<int>(engine::text::Utf16Length(lines[i]));
    // Every line but the text's last counts its line break; line 0 always does.
    if (i == 0 || !last) length += 1;
    const LineFont line(start, length);
    // The last of several lines counts no break, so 6 is added: "abc" gives 17 + 6 = 23, the same
    // as before a break.
    const int c = line.EndVertexIndex - line.StartVertexIndex + (last ? 6 : 0);
    for (int j = line.StartVertexIndex; j <= line.EndVertexIndex; ++j) {
      // The ranges follow the text, so they can run past the vertices the mesh holds.
      if (j < 0 || j >= count) continue;
      engine::UIVertex v = tris[j];
      v.position.x += Offset(align, Spacing, j, line.StartVertexIndex, c);
      tris[j] = v;
      // Positions 3 and 5 repeat quad corners 2 and 0, so only 0, 1, 2 and 4 are written back; j =
      // 10 has m = 4 and lands in quads[7].
      const int m = j % 6, quad = 4 * (j / 6);
      if (m <= 2) quads[quad + m] = v;
      else if (m == 4) quads[quad + 3] = v;
    }
    start = line.EndVertexIndex + 1;
  }
}

}  // namespace Veltric
