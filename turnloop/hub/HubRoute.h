#pragma once

#include "engine/app/App.h"

namespace Veltric {

// Gives the start-up road (title screen, role creation) its way into the hub.
struct HubRoute {
  // Registers the hub as the road's lobby screen unless something (a test) is there already.
  static void Register(engine::App& app);
};

}  // namespace Veltric
