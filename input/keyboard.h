#pragma once
// The keyboard: a whole-keyboard snapshot per play frame (KeyState) and an instantaneous
// query for the few keys the screens poll. Both read one source: SDL's keyboard, or a
// script of key states that a test or a developer tool supplies; the gamepads' keys and the
// touch controls' are added to either (input/gamepad.h, input/touch.h).
//
// The main loop reads all of that once per frame into a key snapshot and hands it back with
// UseKeySnapshot: the frame's KeyState and its queries then see exactly those bytes, so what a
// recording keeps is all the frame read.
#include <cstdint>

// Key codes: indexes into KeyState.
constexpr int DIK_ESCAPE = 0x01;
constexpr int DIK_RETURN = 0x1C;
constexpr int DIK_P = 0x19;
constexpr int DIK_TAB = 0x0F;
constexpr int DIK_SPACE = 0x39;
constexpr int DIK_F1 = 0x3B;
constexpr int DIK_F2 = 0x3C;
constexpr int DIK_F3 = 0x3D;
constexpr int DIK_F4 = 0x3E;
constexpr int DIK_F5 = 0x3F;
constexpr int DIK_M = 0x32;
constexpr int DIK_F11 = 0x57;  // full screen: a window message, which no frame reads
constexpr int DIK_RMENU = 0xB8;  // right Alt
constexpr int DIK_UP = 0xC8;
constexpr int DIK_LEFT = 0xCB;
constexpr int DIK_RIGHT = 0xCD;
constexpr int DIK_DOWN = 0xD0;
constexpr int DIK_PAUSE = 0xC5;

// Virtual keys for the instantaneous query.
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_PAUSE = 0x13;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_P = 0x50;
constexpr int VK_F1 = 0x70;
constexpr int VK_F2 = 0x71;
constexpr int VK_F3 = 0x72;
constexpr int VK_F4 = 0x73;
constexpr int VK_F5 = 0x74;
constexpr int VK_M = 0x4D;

// One byte per key code; non-zero while the key is down. Filled by ReadKeyboard.
extern uint8_t KeyState[256];

int InitKeyboard();       // 1 ready, 0 failed
void ReadKeyboard();      // the current snapshot into KeyState
void ShutdownKeyboard();

// Instantaneous query: true while the virtual key (VK_ESCAPE, VK_RETURN, VK_F1..VK_F5, VK_P, VK_PAUSE,
// VK_M, VK_TAB) is down.
bool KeyDownNow(int virtualKey);

// Notes a key that went down since the last call: the keyboard is then the device in hand.
// The message pump calls it in every pass, after SDL's events.
void NoteKeyPresses();

// Replaces SDL's keyboard as the key source: `keys` (256 bytes indexed by key code, owned by the
// caller, read on every query) are the physical keys held, which ReadKeyboard sees through the
// player's controls and KeyDownNow as they are. nullptr returns to SDL.
void UseScriptedKeys(const uint8_t* keys);

// Every key held now, by the keyboard (or the script) through the player's controls
// (input/controls.h), the pads and the fingers together, into keys (256 bytes indexed by key
// code). The pads' presses are stamped with the screen on show.
void ReadLiveKeys(uint8_t keys[256]);
// The keyboard's own keys held now (or the script's), every key as itself: what the player's
// fingers are on, before the controls say what each means.
void ReadPhysicalKeys(uint8_t keys[256]);
// Whether the screen on show is a menu, whose arrow keys are always the arrows.
void KeysForMenu(bool menu);
// From now on ReadKeyboard and KeyDownNow see exactly `keys` (owned by the caller, read on every
// query), pads and fingers included; nullptr returns to the live keys.
void UseKeySnapshot(const uint8_t* keys);
