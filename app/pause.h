#pragma once
// Pausing play. P or Pause toggles it (a gamepad's Start stands for Pause in play); the window
// losing the input focus or being minimised, the pad in use pulled out or the process waking
// from sleep starts it, and it lasts until the player goes on.
// While paused no game frame runs: the last picture stays with the pause menu over it
// (app/pause_menu.h), the sounds hold and the loop sleeps. A watched run shows a banner instead:
// the choices it plays with are its own. The title, story, death and win screens pause only in a
// watched run.
#include <cstdint>

extern bool GamePaused;

// Runs in every main-loop pass before the frame function, on the player's keys (256 bytes by key
// code); true when the pass must run none (it toggled the pause, or play is paused). The keys are
// looked at in every pass, on every screen, so that a key still held from another screen is no
// press in play.
bool PauseStep(const uint8_t keys[256]);
// The window lost the focus or was minimised, a pad was pulled out, the process slept.
void PauseForWindow();
// Presents the paused picture again, after the window was exposed or switched.
void RepaintPause();
// Frees the picture the menu is drawn over (before the display goes).
void ReleasePausePicture();
