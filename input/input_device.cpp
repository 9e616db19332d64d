/*
 * Keeps which input device the player has in hand and the kind of pad seen last. Pressing
 * something (UseDevice) sets the device in hand and also bumps a press count for its kind. A
 * device only plugged in (DevicePresent) takes the hand only until anything has been pressed. When
 * the pad in hand leaves, the device that remains takes it over. A pad's kind comes from SDL's
 * controller type, or from the joystick's name when SDL reports the type as unknown or virtual.
 */
#include "input/input_device.h"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

InputDevice inHand = InputDevice::Keyboard;
InputDevice lastPad = InputDevice::Pad;
// Indexed by PressKind, so every kind of pad shares the one count at index 1.
unsigned presses[3];  // keyboard, pads, touch

int PressKind(InputDevice device)
{
    return device == InputDevice::Keyboard ? 0 : device == InputDevice::Touch ? 2 : 1;
}
bool pressed = false;  // some device has been used: a pad plugged in later does not take over

bool Names(const std::string& lowered, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&](const char* word) { return lowered.find(word) != std::string::npos; });
}

}  // namespace

InputDevice DeviceInHand() { return inHand; }

void UseDevice(InputDevice device)
{
    inHand = device;
    pressed = true;
    if (IsPad(device)) lastPad = device;
    ++presses[PressKind(device)];
}

unsigned PressesBegun(InputDevice device) { return presses[PressKind(device)]; }

void DevicePresent(InputDevice kind)
{
    if (!pressed) inHand = kind;
    if (IsPad(kind)) lastPad = kind;
}

InputDevice LastPadKind() { return lastPad; }

void PadLeft(InputDevice kind, InputDevice remaining)
{
    // Only the pad in hand hands over; one that leaves unused changes nothing.
    if (inHand == kind) inHand = remaining;
}

void ForgetDeviceInHand()
{
    // The press counts are kept: only the hand, the last pad and whether anything was pressed
    // start over.
    inHand = InputDevice::Keyboard;
    lastPad = InputDevice::Pad;
    pressed = false;
}

bool IsPad(InputDevice device) { return device != InputDevice::Keyboard && device != InputDevice::Touch; }

const char* DeviceName(InputDevice device)
{
    switch (device) {
    case InputDevice::Keyboard: return "keyboard";
    case InputDevice::Xbox: return "xbox";
    case InputDevice::PlayStation:
    case InputDevice::PlayStation5: return "playstation";
    case InputDevice::Nintendo: return "nintendo";
    case InputDevice::Pad: return "pad";
    case InputDevice::Touch: return "touch";
    }
    // Reached only by a value none of the cases name.
    return "keyboard";
}

InputDevice PadKindOf(int controllerType, const char* name)
{
    switch (controllerType) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE: return InputDevice::Xbox;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4: return InputDevice::PlayStation;
    case SDL_CONTROLLER_TYPE_PS5: return InputDevice::PlayStation5;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return InputDevice::Nintendo;
    case SDL_CONTROLLER_TYPE_UNKNOWN:
    case SDL_CONTROLLER_TYPE_VIRTUAL: break;
    default: return InputDevice::Pad;  // Luna, Stadia, Shield: Xbox's layout under other names
    }
    // A null name is taken as empty, and the name is lowered so the words match in any case.
    std::string lowered = name ? name : "";
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Browsers write the USB vendor id as "Vendor: 054c" (Chromium) or "054c-" (Firefox).
    if (Names(lowered, {"dualsense", "0ce6", "0df2"})) return InputDevice::PlayStation5;
    // Tried only after the PlayStation 5 words, so a name that matches both lists counts as
    // PlayStation5.
    if (Names(lowered, {"playstation", "dualshock", "054c"})) return InputDevice::PlayStation;
    if (Names(lowered, {"nintendo", "pro controller", "joy-con", "057e"})) return InputDevice::Nintendo;
    if (Names(lowered, {"xbox", "xinput", "045e"})) return InputDevice::Xbox;
    // No word matched: a pad of no known kind.
    return InputDevice::Pad;
}
