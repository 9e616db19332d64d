#pragma once
// Gamepads through SDL's game controller mapping (its own database of common pads;
// SDL_GAMECONTROLLERCONFIG and a mapping file describe others): any number, plugged in and out
// while the game runs. A joystick SDL cannot map does nothing; it is named on stderr with its
// GUID and where its mapping line goes, once each time it is plugged in.
//
// A pad holds the same key codes the keyboard does, and the play frame's KeyState and the
// screens' key query see both together: a key held on the keyboard and on a pad counts once,
// and letting go of one leaves it held by the other.
//
// In play, as the player's controls have it (input/controls.h); at first:
//   D-pad, left stick   the arrow keys (the stick past a third of its travel; a d-pad direction
//                       that an action has taken does that action instead)
//   A                   up, which jumps
//   X                   space, fire
//   B                   right Alt, punch
//   Start               Pause
// In a menu over play (the pause's):
//   D-pad, left stick   the arrow keys
//   A                   Enter
//   B, Start            Pause, which goes back
// On a screen with choices (the title, "back" on the others):
//   D-pad, left stick   move the focus from choice to choice (no key)
//   A or Start          the key of the choice in focus
// Everywhere:
//   Back                F5
//   Back with Start     Escape
//   Right shoulder      Tab (held: a watched run plays four times as fast)
// A press acts only on the screen it began on: Start that began the game from the title does
// not pause it, A that jumped when the hero fell does not leave the death screen.
#include <cstdint>
#include <filesystem>
#include <string>

#include "input/input_device.h"
#include "input/screen_choices.h"

union SDL_Event;

// Starts SDL's game controller part; pads already plugged in then arrive as events.
// 1 ready, 0 failed (the keyboard still plays).
int InitGamepads();
void ShutdownGamepads();
// Adds the mappings in file (lines as in SDL's gamecontrollerdb.txt); called once the pads are
// started and before the first event reaches HandleGamepadEvent, it maps pads plugged in at
// start too. The file is then the one named for a joystick SDL cannot map. The number of
// mappings added (0 too when there is no such file, or when its lines only replace SDL's own);
// -1 when SDL takes nothing from it (PadMappingError says why).
int UsePadMappingFile(const std::filesystem::path& file);
const char* PadMappingError();
// Opens a pad that was plugged in, closes one that was pulled out (posting WM_PADGONE), names a
// joystick that was plugged in but has no mapping, moves the focus of a screen's choices, notes
// the pad in use as the device in hand; other events are ignored.
// The message pump hands every SDL event here.
void HandleGamepadEvent(const SDL_Event& event);
int OpenGamepadCount();
// Whether the event is a pad's button pressed or its stick pushed past the dead zone.
bool PadInUse(const SDL_Event& event);

// The screen on show from now on, by its choices (none: play). A new table puts the focus on
// `focus`; the same table again keeps it where the pad moved it. The main loop names the screen
// before each frame and again after it, so a press between two frames belongs to the screen the
// next frame shows.
void SetPadChoices(const ScreenChoices& choices, int focus);
// The choice in focus on the screen on show.
int PadChoiceFocus();
// The button last pressed on any pad since the last call (SDL's number), -1 for none: a
// button chosen for an action.
int TakePadButtonPress();

// Scripts name a pad's buttons PAD_A PAD_B PAD_X PAD_Y PAD_BACK PAD_START PAD_UP PAD_DOWN PAD_LEFT
// PAD_RIGHT PAD_LEFTSHOULDER PAD_RIGHTSHOULDER PAD_LEFTSTICK PAD_RIGHTSTICK PAD_MISC1 PAD_PADDLE1..4:
// SDL's number of the named button (-1 for no such name), and the name of a number ("" for a
// button without one).
int PadButtonNamed(const std::string& name);
std::string PadButtonName(int button);

// Marks every key code a pad holds as held in keys (256 bytes indexed by key code).
void AddPadKeys(uint8_t keys[256]);
bool PadHoldsKey(int keyCode);
