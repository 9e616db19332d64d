#pragma once
// The pause menu, over the frozen frame of play: go on, the game's pace, invincibility, the
// music's and the sounds' volumes, full screen, the controls (app/controls_menu.h), back to the
// title, quit. Fingers have no keys to choose: their menu leaves the controls out.
//   keyboard   Up and Down choose, Left and Right change a value, Enter takes
//   pad        the d-pad or stick, A takes, B goes back (the pad reads them as those keys)
//   touch      a tap on an item takes it, a tap on the "<" or ">" beside a value changes it
// Only a fresh press acts: a key held when the menu opened (the hero was walking) changes nothing.
// A change to a choice goes in force at once, and into the player's settings file.
#include <cstdint>

struct SDL_Surface;

enum PauseMenuItem {
    ItemResume,
    ItemSpeed,
    ItemInvincible,
    ItemMusic,
    ItemSound,
    ItemFullScreen,
    ItemControls,
    ItemTitle,
    ItemQuit,
    PauseMenuItems
};

// What a pass in the menu asks of the pause (Back: of the pause menu, from its Controls).
enum class MenuAsks { Nothing, Redraw, Resume, Title, Back };

// Opens with the focus on Resume. Its first step only notes the keys held then: they are no press
// in it.
void OpenPauseMenu();
void ClosePauseMenu();
bool PauseMenuOpen();
// One paused pass, on the keys held now and any tap on the picture.
MenuAsks PauseMenuStep(const uint8_t keys[256]);
// The pause key: true when it only went back within the menu (out of its Controls), false when
// it ends the pause.
bool PauseMenuStepsBack();
// The menu over the picture, for the device in hand.
void DrawPauseMenu(SDL_Surface* surface);
int PauseMenuFocus();
// Where an item's row lies in the picture (x, y, width, height); all 0 for one not shown.
struct MenuRect {
    int x, y, width, height;
};
MenuRect PauseMenuRow(int item);
// The part of a row that holds its value, tapped to change it (width 0 for an item without one).
MenuRect PauseMenuValue(int item);
