#pragma once

namespace Veltric {

// Open data of the end-of-turn settlement; it carries nothing, the screen reads the save store.
struct PanelProcessingData {};

}  // namespace Veltric
