#pragma once

namespace Veltric {

class ScreenDirectory;

// The bank (8, 9), the shops (5, 6, 7, 10), the online shop, the city map and take-away food.
void RegisterShopScreens(ScreenDirectory& screens);

}  // namespace Veltric
