/*
 * Holds the key and button bindings in force, and translates the physical keyboard into the fixed
 * key codes the game reads. KeysThroughControls writes each action's bound key to that action's
 * ReadAs code, so play code reads the same codes whatever the player chose. Binding swaps inputs
 * between actions, so no input is ever bound twice. Keys and buttons listed as kept can never be
 * bound. UseControls counts each real change, so a reader can notice new bindings by comparing
 * ControlsChanges with the count it last saw.
 */
#include "input/controls.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "input/key_names.h"
#include "input/keyboard.h"

namespace {

constexpr const char* Names[PlayActionCount] = {"left", "right", "jump", "crouch", "fire", "punch"};
// For each action, the key code its bound key is reported as, whatever physical key that is.
constexpr int ReadAs[PlayActionCount] = {DIK_LEFT, DIK_RIGHT, DIK_UP, DIK_DOWN, DIK_SPACE, DIK_RMENU};
constexpr int Arrows[] = {DIK_LEFT, DIK_RIGHT, DIK_UP, DIK_DOWN};

// The keys every screen reads for itself. F11 is kept too, though no frame reads it: it switches
// full screen as a window message.
constexpr int ScreenKeys[] = {DIK_ESCAPE, DIK_RETURN, DIK_F1, DIK_F2,    DIK_F3, DIK_F4,
                              DIK_F5,     DIK_M,      DIK_P,  DIK_PAUSE, DIK_TAB};

// The defaults until UseControls installs other controls.
Controls inForce = DefaultControls();
int changes = 0;

// Binds input to action. If another action already holds that input, it receives this action's old
// input. For example, with left on DIK_LEFT and jump on DIK_UP, binding jump to DIK_LEFT moves
// left to DIK_UP.
template <std::size_t N>
bool Bind(int (&table)[N], int action, int input)
{
    if (action < 0 || action >= static_cast<int>(N)) return false;
    int* other = std::find(std::begin(table), std::end(table), input);
    if (other != std::end(table)) *other = table[action];
    table[action] = input;
    return true;
}

}  // namespace

Controls DefaultControls()
{
    return {{DIK_LEFT, DIK_RIGHT, DIK_UP, DIK_DOWN, DIK_SPACE, DIK_RMENU},
            {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A,
             SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_B}};
}

const char* ActionName(int action) { return action >= 0 && action < PlayActionCount ? Names[action] : ""; }

int ActionNamed(const std::string& name)
{
    for (int action = 0; action < PlayActionCount; ++action) {
        if (name == Names[action]) return action;
    }
    return -1;
}

int ActionKeyCode(int action) { return action >= 0 && action < PlayActionCount ? ReadAs[action] : -1; }

// An empty string means the key may be bound; otherwise the text says why not.
std::string WhyKeyIsKept(int code)
{
    if (NameOfKeyCode(code).empty()) return "is no key the game knows";
    if (code == DIK_F11 || std::find(std::begin(ScreenKeys), std::end(ScreenKeys), code) != std::end(ScreenKeys))
        return "keeps its meaning on every screen";
    return "";
}

std::string WhyButtonIsKept(int button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_START:
    case SDL_CONTROLLER_BUTTON_BACK: return "keeps its meaning on every screen";
    case SDL_CONTROLLER_BUTTON_GUIDE:
    case SDL_CONTROLLER_BUTTON_TOUCHPAD: return "is the system's";
    // Any other button in SDL's range may be bound.
    default: return button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX ? "" : "is no button the game knows";
    }
}

// A kept key is refused before the table is touched.
bool BindKey(Controls* controls, int action, int code)
{
    return WhyKeyIsKept(code).empty() && Bind(controls->key, action, code);
}

bool BindButton(Controls* controls, int action, int button)
{
    return WhyButtonIsKept(button).empty() && Bind(controls->button, action, button);
}

void UseControls(const Controls& controls)
{
    // Installing equal controls does not count as a change.
    if (controls == inForce) return;
    inForce = controls;
    ++changes;
}

const Controls& ControlsInForce() { return inForce; }

int ControlsChanges() { return changes; }

void KeysThroughControls(const uint8_t physical[256], const Controls& controls, bool menu, uint8_t keys[256])
{
    std::memset(keys, 0, 256);
    // Screen keys pass straight through. They can never be bound, so no action writes over them.
    for (int kept : ScreenKeys) keys[kept] = physical[kept];
    if (menu) {
        // Only a menu reads the arrows directly. In play, a physical arrow counts only through the
        // action it is bound to.
        for (int arrow : Arrows) keys[arrow] = physical[arrow];
    }
    for (int action = 0; action < PlayActionCount; ++action) {
        const int from = controls.key[action];
        // An unbound code outside 0 to 255, or a key not held, leaves that action's code at 0.
        if (from < 0 || from > 255 || !physical[from]) continue;
        // A menu reads only the arrows: fire and punch have no meaning there.
        if (!menu || action <= ActionCrouch) keys[ReadAs[action]] = physical[from];
    }
}
