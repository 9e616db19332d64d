/*
 * Translates among three identities of each key the game knows: its name in scripts and settings,
 * its SDL scancode and the game's own key code. One constant table holds a row per key, and every
 * lookup scans it in order and takes the first matching row, so a key missing from the table gets
 * a miss value in every direction. KeyCapText adds the active keyboard layout: it goes from code
 * to scancode, then asks SDL what that key means and is called under the current layout.
 */
#include "input/key_names.h"

#include <SDL.h>

#include <cctype>

namespace {

// One table row: the same physical key under its three identities.
struct Key {
    const char* name;
    SDL_Scancode scancode;
    int code;
};

// Key codes are the keyboard's own scan codes (set 1, extended keys from 0x80), the numbering the
// game's key constants use.
constexpr Key Keys[] = {
    {"ESCAPE", SDL_SCANCODE_ESCAPE, 0x01}, {"1", SDL_SCANCODE_1, 0x02}, {"2", SDL_SCANCODE_2, 0x03},
    {"3", SDL_SCANCODE_3, 0x04}, {"4", SDL_SCANCODE_4, 0x05}, {"5", SDL_SCANCODE_5, 0x06}, {"6", SDL_SCANCODE_6, 0x07},
    {"7", SDL_SCANCODE_7, 0x08}, {"8", SDL_SCANCODE_8, 0x09}, {"9", SDL_SCANCODE_9, 0x0A}, {"0", SDL_SCANCODE_0, 0x0B},
    {"MINUS", SDL_SCANCODE_MINUS, 0x0C}, {"EQUALS", SDL_SCANCODE_EQUALS, 0x0D},
    {"BACKSPACE", SDL_SCANCODE_BACKSPACE, 0x0E}, {"TAB", SDL_SCANCODE_TAB, 0x0F},
    {"Q", SDL_SCANCODE_Q, 0x10}, {"W", SDL_SCANCODE_W, 0x11}, {"E", SDL_SCANCODE_E, 0x12}, {"R", SDL_SCANCODE_R, 0x13},
    {"T", SDL_SCANCODE_T, 0x14}, {"Y", SDL_SCANCODE_Y, 0x15}, {"U", SDL_SCANCODE_U, 0x16}, {"I", SDL_SCANCODE_I, 0x17},
    {"O", SDL_SCANCODE_O, 0x18}, {"P", SDL_SCANCODE_P, 0x19}, {"LEFTBRACKET", SDL_SCANCODE_LEFTBRACKET, 0x1A},
    {"RIGHTBRACKET", SDL_SCANCODE_RIGHTBRACKET, 0x1B}, {"RETURN", SDL_SCANCODE_RETURN, 0x1C},
    {"LCTRL", SDL_SCANCODE_LCTRL, 0x1D}, {"A", SDL_SCANCODE_A, 0x1E}, {"S", SDL_SCANCODE_S, 0x1F},
    {"D", SDL_SCANCODE_D, 0x20}, {"F", SDL_SCANCODE_F, 0x21}, {"G", SDL_SCANCODE_G, 0x22}, {"H", SDL_SCANCODE_H, 0x23},
    {"J", SDL_SCANCODE_J, 0x24}, {"K", SDL_SCANCODE_K, 0x25}, {"L", SDL_SCANCODE_L, 0x26},
    {"SEMICOLON", SDL_SCANCODE_SEMICOLON, 0x27}, {"APOSTROPHE", SDL_SCANCODE_APOSTROPHE, 0x28},
    {"GRAVE", SDL_SCANCODE_GRAVE, 0x29}, {"LSHIFT", SDL_SCANCODE_LSHIFT, 0x2A},
    {"BACKSLASH", SDL_SCANCODE_BACKSLASH, 0x2B}, {"Z", SDL_SCANCODE_Z, 0x2C}, {"X", SDL_SCANCODE_X, 0x2D},
    {"C", SDL_SCANCODE_C, 0x2E}, {"V", SDL_SCANCODE_V, 0x2F}, {"B", SDL_SCANCODE_B, 0x30}, {"N", SDL_SCANCODE_N, 0x31},
    {"M", SDL_SCANCODE_M, 0x32}, {"COMMA", SDL_SCANCODE_COMMA, 0x33}, {"PERIOD", SDL_SCANCODE_PERIOD, 0x34},
    {"SLASH", SDL_SCANCODE_SLASH, 0x35}, {"RSHIFT", SDL_SCANCODE_RSHIFT, 0x36},
    {"KP_MULTIPLY", SDL_SCANCODE_KP_MULTIPLY, 0x37}, {"LALT", SDL_SCANCODE_LALT, 0x38},
    {"SPACE", SDL_SCANCODE_SPACE, 0x39}, {"CAPSLOCK", SDL_SCANCODE_CAPSLOCK, 0x3A}, {"F1", SDL_SCANCODE_F1, 0x3B},
    {"F2", SDL_SCANCODE_F2, 0x3C}, {"F3", SDL_SCANCODE_F3, 0x3D}, {"F4", SDL_SCANCODE_F4, 0x3E},
    {"F5", SDL_SCANCODE_F5, 0x3F}, {"F6", SDL_SCANCODE_F6, 0x40}, {"F7", SDL_SCANCODE_F7, 0x41},
    {"F8", SDL_SCANCODE_F8, 0x42}, {"F9", SDL_SCANCODE_F9, 0x43}, {"F10", SDL_SCANCODE_F10, 0x44},
    {"NUMLOCKCLEAR", SDL_SCANCODE_NUMLOCKCLEAR, 0x45}, {"SCROLLLOCK", SDL_SCANCODE_SCROLLLOCK, 0x46},
    {"KP_7", SDL_SCANCODE_KP_7, 0x47}, {"KP_8", SDL_SCANCODE_KP_8, 0x48}, {"KP_9", SDL_SCANCODE_KP_9, 0x49},
    {"KP_MINUS", SDL_SCANCODE_KP_MINUS, 0x4A}, {"KP_4", SDL_SCANCODE_KP_4, 0x4B}, {"KP_5", SDL_SCANCODE_KP_5, 0x4C},
    {"KP_6", SDL_SCANCODE_KP_6, 0x4D}, {"KP_PLUS", SDL_SCANCODE_KP_PLUS, 0x4E}, {"KP_1", SDL_SCANCODE_KP_1, 0x4F},
    {"KP_2", SDL_SCANCODE_KP_2, 0x50}, {"KP_3", SDL_SCANCODE_KP_3, 0x51}, {"KP_0", SDL_SCANCODE_KP_0, 0x52},
    {"KP_PERIOD", SDL_SCANCODE_KP_PERIOD, 0x53}, {"NONUSBACKSLASH", SDL_SCANCODE_NONUSBACKSLASH, 0x56},
    {"F11", SDL_SCANCODE_F11, 0x57}, {"F12", SDL_SCANCODE_F12, 0x58}, {"KP_ENTER", SDL_SCANCODE_KP_ENTER, 0x9C},
    {"RCTRL", SDL_SCANCODE_RCTRL, 0x9D}, {"KP_DIVIDE", SDL_SCANCODE_KP_DIVIDE, 0xB5},
    {"PRINTSCREEN", SDL_SCANCODE_PRINTSCREEN, 0xB7}, {"RALT", SDL_SCANCODE_RALT, 0xB8},
    {"PAUSE", SDL_SCANCODE_PAUSE, 0xC5}, {"HOME", SDL_SCANCODE_HOME, 0xC7}, {"UP", SDL_SCANCODE_UP, 0xC8},
    {"PAGEUP", SDL_SCANCODE_PAGEUP, 0xC9}, {"LEFT", SDL_SCANCODE_LEFT, 0xCB}, {"RIGHT", SDL_SCANCODE_RIGHT, 0xCD},
    {"END", SDL_SCANCODE_END, 0xCF}, {"DOWN", SDL_SCANCODE_DOWN, 0xD0}, {"PAGEDOWN", SDL_SCANCODE_PAGEDOWN, 0xD1},
    {"INSERT", SDL_SCANCODE_INSERT, 0xD2}, {"DELETE", SDL_SCANCODE_DELETE, 0xD3}, {"LGUI", SDL_SCANCODE_LGUI, 0xDB},
    {"RGUI", SDL_SCANCODE_RGUI, 0xDC}, {"APPLICATION", SDL_SCANCODE_APPLICATION, 0xDD},
};

// Linear scan of about a hundred rows. The pointer is into the static table, so it stays valid for
// the whole program. Codes the table skips (it jumps from 0x53 to 0x56) and codes past its end
// give nullptr.
const Key* ByCode(int code)
{
    for (const Key& key : Keys) {
        if (key.code == code) return &key;
    }
    return nullptr;
}

}  // namespace

// An exact, case-sensitive comparison of contents: "LCTRL" finds 0x1D, while "lctrl" or "LCtrl"
// gives -1.
int KeyCodeOfName(const std::string& name)
{
    for (const Key& key : Keys) {
        if (name == key.name) return key.code;
    }
    return -1;
}

std::string NameOfKeyCode(int code)
{
    const Key* key = ByCode(code);
    // The const char* name becomes a std::string. An unknown code gives the empty string, which
    // callers take to mean that no key has that code.
    return key ? key->name : "";
}

// ReadPhysicalKeys calls this for every scancode SDL reports as held, so a key with no row here
// (F13, say) never reaches the snapshot.
int KeyCodeOfScancode(int scancode)
{
    for (const Key& key : Keys) {
        if (key.scancode == scancode) return key.code;
    }
    return -1;
}

int ScancodeOfKeyCode(int code)
{
    const Key* key = ByCode(code);
    // SDL_SCANCODE_UNKNOWN is 0, so SdlKeyDown in keyboard.cpp reads entry 0 of SDL's state array
    // for a code no key has.
    return key ? key->scancode : SDL_SCANCODE_UNKNOWN;
}

std::string KeyCapText(int code)
{
    const Key* key = ByCode(code);
    // An unknown code has no cap, so prompts get the same "" as NameOfKeyCode gives.
    if (!key) return "";
    // The layout's name for the key where it has one (a letter moves with the layout), else
    // the key's place.
    const SDL_Keycode meaning = SDL_GetKeyFromScancode(key->scancode);
    // Return is Enter, as the prompts and most keys' caps have it; right Alt where the layout
    // makes it AltGr says so, not "ModeSwitch".
    std::string text = key->scancode == SDL_SCANCODE_RETURN ? "Enter"
                       : meaning == SDLK_MODE               ? "AltGr"
                                                            : SDL_GetKeyName(meaning);
    // SDL gives an empty name when the layout's keycode for the scancode has none. The scancode's
    // own name then labels the key by its position instead.
    if (text.empty()) text = SDL_GetScancodeName(key->scancode);  // no keyboard layout known
    // Each char is cast to unsigned char before toupper, since a negative char (a byte of a UTF-8
    // name) is undefined there. SDL's "Right Alt" becomes "RIGHT ALT".
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
