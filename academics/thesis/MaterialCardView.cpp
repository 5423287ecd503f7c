/*
 * Paints one material onto whichever card widgets are bound, taking the colour and universal mark
 * from its id and the grade and glow from its level.
 */
#include "academics/thesis/MaterialCardView.h"

#include "academics/thesis/MaterialRules.h"
#include "core/rules/ToolsUtil.h"

namespace Veltric {

void MaterialCardView::Show(const MatChaLunData& material) const {
  if (colour) {
    const Color32 c = ToolsUtil::GetColorById(material.id);
    // Channels counted up to 255 become fractions of 1.
    colour->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  }
  if (wanNeng) wanNeng->SetActive(MaterialRules::IsUniversal(material.id));
  if (level) level->SetText(ToolsUtil::GetStrByLevel(material.level));
  if (glow) glow->SetActive(material.level > 3);
  if (name) name->SetText(material.name);
}

}  // namespace Veltric
