#pragma once
// The hero's health and bullets, large, beside a picture shown too small for its own status line
// to be read, where the screen's layout (input/touch_layout.h) finds room for them: health as a
// number and a bar, bullets as a number, in the status line's red. The picture's own status line
// stays as it is. Play tells the numbers each frame; the display never reads the game's state.
struct SDL_Renderer;
struct ScreenRect;

// This frame's numbers, from the game frame.
void ShowHeroStatus(int health, int bullets);
// Before any other screen's frame: nothing to show.
void HideHeroStatus();
// Draws the numbers last shown into the rectangle (window coordinates; scaleX and scaleY turn
// them into output pixels); nothing when hidden or the rectangle is empty.
void DrawHeroStatus(SDL_Renderer* renderer, const ScreenRect& rect, float scaleX, float scaleY);
// Frees its textures (before the renderer goes).
void ReleaseHeroStatusDrawing();
