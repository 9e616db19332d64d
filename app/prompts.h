#pragma once
// Every text that names a control, for the device in the player's hands: the title's table of
// controls (and its choices, while a pad is in hand), the line of the story, death and win
// screens, the pause banner's. The pictures keep their art; these are drawn over them each time
// they are shown, so they follow the device.
struct SDL_Surface;

// The title's table of controls in its panel; with a pad in hand, the title's choices above it
// with `focus` lit.
void DrawTitlePrompts(int focus, SDL_Surface* surface);
// "Press" and the control that goes back, centred at y.
void DrawBackPrompt(int y, SDL_Surface* surface);
// The pause banner's line: what goes on and what quits, centred at y.
void DrawPausePrompt(int y, SDL_Surface* surface);
// The pause menu's line: how to choose, change and take, what goes on and what quits, centred at y.
void DrawMenuPrompt(int y, SDL_Surface* surface);
// The controls screen's line: how to choose, change and go back, or, while it waits for a key,
// how to keep the old one; centred at y.
void DrawControlsPrompt(bool waiting, int y, SDL_Surface* surface);
// Frees what the prompts keep drawn between frames (before the display goes).
void ReleasePromptLayers();
