#pragma once

namespace Veltric {

// The bag views' component types for layouts: BagContainer, BagItemHolder {itemType},
// BagItemUI and DragItem {dragCanvas, bagListUI, equipListUI: paths in the layout}.
void RegisterBagComponents();

}  // namespace Veltric
