#pragma once

namespace Veltric {

// Open data of the hub; it carries nothing.
struct PanelLobbyData {};

}  // namespace Veltric
