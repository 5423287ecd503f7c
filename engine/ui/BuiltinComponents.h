#pragma once

namespace engine {

// Registers the engine's widgets with the component registry (once; idempotent).
void RegisterBuiltinComponents();

}  // namespace engine
