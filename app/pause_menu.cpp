/*
 * Keeps the pause menu's state (open or not, the item in focus, the fresh-press tracker) and runs
 * it one paused pass at a time. PauseMenuStep turns fresh presses into focus moves or calls to
 * Act, which writes a changed copy of PlayerSettings through ChoosePlayerSettings; a tap on the
 * picture is looked at only when the keys asked nothing. DrawPauseMenu picks the layout for the
 * device in hand and records it, so PauseMenuRow and PauseMenuValue hit-test taps against the rows
 * actually shown. While the controls menu is open, stepping and drawing go to it instead.
 * OpenPauseMenu must run first: it makes the first step only note the keys.
 */
#include "app/pause_menu.h"

#include <algorithm>
#include <string>

#include "app/controls_menu.h"
#include "app/menu_presses.h"
#include "app/prompts.h"
#include "app/settings.h"
#include "app/settings_file.h"
#include "display/display.h"
#include "display/prompt_glyphs.h"
#include "display/text.h"
#include "input/input_device.h"
#include "game/assets.h"
#include "input/frame_clock.h"
#include "input/keyboard.h"
#include "input/touch.h"
#include "input/window_messages.h"
#include "sound/sound.h"

namespace {

constexpr COLORREF TitleColour = 0x30C8FF;  // gold: red 255, green 200, blue 48
constexpr int TitleSize = 40;
constexpr int TitleY = 48;

// Where everything goes. Keys and pads: one column. Fingers: two columns of rows tall enough to
// tap (70 pixels of the picture are 44 on a phone held upright, 56 held sideways).
struct Layout {
    RECT panel;
    int columnX[2];
    int rowsPerColumn;
    int firstRowY, rowPitch, rowWidth, rowHeight;
    int valueWidth;
    int promptY;
    bool controls;  // whether it offers the controls
};
// One column of all nine rows, 31 apart from y 100: the last lies at 100 + 8 * 31 = 348, above the
// prompt at 384.
constexpr Layout ListLayout{{100, 40, 540, 440}, {120, 120}, PauseMenuItems, 100, 31, 400, 28, 130, 384, true};
// (9 - 1) / 2 = 4 rows per column: the eight items shown without the controls fill two columns of
// four, so row 3 of a column lies at y 100 + 3 * 76 = 328.
constexpr Layout TouchLayout{{16, 40, 624, 456}, {32, 328}, (PauseMenuItems - 1) / 2, 100, 76, 280, 70, 120, 404, false};

const Layout& LayoutFor(InputDevice device) { return device == InputDevice::Touch ? TouchLayout : ListLayout; }

// Null until the menu is first drawn; until then a tap is tested against the layout for the device
// in hand now.
const Layout* onScreen = nullptr;  // a tap is on what the player sees, drawn for the device before

const Layout& LayoutOnScreen() { return onScreen ? *onScreen : LayoutFor(DeviceInHand()); }

constexpr const char* Names[PauseMenuItems] = {"RESUME",       "GAME SPEED",  "INVINCIBLE", "MUSIC VOLUME",
                                               "SOUND VOLUME", "FULL SCREEN", "CONTROLS",   "BACK TO THE TITLE",
                                               "QUIT"};
constexpr int Speeds[] = {50, 67, 100};  // slowest first: Left slows, Right speeds up

bool menuOpen = false;
MenuPresses presses;
int focus = ItemResume;

bool HasValue(int item) { return item >= ItemSpeed && item <= ItemFullScreen; }

// Example: at 100, Left gives index 2 - 1 = 1, so 67. Enter at 50 gives index -1, and rounding
// makes it (-1 + 3) % 3 = 2, so 100; Left at 50 clamps to 50 and nothing is saved.
void ChangeSpeed(int step, bool roundTheEnds)
{
    constexpr int count = static_cast<int>(std::size(Speeds));
    // The settings take no other speed; one that came anyway would count as the full one, the last.
    const int* at = std::find(std::begin(Speeds), std::end(Speeds), PlayerSettings.speed);
    const int index = (at == std::end(Speeds) ? count - 1 : static_cast<int>(at - Speeds)) + step;
    Settings next = PlayerSettings;
    next.speed = Speeds[roundTheEnds ? (index + count) % count : std::clamp(index, 0, count - 1)];
    if (next.speed != PlayerSettings.speed) ChoosePlayerSettings(next);
}

void ChangeVolume(int Settings::*level, int step)
{
    Settings next = PlayerSettings;
    next.*level = std::clamp(next.*level + step, 0, LoudestLevel);
    // At either end of 0..LoudestLevel nothing is saved and no sound plays.
    if (next.*level == PlayerSettings.*level) return;
    ChoosePlayerSettings(next);
    if (level == &Settings::sound) PlaySoundSlotWhileHeld(FireSound);  // the new volume, heard
}

// Left (-1), Right (+1) or Enter (0) on the item in focus.
MenuAsks Act(int item, int step)
{
    // Cases that break changed something and ask for a redraw; the others return their own ask.
    // Invincible and full screen flip on Left, Right and Enter alike.
    switch (item) {
    case ItemResume: return step == 0 ? MenuAsks::Resume : MenuAsks::Nothing;
    case ItemSpeed: ChangeSpeed(step == 0 ? -1 : step, step == 0); break;  // Enter: slower, round to the usual
    case ItemInvincible: {
        Settings next = PlayerSettings;
        next.invincible = !next.invincible;
        ChoosePlayerSettings(next);
        break;
    }
    case ItemMusic:
        if (step == 0) return MenuAsks::Nothing;
        ChangeVolume(&Settings::music, step);
        break;
    case ItemSound:
        if (step == 0) return MenuAsks::Nothing;
        ChangeVolume(&Settings::sound, step);
        break;
    case ItemFullScreen: SwitchFullScreen(); break;
    case ItemControls:
        if (step == 0) OpenControlsMenu();
        return step == 0 ? MenuAsks::Redraw : MenuAsks::Nothing;
    case ItemTitle: return step == 0 ? MenuAsks::Title : MenuAsks::Nothing;
    case ItemQuit:
        if (step == 0) PostWindowMessage(WM_DESTROY);
        return MenuAsks::Nothing;
    default: return MenuAsks::Nothing;
    }
    return MenuAsks::Redraw;
}

void Focus(int item)
{
    // Clamped, not wrapped: Up on Resume stays on Resume.
    focus = std::clamp(item, 0, PauseMenuItems - 1);
    // The music plays on while its volume is the one being chosen.
    HearMusicWhileHeld(focus == ItemMusic);
}

bool Inside(const MenuRect& r, int x, int y) { return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height; }

// A tap on a row's "<" or ">" changes its value; anywhere else on the row takes the item.
MenuAsks Tap(int x, int y)
{
    for (int item = 0; item < PauseMenuItems; ++item) {
        if (!Inside(PauseMenuRow(item), x, y)) continue;  // a row not shown has no inside
        Focus(item);
        const MenuRect value = PauseMenuValue(item);
        if (!Inside(value, x, y)) {
            // Even when the item asks nothing (Enter on a volume, or Quit), the focus moved to it,
            // so the row is redrawn.
            const MenuAsks asks = Act(item, 0);
            return asks == MenuAsks::Nothing ? MenuAsks::Redraw : asks;
        }
        // Example: a list row at x 120, width 400 has its value at 120 + 400 - 130 = 390, split at
        // 390 + 65 = 455; a tap at x 400 steps down.
        Act(item, x < value.x + value.width / 2 ? -1 : 1);
        return MenuAsks::Redraw;
    }
    return MenuAsks::Nothing;
}

std::string ValueText(int item)
{
    const Settings& now = PlayerSettings;
    switch (item) {
    case ItemSpeed: return std::to_string(GameSpeedShown()) + " %";
    case ItemInvincible: return now.invincible ? "ON" : "OFF";
    case ItemMusic: return std::to_string(now.music);
    case ItemSound: return std::to_string(now.sound);
    case ItemFullScreen: return IsFullscreen() ? "ON" : "OFF";
    default: return "";
    }
}

}  // namespace

void OpenPauseMenu()
{
    menuOpen = true;
    // A key held when the menu opens (the hero was walking) is no press in it.
    presses.Forget();
    TakePictureTaps(true);
    Focus(ItemResume);
}

void ClosePauseMenu()
{
    // The controls menu closes with the pause, and taps go back to play.
    CloseControlsMenu();
    menuOpen = false;
    TakePictureTaps(false);
}

bool PauseMenuOpen() { return menuOpen; }

int PauseMenuFocus() { return focus; }

bool PauseMenuStepsBack()
{
    if (!ControlsMenuOpen()) return false;
    // When the controls menu has nothing of its own to step back from, the pause key closes it;
    // true still keeps the pause.
    if (!ControlsMenuStepsBack()) {
        CloseControlsMenu();
        presses.Forget();  // the key that went back is no press here
    }
    return true;
}

MenuAsks PauseMenuStep(const uint8_t keys[256])
{
    if (ControlsMenuOpen()) {
        const MenuAsks asks = ControlsMenuStep(keys);
        // Back closes the controls menu and returns here with the focus unchanged.
        if (asks != MenuAsks::Back) return asks;
        CloseControlsMenu();
        presses.Forget();
        return MenuAsks::Redraw;
    }
    // The first look after Forget asks nothing, whatever is held.
    if (!presses.Look(keys)) return MenuAsks::Nothing;
    auto pressed = [&](int code) { return presses.Pressed(code); };
    MenuAsks asks = MenuAsks::Nothing;
    const int was = focus;
    // Up and Down pressed together cancel out: focus is back where it was and no redraw is asked.
    if (pressed(DIK_UP)) Focus(focus - 1);
    if (pressed(DIK_DOWN)) Focus(focus + 1);
    if (focus != was) asks = MenuAsks::Redraw;
    if (pressed(DIK_LEFT) && HasValue(focus)) asks = Act(focus, -1);
    if (pressed(DIK_RIGHT) && HasValue(focus)) asks = Act(focus, 1);
    // Enter's ask wins over Left or Right in the same pass, so Resume, Title or Redraw reaches
    // PauseStep.
    if (pressed(DIK_RETURN)) {
        const MenuAsks taken = Act(focus, 0);
        if (taken != MenuAsks::Nothing) asks = taken;
    }
    int x = 0, y = 0;
    if (asks == MenuAsks::Nothing && PictureTapped(&x, &y)) asks = Tap(x, y);
    return asks;
}

MenuRect PauseMenuRow(int item)
{
    const Layout& layout = LayoutOnScreen();
    // Touch leaves the controls out: the items after it move up one place. Example: Title (7)
    // takes place 6, column 1, row 2, at x 328, y 100 + 2 * 76 = 252.
    if (!layout.controls && item == ItemControls) return {0, 0, 0, 0};
    const int place = !layout.controls && item > ItemControls ? item - 1 : item;
    const int column = place / layout.rowsPerColumn, row = place % layout.rowsPerColumn;
    return {layout.columnX[column], layout.firstRowY + row * layout.rowPitch, layout.rowWidth, layout.rowHeight};
}

MenuRect PauseMenuValue(int item)
{
    // Resume, Controls, Title and Quit have no value part, so a tap on them always takes the item.
    if (!HasValue(item)) return {0, 0, 0, 0};
    const MenuRect row = PauseMenuRow(item);
    const int width = LayoutOnScreen().valueWidth;
    return {row.x + row.width - width, row.y, width, row.height};
}

void DrawPauseMenu(SDL_Surface* surface)
{
    if (ControlsMenuOpen()) {
        DrawControlsMenu(surface);
        return;
    }
    const uint8_t edge = NearestIndex(TheDisplay.displayPalette, TitleColour);
    // Recorded so later taps are tested against this picture's rows, even when the player picks up
    // another device before the next draw.
    const Layout& layout = LayoutFor(DeviceInHand());
    onScreen = &layout;
    const RECT& outer = layout.panel;
    const RECT inner{outer.left + 2, outer.top + 2, outer.right - 2, outer.bottom - 2};
    FillSurface(surface, edge, &outer);
    FillSurface(surface, 0, &inner);
    DrawOutlinedTextCentred("PAUSED", TitleY, TitleColour, TitleSize, surface);
    for (int item = 0; item < PauseMenuItems; ++item) {
        const MenuRect row = PauseMenuRow(item);
        // The controls row, hidden for fingers, has width 0.
        if (row.width == 0) continue;
        DrawMenuRow(Names[item], ValueText(item).c_str(), item == focus, row.x, row.y, row.width, row.height,
                    HasValue(item) ? layout.valueWidth : 0, surface);
    }
    DrawMenuPrompt(layout.promptY, surface);
}
