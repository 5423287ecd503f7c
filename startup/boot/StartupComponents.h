#pragma once

namespace Veltric {

// Makes the start-up screens' components known to layouts (the comic's frame animator, role
// creation's rows and cards).
// Idempotent; the boot calls it before the first screen.
void RegisterStartupComponents();

}  // namespace Veltric
