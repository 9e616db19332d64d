/*
 * Runs the pause menu's Controls screen from file-level state: a focus over six action rows, a
 * restore row and a back row, and, after Enter on an action, a wait in which the next newly
 * pressed key or pad button is offered to that action. ControlsMenuStep is called once per paused
 * pass and hands each pass of a wait to Wait; a binding is made on a copy of PlayerSettings given
 * whole to ChoosePlayerSettings. DrawControlsMenu reads the same state, so every change shows on
 * the next draw.
 */
#include "app/controls_menu.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/menu_presses.h"
#include "app/prompts.h"
#include "app/settings.h"
#include "app/settings_file.h"
#include "display/display.h"
#include "display/prompt_glyphs.h"
#include "display/text.h"
#include "input/controls.h"
#include "input/frame_clock.h"
#include "input/gamepad.h"
#include "input/input_device.h"
#include "input/key_names.h"
#include "input/keyboard.h"
#include "input/touch.h"

namespace {

constexpr COLORREF TitleColour = 0x30C8FF;  // the pause menu's gold
constexpr COLORREF Caption = 0xE0ECF0;
constexpr int TitleSize = 40;
constexpr int TitleY = 48;
constexpr RECT Panel{60, 40, 580, 440};
// Row n lies at y = 124 + 31n, so the Back row (7) runs from 341 to 369, just above the refusal
// line.
constexpr int RowX = 80, RowWidth = 480, RowHeight = 28, FirstRowY = 124, RowPitch = 31;
constexpr int KeyColumn = 270, PadColumn = 440, HeadingY = 98;
constexpr int RefusalY = 376, PromptY = 400;
constexpr uint32_t WaitLimit = 5000;  // ms: a player who changed their mind need press nothing

constexpr const char* ActionTitles[PlayActionCount] = {"WALK LEFT", "WALK RIGHT", "JUMP", "CROUCH", "FIRE", "PUNCH"};

bool menuOpen = false;
MenuPresses presses;
int focus = 0;
// Edge detection: during a wait only a key that went down since the last pass is offered, never
// one that was already held.
uint8_t physical[256];  // the keyboard's own keys at the last pass, while one waits
int waiting = -1;       // the action waiting for its key or button
uint32_t waitStart = 0;
// The countdown digit last drawn; Wait compares the new one with it to ask for a redraw only when
// the digit changes.
int secondsShown = 0;
// Survives the end of a wait so the screen keeps saying why; cleared by Enter, a new wait or
// opening the screen.
std::string refusal;

void StopWaiting() { waiting = -1; }

void StartWaiting(int action)
{
    waiting = action;
    // Wait subtracts this from GetClock() in unsigned arithmetic, so the elapsed time stays right
    // if the clock wraps.
    waitStart = GetClock();
    secondsShown = 0;
    refusal.clear();
    ReadPhysicalKeys(physical);  // Enter, still held, is no choice
    TakePadButtonPress();        // nor is the A that chose the action
}

// The whole seconds left, rounded up, with the elapsed time clamped so the unsigned subtraction
// cannot wrap. 1200 ms gone: (3800 + 999) / 1000 = 4; 4001 ms gone: 1998 / 1000 = 1; 5000 ms or
// more: 0.
int SecondsLeft() { return static_cast<int>((WaitLimit - std::min(WaitLimit, GetClock() - waitStart) + 999) / 1000); }

// A key or button for the action in waiting: taken (swapping with another action's), or refused.
void Offer(bool pad, int input)
{
    // A reason that is not empty means refused: the action keeps waiting, so the player can press
    // another key or button at once.
    const std::string why = pad ? WhyButtonIsKept(input) : WhyKeyIsKept(input);
    if (!why.empty()) {
        // Names the button as drawn on the pad in hand, or on the last pad used when a keyboard or
        // touch is in hand.
        const InputDevice kind = IsPad(DeviceInHand()) ? DeviceInHand() : LastPadKind();
        refusal = (pad ? PadButtonName(kind, PadButtonOfController(input)) : KeyCapText(input)) + " " + why;
        return;
    }
    // The whole settings are changed through a copy, so the new controls are in force and kept
    // together.
    Settings next = PlayerSettings;
    if (pad)
        BindButton(&next.controls, waiting, input);
    else
        BindKey(&next.controls, waiting, input);
    ChoosePlayerSettings(next);
    StopWaiting();
}

// A pass while an action waits: whether anything changed on screen.
bool Wait()
{
    // A tap or the time running out ends the wait before any press of this pass is looked at.
    int x = 0, y = 0;
    if (PictureTapped(&x, &y) || GetClock() - waitStart >= WaitLimit) {
        StopWaiting();
        return true;
    }
    const std::string refusedBefore = refusal;
    const int button = TakePadButtonPress();
    // Tested before any offer, so B can never be bound to an action.
    if (button == PadButtonNamed("PAD_B")) {  // B goes back, as in every menu
        StopWaiting();
        return true;
    }
    // A button taken here ends the wait, so the key loop below does not run at all.
    if (button >= 0) Offer(true, button);
    uint8_t now[256];
    ReadPhysicalKeys(now);
    // The loop stops at the first key taken, so a second key pressed in the same pass is neither
    // bound nor refused; while keys are refused it goes on, and the message names the last one.
    for (int code = 0; code < 256 && waiting >= 0; ++code) {
        if (now[code] && !physical[code]) Offer(false, code);
    }
    // Updated even after the wait ends, so a key still held is not seen as new by a later wait.
    std::memcpy(physical, now, sizeof physical);
    const int seconds = waiting >= 0 ? SecondsLeft() : 0;
    // A redraw is asked when the wait ended, the refusal changed or the countdown digit moved:
    // about once a second, not every pass.
    const bool changed = waiting < 0 || refusal != refusedBefore || seconds != secondsShown;
    secondsShown = seconds;
    return changed;
}

void DrawAction(int action, const MenuRect& row, SDL_Surface* surface)
{
    DrawMenuRow(ActionTitles[action], "", action == focus, row.x, row.y, row.width, row.height, 0, surface);
    // Centres the glyphs in the 28-pixel row.
    const int glyphY = row.y + (row.height - PromptGlyphHeight) / 2;
    if (action == waiting) {
        const std::string text = "PRESS A KEY OR A BUTTON  " + std::to_string(secondsShown);
        DrawPromptText(text.c_str(), KeyColumn, glyphY, Caption, PromptTextSize, surface);
        return;
    }
    const Controls& controls = PlayerSettings.controls;
    DrawKeyCap(KeyCapText(controls.key[action]).c_str(), KeyColumn, glyphY, PromptGlyphHeight, surface);
    const InputDevice pad = IsPad(DeviceInHand()) ? DeviceInHand() : LastPadKind();
    DrawPadButton(pad, PadButtonOfController(controls.button[action]), PadColumn, glyphY, PromptGlyphHeight, surface);
}

}  // namespace

void OpenControlsMenu()
{
    menuOpen = true;
    // Its next step only notes the keys held, so the Enter that opened the screen does not act in
    // it.
    presses.Forget();
    focus = 0;
    refusal.clear();
    StopWaiting();
}

void CloseControlsMenu()
{
    menuOpen = false;
    StopWaiting();
}

bool ControlsMenuOpen() { return menuOpen; }

int ControlsMenuFocus() { return focus; }

int ActionWaiting() { return waiting; }

const char* ControlsRefusal() { return refusal.c_str(); }

bool ControlsMenuStepsBack()
{
    // With no wait under way, false tells the caller to close the screen.
    if (waiting < 0) return false;
    StopWaiting();
    return true;
}

MenuAsks ControlsMenuStep(const uint8_t keys[256])
{
    // Nothing is done until the presses have been seen once after opening.
    if (!presses.Look(keys)) return MenuAsks::Nothing;
    auto pressed = [&](int code) { return presses.Pressed(code); };
    MenuAsks asks = MenuAsks::Nothing;
    if (waiting >= 0) {
        if (Wait()) asks = MenuAsks::Redraw;
    } else {
        const int was = focus;
        // Up and Down stop at the ends, rows 0 and 7, and never wrap.
        if (pressed(DIK_UP)) focus = std::max(0, focus - 1);
        if (pressed(DIK_DOWN)) focus = std::min(ControlsRows - 1, focus + 1);
        if (focus != was) asks = MenuAsks::Redraw;
        // Enter is read after the moves, so Down and Enter in one pass act on the row moved to.
        if (pressed(DIK_RETURN)) {
            refusal.clear();
            asks = MenuAsks::Redraw;
            if (focus < PlayActionCount) StartWaiting(focus);
            if (focus == RowRestore) {
                Settings next = PlayerSettings;
                next.controls = DefaultControls();
                // Settings are only handed on when they differ, so restoring defaults already in
                // force changes nothing.
                if (!(next.controls == PlayerSettings.controls)) ChoosePlayerSettings(next);
            }
            if (focus == RowBack) asks = MenuAsks::Back;
        }
    }
    return asks;
}

MenuRect ControlsMenuRow(int row) { return {RowX, FirstRowY + row * RowPitch, RowWidth, RowHeight}; }

void DrawControlsMenu(SDL_Surface* surface)
{
    // The border is drawn in the palette colour closest to the gold title.
    const uint8_t edge = NearestIndex(TheDisplay.displayPalette, TitleColour);
    const RECT inner{Panel.left + 2, Panel.top + 2, Panel.right - 2, Panel.bottom - 2};
    FillSurface(surface, edge, &Panel);
    FillSurface(surface, 0, &inner);
    DrawOutlinedTextCentred("CONTROLS", TitleY, TitleColour, TitleSize, surface);
    DrawPromptText("KEY", KeyColumn, HeadingY, TitleColour, PromptTextSize, surface);
    DrawPromptText("PAD", PadColumn, HeadingY, TitleColour, PromptTextSize, surface);
    for (int action = 0; action < PlayActionCount; ++action) DrawAction(action, ControlsMenuRow(action), surface);
    const char* names[] = {"RESTORE THE DEFAULTS", "BACK"};
    for (int row = RowRestore; row <= RowBack; ++row) {
        const MenuRect at = ControlsMenuRow(row);
        DrawMenuRow(names[row - RowRestore], "", row == focus, at.x, at.y, at.width, at.height, 0, surface);
    }
    if (!refusal.empty()) {
        // Drawn first on no surface only to measure it, then centred: a width of 200 is drawn from
        // x = 220.
        const int width = DrawPromptText(refusal.c_str(), 0, RefusalY, Caption, PromptTextSize, nullptr);
        DrawPromptText(refusal.c_str(), (640 - width) / 2, RefusalY, Caption, PromptTextSize, surface);
    }
    DrawControlsPrompt(waiting >= 0, PromptY, surface);
}
