/*
 * One virtual SDL joystick, with a game-controller handle on it, is kept in two file-level
 * pointers. PlugSimPad first unplugs any earlier pad and then attaches a joystick carrying the
 * named kind's vendor and product ids. UnplugSimPad closes both handles and detaches the device.
 * HoldSimPadButtons sets every controller button on each call, writing whichever raw button, axis
 * or hat SDL's mapping binds to it.
 */
#include "tools/sim/sim_pad.h"

#include <SDL.h>

#include <algorithm>

#include "input/gamepad.h"

namespace {

struct PadKind {
    const char* name;
    Uint16 vendor;
    Uint16 product;
};

// Xbox One, DualShock 4, Switch Pro; the last has ids SDL knows nothing of.
constexpr PadKind Kinds[] = {
    {"xbox", 0x045e, 0x02ea},
    {"playstation", 0x054c, 0x09cc},
    {"nintendo", 0x057e, 0x2009},
    {"generic", 0x1209, 0x0001},
};

SDL_Joystick* joystick = nullptr;
SDL_GameController* controller = nullptr;  // the simulator's own handle, to ask for bindings

// A linear search by name; an unknown kind gives nullptr.
const PadKind* KindNamed(const std::string& name)
{
    const auto found = std::find_if(std::begin(Kinds), std::end(Kinds), [&](const PadKind& k) { return name == k.name; });
    return found == std::end(Kinds) ? nullptr : found;
}

// Detaching needs a device index, which can change as devices come and go, so the index is found
// again from the stick's instance id; -1 when it is not found.
int DeviceIndexOf(SDL_Joystick* stick)
{
    const SDL_JoystickID id = SDL_JoystickInstanceID(stick);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    }
    return -1;
}

// Sets whatever input SDL's mapping reads as that button.
void Press(SDL_GameControllerButton button, bool down)
{
    const SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForButton(controller, button);
    switch (bind.bindType) {
    case SDL_CONTROLLER_BINDTYPE_BUTTON: SDL_JoystickSetVirtualButton(joystick, bind.value.button, down); break;
    // An axis-bound button is pushed fully to the positive end or left at 0.
    case SDL_CONTROLLER_BINDTYPE_AXIS: SDL_JoystickSetVirtualAxis(joystick, bind.value.axis, down ? 32767 : 0); break;
    case SDL_CONTROLLER_BINDTYPE_HAT: {
        // A hat holds one position: the d-pad's directions share it.
        const Uint8 hat = SDL_JoystickGetHat(joystick, bind.value.hat.hat);
        const int mask = bind.value.hat.hat_mask;
        SDL_JoystickSetVirtualHat(joystick, bind.value.hat.hat, static_cast<Uint8>(down ? hat | mask : hat & ~mask));
        break;
    }
    default: break;
    }
}

}  // namespace

bool PlugSimPad(const std::string& kind, std::string* error)
{
    const PadKind* known = KindNamed(kind);
    if (!known) {
        *error = "no pad of the kind \"" + kind + "\"";
        return false;
    }
    // Any earlier pad is removed first, so at most one virtual pad exists.
    UnplugSimPad();
    InitGamepads();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Every button up to the d-pad's and both sticks with the triggers: SDL then maps the d-pad.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    desc.vendor_id = known->vendor;
    desc.product_id = known->product;
    desc.name = "Quorax test pad";
    // Both handles open the device index that the attach returned; a negative index leaves both
    // null.
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    controller = index >= 0 ? SDL_GameControllerOpen(index) : nullptr;
    if (!joystick || !controller) {
        *error = std::string("cannot make a virtual pad: ") + SDL_GetError();
        // On failure, whichever handle did open is closed and the device detached, leaving no
        // half-made pad.
        UnplugSimPad();
        return false;
    }
    return true;
}

void UnplugSimPad()
{
    // The index is looked up before the joystick is closed, since the instance id is read from the
    // open handle.
    const int index = joystick ? DeviceIndexOf(joystick) : -1;
    if (controller) SDL_GameControllerClose(controller);
    if (joystick) SDL_JoystickClose(joystick);
    controller = nullptr;
    joystick = nullptr;
    if (index >= 0) SDL_JoystickDetachVirtual(index);
}

void HoldSimPadButtons(const std::vector<int>& buttons)
{
    // With no pad plugged in, pad buttons are ignored.
    if (!joystick) return;
    // Every button is written on each call, so any button not listed is released.
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        const bool down = std::find(buttons.begin(), buttons.end(), button) != buttons.end();
        Press(static_cast<SDL_GameControllerButton>(button), down);
    }
}
