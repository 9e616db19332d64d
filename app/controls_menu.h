#pragma once
// The pause menu's Controls: each play action with its key and its pad button, changed by
// choosing the action and pressing the new key or button (one another action had swaps with it),
// then "restore the defaults" and "back".
//   keyboard   Up and Down choose, Enter changes or takes, P goes back
//   pad        the d-pad or stick, A changes or takes, B goes back
// While it waits for the new key or button, B, P, a tap or five seconds with nothing pressed end
// the waiting and change nothing; a key that keeps its meaning on every screen is refused and
// said why. Every change is in force at once and kept in the player's settings file.
#include <cstdint>

#include "app/pause_menu.h"

struct SDL_Surface;

enum ControlsRow { RowRestore = 6, RowBack, ControlsRows };  // rows 0 to 5: the actions

// Opens with the focus on the first action; its first step only notes the keys held then.
void OpenControlsMenu();
void CloseControlsMenu();
bool ControlsMenuOpen();
// The pause key or the pad's B: the waiting ends if it waits (true), else the screen closes
// (false: back to the pause menu).
bool ControlsMenuStepsBack();
// One paused pass, on the menu's keys held now: Redraw after a change, Back from its Back row.
MenuAsks ControlsMenuStep(const uint8_t keys[256]);
void DrawControlsMenu(SDL_Surface* surface);
int ControlsMenuFocus();
// The action waiting for its new key or button; -1 when none waits.
int ActionWaiting();
// Why the last key or button pressed for an action was refused; "" when none was.
const char* ControlsRefusal();
MenuRect ControlsMenuRow(int row);
