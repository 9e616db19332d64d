#include "app/demo.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/run_recorder.h"
#include "app/screen_choices.h"
#include "app/settings.h"
#include "app/watch.h"
#include "game/game_snapshot.h"
#include "game/game_state.h"
#include "input/input_device.h"
#include "input/keyboard.h"

namespace {

constexpr int Demos = 4;  // one for each land a game can start in

bool enabled = false;
bool away = false;
bool playing = false;
int quietFrames = 0;
int next = 0;  // the demo that plays next, 0 for land 1's
GameSnapshot fresh, before;
Settings settingsBefore;
int landBefore = 1;
uint8_t letGo[256];  // the keys of the press that ended a demo, not seen until let go
uint8_t physicalBefore[256];
unsigned padPresses = 0, touchPresses = 0;

// A press begun since the last pass on any device, but M and F11, which keep their meaning.
bool Pressed()
{
    uint8_t physical[256];
    ReadPhysicalKeys(physical);
    bool pressed = false;
    for (int code = 0; code < 256; ++code) {
        if (physical[code] && !physicalBefore[code] && code != DIK_M && code != DIK_F11) pressed = true;
    }
    std::memcpy(physicalBefore, physical, sizeof physicalBefore);
    const unsigned pads = PressesBegun(InputDevice::Pad), touches = PressesBegun(InputDevice::Touch);
    pressed = pressed || pads != padPresses || touches != touchPresses;
    padPresses = pads;
    touchPresses = touches;
    return pressed;
}

bool NoneHeld(const uint8_t keys[256])
{
    for (int code = 0; code < 256; ++code) {
        if (keys[code]) return false;
    }
    return true;
}

void StartDemo()
{
    quietFrames = 0;
    before = TakeGameSnapshot();
    settingsBefore = SettingsInForce();
    landBefore = LastLandStarted();
    HoldRecording(true);
    PutGameSnapshot(fresh);
    const std::string file = "demo" + std::to_string(next + 1) + ".run";
    next = (next + 1) % Demos;
    std::string error;
    if (StartWatching(file, &error, true)) {
        playing = true;
        return;
    }
    // A game without its demos plays on without them.
    std::fprintf(stderr, "quorax: no demo: %s\n", error.c_str());
    enabled = false;
    PutGameSnapshot(before);
    HoldRecording(false);
}

// The game as it was before the demo, on the title.
void EndDemo()
{
    StopWatching();
    PutGameSnapshot(before);
    NoteLandStarted(landBefore);
    ApplySettings(settingsBefore);
    HoldRecording(false);
    playing = false;
    quietFrames = 0;
}

}  // namespace

void UseDemos(bool on) { enabled = on; }

void NoteFreshStart() { fresh = TakeGameSnapshot(); }

void NoteWindowAway(bool isAway) { away = isAway; }

bool DemoPlaying() { return playing; }

bool DemoStep(uint8_t keys[256])
{
    const bool pressed = Pressed();
    for (int code = 0; code < 256; ++code) {
        if (!letGo[code]) continue;
        if (keys[code])
            keys[code] = 0;
        else
            letGo[code] = 0;
    }
    if (playing) {
        if (!pressed && !away && Watching()) return true;
        EndDemo();
        // Escape quits, as on every screen; the rest of the press is let go first.
        for (int code = 0; code < 256; ++code) letGo[code] = code != DIK_ESCAPE && keys[code];
        for (int code = 0; code < 256; ++code) {
            if (letGo[code]) keys[code] = 0;
        }
        return false;
    }
    const bool quiet = enabled && !away && GameState == GameStateTitle && !Watching() && !pressed && NoneHeld(keys);
    quietFrames = quiet ? quietFrames + 1 : 0;
    if (quietFrames >= DemoAfterFrames) StartDemo();
    return playing;
}
