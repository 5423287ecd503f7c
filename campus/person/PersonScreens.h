#pragma once

namespace Veltric {

class ScreenDirectory;

// The character sheet, bookworm perks, daily quests, sign-in and the lucky wheel.
void RegisterPersonScreens(ScreenDirectory& screens);

}  // namespace Veltric
