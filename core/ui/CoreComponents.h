#pragma once

namespace Veltric {

// Makes the core's widgets and effects available to layouts by class name. Idempotent; one step
// of GameSetup::Prepare, before any layout is built.
void RegisterCoreComponents();

}  // namespace Veltric
