#pragma once
// The controls a prompt names, drawn as the player sees them on the device in hand: a key as a
// key cap with its name, a pad's button as that pad's maker marks it (Xbox's coloured letters,
// PlayStation's shapes, Nintendo's letters, minus and plus), a touch button as a cap with its
// own name. Each call draws with the glyph's left edge at x and its top at y, `height` pixels
// tall, and returns its width; a null surface only measures.
#include "input/input_device.h"

struct SDL_Surface;

// The pad's buttons by SDL's names for them, which are what the game reads: A is the button SDL
// reports as A (on a Nintendo pad, the one labelled A, where Nintendo puts it). Dpad is the whole
// cross; each of its directions alone is a button a player may bind.
enum class PadButton {
    None, A, B, X, Y, Back, Start, Dpad,
    LeftShoulder, RightShoulder, LeftStick, RightStick,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Misc,  // the maker's extra button: Xbox Series' share, the DualSense's mic, the Switch's capture
    Paddle1, Paddle2, Paddle3, Paddle4,
};

// The button drawn for SDL's game controller button number (SDL_GameControllerButton); None for
// the ones no prompt names (the guide, the touchpad) and for numbers that are no button.
PadButton PadButtonOfController(int button);

int DrawPadButton(InputDevice kind, PadButton button, int x, int y, int height, SDL_Surface* surface);
int DrawKeyCap(const char* name, int x, int y, int height, SDL_Surface* surface);
// Text in the prompts' face, outlined, its capitals centred on a glyph line at y; its width.
int DrawPromptText(const char* text, int x, int y, unsigned colour, int size, SDL_Surface* surface);
// One of a screen's choices as a button: in focus it is lit gold.
void DrawChoiceButton(const char* name, bool focused, int x, int y, int width, int height, SDL_Surface* surface);
// A row of a menu, as a choice's button: its name at the left; a value, when it has one, at the
// right in the last `valueWidth` pixels between a "<" and a ">", which fingers tap to change it.
void DrawMenuRow(const char* name, const char* value, bool focused, int x, int y, int width, int height, int valueWidth,
                 SDL_Surface* surface);
// The letter (or name) a pad of that kind shows on the button; "" for the shapes and the d-pad
// (a direction is drawn as the d-pad with its arm lit).
const char* PadButtonName(InputDevice kind, PadButton button);

constexpr int PromptTextSize = 15;  // the captions
constexpr int PromptGlyphHeight = 20;
