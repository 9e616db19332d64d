#include "input/keyboard.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "input/controls.h"
#include "input/gamepad.h"
#include "input/input_device.h"
#include "input/key_names.h"
#include "input/touch.h"

uint8_t KeyState[256];

namespace {

const uint8_t* scriptedKeys = nullptr;
const uint8_t* snapshot = nullptr;
bool inMenu = false;  // the screen on show is a menu: the arrows are its own
bool eventsStarted = false;
// What the keyboard held at the last look, to tell a new press from a key held on.
uint8_t lastHeld[SDL_NUM_SCANCODES];

// The instantaneous query names keys by virtual key; both sources are indexed by key code.
int KeyCodeOfVirtualKey(int virtualKey) {
    switch (virtualKey) {
    case VK_ESCAPE: return DIK_ESCAPE;
    case VK_RETURN: return DIK_RETURN;
    case VK_F1: return DIK_F1;
    case VK_F2: return DIK_F2;
    case VK_F3: return DIK_F3;
    case VK_F4: return DIK_F4;
    case VK_F5: return DIK_F5;
    case VK_M: return DIK_M;
    case VK_P: return DIK_P;
    case VK_PAUSE: return DIK_PAUSE;
    case VK_TAB: return DIK_TAB;
    default: return -1;
    }
}

bool SdlKeyDown(int code) { return SDL_GetKeyboardState(nullptr)[ScancodeOfKeyCode(code)] != 0; }

}  // namespace

int InitKeyboard() {
    // SDL's keyboard state is kept up to date by its event subsystem; hold a reference to it.
    if (!eventsStarted) {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return 0;
        eventsStarted = true;
    }
    return 1;
}

void ReadPhysicalKeys(uint8_t keys[256]) {
    if (scriptedKeys) {
        std::memcpy(keys, scriptedKeys, 256);
        return;
    }
    std::memset(keys, 0, 256);
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_PumpEvents();
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int scancode = 0; scancode < count; ++scancode) {
        const int code = state[scancode] ? KeyCodeOfScancode(scancode) : -1;
        if (code >= 0) keys[code] = 0x80;
    }
}

void ReadLiveKeys(uint8_t keys[256]) {
    uint8_t physical[256];
    ReadPhysicalKeys(physical);
    KeysThroughControls(physical, ControlsInForce(), inMenu, keys);
    AddPadKeys(keys);
    AddTouchKeys(keys);
}

void KeysForMenu(bool menu) { inMenu = menu; }

void UseKeySnapshot(const uint8_t* keys) { snapshot = keys; }

void ReadKeyboard() {
    if (snapshot)
        std::memcpy(KeyState, snapshot, sizeof KeyState);
    else
        ReadLiveKeys(KeyState);
}

void ShutdownKeyboard() {
    if (eventsStarted) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    eventsStarted = false;
}

bool KeyDownNow(int virtualKey) {
    int code = KeyCodeOfVirtualKey(virtualKey);
    if (code < 0) return false;
    if (snapshot) return snapshot[code] != 0;
    const bool keyboard = scriptedKeys ? scriptedKeys[code] != 0 : SdlKeyDown(code);
    return keyboard || PadHoldsKey(code) || TouchHoldsKey(code);
}

void UseScriptedKeys(const uint8_t* keys) { scriptedKeys = keys; }

void NoteKeyPresses() {
    const Uint8* held = scriptedKeys;
    int count = 256;
    if (!held) {
        if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
        held = SDL_GetKeyboardState(&count);
        count = std::min(count, static_cast<int>(SDL_NUM_SCANCODES));
    }
    for (int key = 0; key < count; ++key) {
        if (held[key] && !lastHeld[key]) UseDevice(InputDevice::Keyboard);
        lastHeld[key] = held[key];
    }
}
