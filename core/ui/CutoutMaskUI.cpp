#include "core/ui/CutoutMaskUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Mask.h"

namespace Veltric {

void CutoutMaskUI::OnPopulateMesh(std::vector<engine::UIVertex>& quads) {
  // The renderer inverts the stencil test only inside a mask (depth above 0), as the cut-out needs.
  auto* ownMask = gameObject()->GetComponent<engine::Mask>();
  cutout = maskable && !(ownMask && ownMask->enabled());
  Image::OnPopulateMesh(quads);
}

}  // namespace Veltric
