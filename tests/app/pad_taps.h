#pragma once
// A pad's button tapped as a player taps it, through the simulator's passes: down for one pass,
// up for the next.
#include <gtest/gtest.h>

#include "tests/input/virtual_pad.h"
#include "tools/sim/simulator.h"

inline void TapButton(VirtualPad& pad, SDL_GameControllerButton button)
{
    pad.Button(button, true);
    ASSERT_TRUE(RunPasses(1));
    pad.Button(button, false);
    ASSERT_TRUE(RunPasses(1));
}
