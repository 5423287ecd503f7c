#pragma once

namespace Veltric {

// The final exam opens with nothing: it reads the role itself.
struct PanelFinalTestData {};

}  // namespace Veltric
