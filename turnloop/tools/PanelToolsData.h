#pragma once

namespace Veltric {

// Open data of the developer panel (no fields).
struct PanelToolsData {};

}  // namespace Veltric
