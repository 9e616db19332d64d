#pragma once
// The simulator's pad: one of SDL's virtual joysticks, given the USB ids of a real pad of the
// kind asked for, so that SDL itself reports its kind, and pressed through the bindings SDL's
// own mapping gives its buttons.
#include <string>
#include <vector>

// false with *error telling why.
bool PlugSimPad(const std::string& kind, std::string* error);
void UnplugSimPad();
// Exactly these buttons (SDL_GameControllerButton numbers) are down from the next pass on.
void HoldSimPadButtons(const std::vector<int>& buttons);
