#include "input/keyboard.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "input/gamepad.h"
#include "input/input_device.h"
#include "input/touch.h"

uint8_t KeyState[256];

namespace {

const uint8_t* scriptedKeys = nullptr;
const uint8_t* snapshot = nullptr;
bool eventsStarted = false;
// What the keyboard held at the last look, to tell a new press from a key held on.
uint8_t lastHeld[SDL_NUM_SCANCODES];

struct KeyPair {
    int code;
    SDL_Scancode scancode;
};

// The key codes the game reads, with the SDL scancode of the same physical key.
constexpr KeyPair KeyMap[] = {
    {DIK_ESCAPE, SDL_SCANCODE_ESCAPE}, {DIK_RETURN, SDL_SCANCODE_RETURN}, {DIK_SPACE, SDL_SCANCODE_SPACE},
    {DIK_F1, SDL_SCANCODE_F1},         {DIK_F2, SDL_SCANCODE_F2},         {DIK_F3, SDL_SCANCODE_F3},
    {DIK_F4, SDL_SCANCODE_F4},         {DIK_F5, SDL_SCANCODE_F5},         {DIK_RMENU, SDL_SCANCODE_RALT},
    {DIK_UP, SDL_SCANCODE_UP},         {DIK_LEFT, SDL_SCANCODE_LEFT},     {DIK_RIGHT, SDL_SCANCODE_RIGHT},
    {DIK_DOWN, SDL_SCANCODE_DOWN},     {DIK_P, SDL_SCANCODE_P},           {DIK_PAUSE, SDL_SCANCODE_PAUSE},
    {DIK_M, SDL_SCANCODE_M},         {DIK_TAB, SDL_SCANCODE_TAB},
};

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

bool SdlKeyDown(int code) {
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    for (const KeyPair& pair : KeyMap) {
        if (pair.code == code) return state[pair.scancode] != 0;
    }
    return false;
}

}  // namespace

int InitKeyboard() {
    // SDL's keyboard state is kept up to date by its event subsystem; hold a reference to it.
    if (!eventsStarted) {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return 0;
        eventsStarted = true;
    }
    return 1;
}

void ReadLiveKeys(uint8_t keys[256]) {
    if (scriptedKeys) {
        std::memcpy(keys, scriptedKeys, 256);
    } else {
        std::memset(keys, 0, 256);
        if (SDL_WasInit(SDL_INIT_EVENTS)) {
            SDL_PumpEvents();
            const Uint8* state = SDL_GetKeyboardState(nullptr);
            for (const KeyPair& pair : KeyMap) keys[pair.code] = state[pair.scancode] ? 0x80 : 0;
        }
    }
    AddPadKeys(keys);
    AddTouchKeys(keys);
}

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
