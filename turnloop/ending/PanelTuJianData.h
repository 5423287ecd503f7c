#pragma once

namespace Veltric {

// Open data of the endings gallery (no fields).
struct PanelTuJianData {};

}  // namespace Veltric
