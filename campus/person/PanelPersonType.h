#pragma once

namespace Veltric {

// The tabs of the character sheet.
enum class PanelPersonType : int { Person = 0, Bag = 1, KeCheng = 2 };

}  // namespace Veltric
