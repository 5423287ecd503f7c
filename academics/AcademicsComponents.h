#pragma once

namespace Veltric {

// Makes the academic screens' row and cell components available to layouts by class name.
// Idempotent; one step of GameSetup::Prepare, before any layout is built.
void RegisterAcademicsComponents();

}  // namespace Veltric
