#pragma once

namespace Veltric {

// Open data of the graduation report (no fields).
struct PanelFinalCalData {};

}  // namespace Veltric
