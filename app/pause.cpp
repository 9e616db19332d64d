#include "app/pause.h"

#include "app/pause_menu.h"
#include "app/prompts.h"
#include "app/watch.h"

#include "display/display.h"
#include "display/text.h"
#include "game/game_state.h"
#include "input/frame_clock.h"
#include "input/input_device.h"
#include "input/keyboard.h"
#include "input/touch.h"
#include "input/window_messages.h"
#include "sound/sound.h"

bool GamePaused = false;

namespace {

// How often a paused game looks at its keys: as often as it would run frames, so that a press
// is as sure to be seen as in play.
constexpr uint32_t PausedPassTime = 30;
constexpr COLORREF TitleColour = 0x30C8FF;  // gold: red 255, green 200, blue 48
constexpr int TitleSize = 40;

bool ToggleHeld = false;
InputDevice bannerDevice = InputDevice::Keyboard;  // the device the banner's line names

// A black band edged in gold across the upper middle of the last picture, above the ground
// line, so the hero and what stands around him stay in view.
void DrawPauseBanner()
{
    SDL_Surface* back = TheDisplay.backSurface;
    const int width = TheDisplay.screenWidth;
    const uint8_t edge = NearestIndex(TheDisplay.displayPalette, TitleColour);
    const RECT top{0, 96, width, 98}, band{0, 98, width, 198}, bottom{0, 198, width, 200};
    FillSurface(back, edge, &top);
    FillSurface(back, 0, &band);
    FillSurface(back, edge, &bottom);
    DrawOutlinedTextCentred("PAUSED", 106, TitleColour, TitleSize, back);
    DrawPausePrompt(162, back);
    bannerDevice = DeviceInHand();
}

SDL_Surface* frozen = nullptr;  // the last picture of play, under the menu

// Paused play shows the menu; a watched run the banner, since the choices it plays with are its own.
void DrawPaused()
{
    if (PauseMenuOpen()) {
        const RECT whole{0, 0, TheDisplay.screenWidth, TheDisplay.screenHeight};
        if (frozen) BlitKeyed(frozen, whole, TheDisplay.backSurface, whole);
        DrawPauseMenu(TheDisplay.backSurface);
        bannerDevice = DeviceInHand();
    } else {
        DrawPauseBanner();
    }
    FlipDisplay();
}

void BeginPause()
{
    GamePaused = true;
    // A thumb still on the d-pad or fire walks and fires nobody once play goes on.
    ReleaseTouchKeys();
    PauseSounds();
    if (!Watching()) {
        // The picture as play left it, kept to draw the menu over again as it changes.
        if (!frozen) frozen = CreatePaletteSurface(TheDisplay.screenWidth, TheDisplay.screenHeight);
        if (frozen) {
            SetSurfaceOpaque(frozen);
            FillSurface(frozen, 0, nullptr);
            const RECT whole{0, 0, TheDisplay.screenWidth, TheDisplay.screenHeight};
            BlitKeyed(TheDisplay.backSurface, whole, frozen, whole);
        }
        OpenPauseMenu();
    }
    DrawPaused();
}

void EndPause()
{
    GamePaused = false;
    ClosePauseMenu();
    ResumeSounds();
}

}  // namespace

bool PauseStep(const uint8_t keys[256])
{
    const bool held = KeyDownNow(VK_P) || KeyDownNow(VK_PAUSE);
    const bool pressed = held && !ToggleHeld;
    ToggleHeld = held;
    // A watched run pauses on any screen: the watcher may want to read one.
    if (GameState != GameStatePlay && !Watching()) return false;
    if (pressed) {
        if (GamePaused && PauseMenuOpen() && PauseMenuStepsBack())
            DrawPaused();
        else if (GamePaused)
            EndPause();
        else
            BeginPause();
        return true;
    }
    if (!GamePaused) return false;
    if (KeyDownNow(VK_ESCAPE)) PostWindowMessage(WM_DESTROY);
    const MenuAsks asks = PauseMenuOpen() ? PauseMenuStep(keys) : MenuAsks::Nothing;
    if (asks == MenuAsks::Resume || asks == MenuAsks::Title) {
        EndPause();
        // The game ends here, with no death screen: the title's next start is a new game.
        if (asks == MenuAsks::Title) BackToTitle();
        return true;
    }
    // Drawn again for a change, and when the player picks up another device: its controls are named.
    if (asks == MenuAsks::Redraw || DeviceInHand() != bannerDevice) DrawPaused();
    IdleMilliseconds(PausedPassTime);
    return true;
}

void PauseForWindow()
{
    if (GameState == GameStatePlay && !GamePaused) BeginPause();
}

void RepaintPause()
{
    if (GamePaused) FlipDisplay();
}

void ReleasePausePicture()
{
    FreePaletteSurface(frozen);
    frozen = nullptr;
}
