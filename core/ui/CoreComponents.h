#pragma once

namespace Veltric {

// Makes the core's widgets and effects available to layouts by class name. Idempotent; the
// pop-ups call it before their first layout, start-up before any screen.
void RegisterCoreComponents();

}  // namespace Veltric
