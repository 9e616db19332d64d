#pragma once
// The device in the player's hands: the one used last, or at start the one present (a pad
// plugged in or touch controls shown before the first press, else the keyboard). Prompts name controls for it. It changes
// when a press begins on another device, never while a press merely goes on, so a prompt does not
// flicker under a held key.
enum class InputDevice {
    Keyboard,
    Xbox,          // and every pad named in Xbox letters by SDL's own kind
    PlayStation,   // DualShock 3 and 4: the shapes, Share and Options
    PlayStation5,  // DualSense: the shapes, Create and Options
    Nintendo,      // Switch Pro and Joy-Cons: Nintendo's letters, minus and plus
    Pad,           // a pad of no known kind (many handhelds' own): Xbox letters by position
    Touch,
};

InputDevice DeviceInHand();
// A press began on that device.
void UseDevice(InputDevice device);
// How many presses have begun on devices of that kind (a pad of any maker counts as Pad).
unsigned PressesBegun(InputDevice device);
// A pad arrived, or the touch controls were shown from the start: it becomes the device in hand
// while nothing has been pressed yet.
void DevicePresent(InputDevice kind);
// The kind of the pad used or plugged in last; a pad of no known kind before any.
InputDevice LastPadKind();
// The pad in hand left; `remaining` is another pad's kind, or Keyboard when none is left.
void PadLeft(InputDevice kind, InputDevice remaining);
// Back to the keyboard, as at a start with no pad (for tests and tools that start over).
void ForgetDeviceInHand();

bool IsPad(InputDevice device);
// The name tools and tests know it by: keyboard, xbox, playstation, nintendo, pad, touch.
const char* DeviceName(InputDevice device);

// A pad's kind from what SDL says of it: its controller type (SDL_GameControllerType), and where
// that is unknown, its name. In a browser every pad's type is unknown, and its name is the
// Gamepad API's id, which names the maker ("Xbox", "DualSense", "054c", "Pro Controller"...).
InputDevice PadKindOf(int controllerType, const char* name);
