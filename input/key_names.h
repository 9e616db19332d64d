#pragma once
// The whole keyboard: every key a player may hold, by three names. The key code (the index into
// the keys snapshot, as KeyState is indexed), the SDL scancode the key is read by, and the name
// scripts, runs and the settings file give it: the suffix of SDL's name for the scancode
// (SDL_SCANCODE_LCTRL is LCTRL, SDL_SCANCODE_RALT is RALT).
#include <string>

// The key code of a name; -1 for a name no key has.
int KeyCodeOfName(const std::string& name);
// The name of a key code; "" for a code no key has.
std::string NameOfKeyCode(int code);
// The key code of an SDL scancode; -1 for a key the game does not know.
int KeyCodeOfScancode(int scancode);
// The SDL scancode of a key code; 0 (SDL's unknown key) for a code no key has.
int ScancodeOfKeyCode(int code);
// What the key's cap says in the keyboard layout in use, in capitals ("RIGHT ALT", "Z" for the
// key left of X on a QWERTZ keyboard): how prompts name it.
std::string KeyCapText(int code);
