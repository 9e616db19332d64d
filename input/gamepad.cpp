#include "input/gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "input/controls.h"
#include "input/keyboard.h"
#include "input/window_messages.h"

namespace {

// A third of the stick's travel: a resting stick that does not centre exactly walks nobody.
constexpr Sint16 DeadZone = 32767 / 3;

struct ButtonKey {
    SDL_GameControllerButton button;
    int code;
};

// In play, the d-pad's directions that no action has taken (the player's controls give the rest).
constexpr ButtonKey Directions[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DIK_LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DIK_RIGHT},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, DIK_UP},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DIK_DOWN},
};

// In a menu over play: B goes back, which Pause does there.
constexpr ButtonKey MenuButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DIK_LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DIK_RIGHT},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, DIK_UP},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DIK_DOWN},
    {SDL_CONTROLLER_BUTTON_A, DIK_RETURN},       {SDL_CONTROLLER_BUTTON_B, DIK_PAUSE},
    {SDL_CONTROLLER_BUTTON_START, DIK_PAUSE},
};

// A press is stamped with its screen (play's is nullptr, it has no table) when a frame first
// looks at it, so that it belongs to the screen it was first seen on, however the events and the
// frames interleave. Until then it is marked as not yet seen.
const ScreenChoice NotYetSeen{-1, -1, ""};

struct Pad {
    SDL_GameController* controller;
    InputDevice kind;
    // The screen each button went down on: it acts there only.
    const ScreenChoice* pressedOn[SDL_CONTROLLER_BUTTON_MAX];
    int takes;             // the key of the choice A or Start took when it went down
    int stickX, stickY;    // which way the stick was last pushed: -1, 0, 1
};

std::vector<Pad> pads;
bool started = false;
ScreenChoices screen;  // the choices of the screen on show
int focus = 0;
std::string mappingFile;  // where the player can put a mapping line; empty: none is read
std::string mappingError;
int lastPress = -1;  // the button pressed last, on any pad, not yet taken

bool Held(SDL_GameController* pad, SDL_GameControllerButton button)
{
    return SDL_GameControllerGetButton(pad, button) != 0;
}

// Held, by a press that began on the screen on show.
bool Acts(const Pad& pad, SDL_GameControllerButton button)
{
    return Held(pad.controller, button) && pad.pressedOn[button] == screen.items;
}

void StampPresses(Pad& pad)
{
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        const auto which = static_cast<SDL_GameControllerButton>(button);
        if (pad.pressedOn[button] != &NotYetSeen || !Held(pad.controller, which)) continue;
        pad.pressedOn[button] = screen.items;
        if (screen.count > 0 && (which == SDL_CONTROLLER_BUTTON_A || which == SDL_CONTROLLER_BUTTON_START))
            pad.takes = screen.items[focus].key;
    }
}

void AddKeysOf(Pad& pad, uint8_t keys[256])
{
    StampPresses(pad);
    if (Held(pad.controller, SDL_CONTROLLER_BUTTON_BACK) && Held(pad.controller, SDL_CONTROLLER_BUTTON_START)) {
        keys[DIK_ESCAPE] = 0x80;  // together they mean only this, on every screen
        return;
    }
    if (Acts(pad, SDL_CONTROLLER_BUTTON_BACK)) keys[DIK_F5] = 0x80;
    if (Held(pad.controller, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)) keys[DIK_TAB] = 0x80;  // a watched run, fast
    if (screen.count > 0) {
        if ((Acts(pad, SDL_CONTROLLER_BUTTON_A) || Acts(pad, SDL_CONTROLLER_BUTTON_START)) && pad.takes >= 0)
            keys[pad.takes] = 0x80;
        return;
    }
    if (screen.menu) {
        for (const ButtonKey& pair : MenuButtons) {
            if (Acts(pad, pair.button)) keys[pair.code] = 0x80;
        }
    } else {
        const Controls& controls = ControlsInForce();
        for (int action = 0; action < PlayActionCount; ++action) {
            const int button = controls.button[action];
            if (button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX &&
                Acts(pad, static_cast<SDL_GameControllerButton>(button)))
                keys[ActionKeyCode(action)] = 0x80;
        }
        for (const ButtonKey& pair : Directions) {
            const bool taken = std::count(std::begin(controls.button), std::end(controls.button), pair.button) > 0;
            if (!taken && Acts(pad, pair.button)) keys[pair.code] = 0x80;
        }
        if (Acts(pad, SDL_CONTROLLER_BUTTON_START)) keys[DIK_PAUSE] = 0x80;
    }
    const Sint16 x = SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTX);
    const Sint16 y = SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTY);
    if (x < -DeadZone) keys[DIK_LEFT] = 0x80;
    if (x > DeadZone) keys[DIK_RIGHT] = 0x80;
    if (y < -DeadZone) keys[DIK_UP] = 0x80;
    if (y > DeadZone) keys[DIK_DOWN] = 0x80;
}

// One step through the choices, round from the last to the first.
void MoveFocus(int step)
{
    if (screen.count > 0) focus = (focus + step + screen.count) % screen.count;
}

int StickSide(Sint16 value) { return value < -DeadZone ? -1 : value > DeadZone ? 1 : 0; }

void ButtonDown(Pad& pad, const SDL_ControllerButtonEvent& press)
{
    if (press.button >= SDL_CONTROLLER_BUTTON_MAX) return;
    const auto button = static_cast<SDL_GameControllerButton>(press.button);
    pad.pressedOn[button] = &NotYetSeen;
    lastPress = button;
    if (button == SDL_CONTROLLER_BUTTON_DPAD_UP || button == SDL_CONTROLLER_BUTTON_DPAD_LEFT) MoveFocus(-1);
    if (button == SDL_CONTROLLER_BUTTON_DPAD_DOWN || button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) MoveFocus(1);
}

// The stick moves the focus once each time it is pushed out past the dead zone.
void StickMoved(Pad& pad, const SDL_ControllerAxisEvent& motion)
{
    int* side = motion.axis == SDL_CONTROLLER_AXIS_LEFTX   ? &pad.stickX
                : motion.axis == SDL_CONTROLLER_AXIS_LEFTY ? &pad.stickY
                                                           : nullptr;
    if (!side) return;
    const int now = StickSide(motion.value);
    if (now != 0 && now != *side) MoveFocus(now);
    *side = now;
}

SDL_JoystickID InstanceOf(const Pad& pad)
{
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.controller));
}

Pad* PadOf(SDL_JoystickID instance)
{
    const auto found = std::find_if(pads.begin(), pads.end(), [&](const Pad& pad) { return InstanceOf(pad) == instance; });
    return found == pads.end() ? nullptr : &*found;
}

void Close(SDL_JoystickID instance)
{
    Pad* gone = PadOf(instance);
    if (!gone) return;
    const InputDevice kind = gone->kind;
    SDL_GameControllerClose(gone->controller);
    pads.erase(pads.begin() + (gone - pads.data()));
    PadLeft(kind, pads.empty() ? InputDevice::Keyboard : pads.front().kind);
    // Nobody is at the controls any more: play waits for the player, as when the window is left.
    PostWindowMessage(WM_PADGONE);
}

void Open(int deviceIndex)
{
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    // Opening a pad twice only counts SDL's reference up: give the second one back.
    if (std::any_of(pads.begin(), pads.end(), [&](const Pad& open) { return open.controller == pad; }))
        SDL_GameControllerClose(pad);
    else {
        // The joystick's own name: in a browser the controller's is only "Standard Gamepad",
        // while the joystick's is the Gamepad API's id, which names the maker.
        const InputDevice kind =
            PadKindOf(SDL_GameControllerGetType(pad), SDL_JoystickName(SDL_GameControllerGetJoystick(pad)));
        Pad opened{pad, kind, {}, -1, 0, 0};
        // Buttons already down when it arrives count from the first frame that sees them.
        for (const ScreenChoice*& on : opened.pressedOn) on = &NotYetSeen;
        pads.push_back(opened);
        DevicePresent(kind);
    }
}

// Whether SDL now maps the GUID some line of the file starts with. A file whose lines only
// replace mappings SDL already had adds none, yet SDL took them.
bool MapsSomeLine(const std::filesystem::path& file)
{
    std::ifstream lines(file);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find(',') != 32) continue;
        char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(line.substr(0, 32).c_str()));
        const bool mapped = mapping != nullptr;
        SDL_free(mapping);
        if (mapped) return true;
    }
    return false;
}

// The player learns which device it is and the shape of the line that would make it a pad.
void ReportUnmapped(int deviceIndex)
{
    char guid[33];  // 32 hex digits
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    if (!name) name = "";
    std::fprintf(stderr, "quorax: the joystick \"%s\" (GUID %s) has no pad mapping: the game does not use it\n",
                 name, guid);
    const std::string where = mappingFile.empty() ? "" : "\"" + mappingFile + "\" or ";
    std::fprintf(stderr,
                 "quorax: to play with it, add the line \"%s,%s,a:b0,b:b1,...,platform:%s,\" with its own "
                 "button numbers to %sSDL_GAMECONTROLLERCONFIG\n",
                 guid, name, SDL_GetPlatform(), where.c_str());
}

}  // namespace

int InitGamepads()
{
    if (!started) {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return 0;
        started = true;
    }
    return 1;
}

void ShutdownGamepads()
{
    for (const Pad& pad : pads) SDL_GameControllerClose(pad.controller);
    pads.clear();
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started = false;
}

int UsePadMappingFile(const std::filesystem::path& file)
{
    mappingFile = file.string();
    std::error_code unknown;
    if (!std::filesystem::exists(file, unknown)) return 0;
    const int added = SDL_GameControllerAddMappingsFromFile(mappingFile.c_str());
    if (added > 0 || (added == 0 && MapsSomeLine(file))) return added;
    // SDL passes over a line it cannot use without a word; most often it lacks its platform.
    mappingError = added < 0 ? SDL_GetError()
                             : std::string("no line in it is a mapping ending in platform:") + SDL_GetPlatform() + ",";
    return -1;
}

const char* PadMappingError() { return mappingError.c_str(); }

void HandleGamepadEvent(const SDL_Event& event)
{
    if (!started) return;
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        Open(event.cdevice.which);
    } else if (event.type == SDL_JOYDEVICEADDED) {
        // A joystick plugged in before the mapping file was read has had no controller event:
        // it is opened here. One mapped all along is opened on both events, and kept once.
        if (SDL_IsGameController(event.jdevice.which))
            Open(event.jdevice.which);
        else
            ReportUnmapped(event.jdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        Close(event.cdevice.which);  // here `which` names the pad's instance, not its device index
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        if (Pad* pad = PadOf(event.cbutton.which)) {
            UseDevice(pad->kind);
            ButtonDown(*pad, event.cbutton);
        }
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        if (Pad* pad = PadOf(event.caxis.which)) {
            if (PadInUse(event)) UseDevice(pad->kind);
            StickMoved(*pad, event.caxis);
        }
    }
}

int OpenGamepadCount() { return static_cast<int>(pads.size()); }

bool PadInUse(const SDL_Event& event)
{
    if (event.type == SDL_CONTROLLERBUTTONDOWN) return true;
    return event.type == SDL_CONTROLLERAXISMOTION && (event.caxis.value > DeadZone || event.caxis.value < -DeadZone);
}

void SetPadChoices(const ScreenChoices& choices, int focusOnEntry)
{
    if (choices.items != screen.items) focus = choices.count > 0 ? std::clamp(focusOnEntry, 0, choices.count - 1) : 0;
    screen = choices;
}

int PadChoiceFocus() { return focus; }

int TakePadButtonPress()
{
    const int button = lastPress;
    lastPress = -1;
    return button;
}

void AddPadKeys(uint8_t keys[256])
{
    for (Pad& pad : pads) AddKeysOf(pad, keys);
}

bool PadHoldsKey(int keyCode)
{
    if (pads.empty() || keyCode < 0 || keyCode > 255) return false;
    uint8_t keys[256];
    std::memset(keys, 0, sizeof keys);
    AddPadKeys(keys);
    return keys[keyCode] != 0;
}

namespace {

struct ButtonName {
    const char* name;
    SDL_GameControllerButton button;
};
constexpr ButtonName ButtonNames[] = {
    {"PAD_A", SDL_CONTROLLER_BUTTON_A},           {"PAD_B", SDL_CONTROLLER_BUTTON_B},
    {"PAD_X", SDL_CONTROLLER_BUTTON_X},           {"PAD_Y", SDL_CONTROLLER_BUTTON_Y},
    {"PAD_BACK", SDL_CONTROLLER_BUTTON_BACK},     {"PAD_START", SDL_CONTROLLER_BUTTON_START},
    {"PAD_UP", SDL_CONTROLLER_BUTTON_DPAD_UP},    {"PAD_DOWN", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"PAD_LEFT", SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {"PAD_RIGHT", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {"PAD_LEFTSHOULDER", SDL_CONTROLLER_BUTTON_LEFTSHOULDER}, {"PAD_RIGHTSHOULDER", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"PAD_LEFTSTICK", SDL_CONTROLLER_BUTTON_LEFTSTICK},   {"PAD_RIGHTSTICK", SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {"PAD_MISC1", SDL_CONTROLLER_BUTTON_MISC1},           {"PAD_PADDLE1", SDL_CONTROLLER_BUTTON_PADDLE1},
    {"PAD_PADDLE2", SDL_CONTROLLER_BUTTON_PADDLE2},       {"PAD_PADDLE3", SDL_CONTROLLER_BUTTON_PADDLE3},
    {"PAD_PADDLE4", SDL_CONTROLLER_BUTTON_PADDLE4},
};

}  // namespace

int PadButtonNamed(const std::string& name)
{
    for (const ButtonName& pair : ButtonNames) {
        if (name == pair.name) return pair.button;
    }
    return -1;
}

std::string PadButtonName(int button)
{
    for (const ButtonName& pair : ButtonNames) {
        if (button == pair.button) return pair.name;
    }
    return "";
}
