/*
 * Gives each game state the choices and touch set its screen offers, and remembers the land last
 * started. ChoicesFor and TouchSetFor switch on the state, while lastLand, set by NoteLandStarted,
 * feeds FirstFocus, LastLandStarted and TitleChoice away from the title.
 */
#include "app/screen_choices.h"

#include "app/pause_menu.h"
#include "game/game_state.h"
#include "input/gamepad.h"
#include "input/keyboard.h"

namespace {

constexpr ScreenChoice TitleItems[TitleChoiceCount] = {
    {DIK_F1, ControlLand1, "LAND 1"}, {DIK_F2, ControlLand2, "LAND 2"}, {DIK_F3, ControlLand3, "LAND 3"},
    {DIK_F4, ControlLand4, "LAND 4"}, {DIK_F5, ControlStory, "STORY"},
};
constexpr ScreenChoice BackItems[] = {{DIK_RETURN, ControlBack, "BACK"}};

constexpr const char* TitleChoiceNames[TitleChoiceCount] = {"land1", "land2", "land3", "land4", "story"};

int lastLand = 1;

}  // namespace

const ScreenChoices TitleChoices{TitleItems, TitleChoiceCount};
const ScreenChoices BackChoices{BackItems, 1};

ScreenChoices ChoicesFor(int state)
{
    // The pause menu over play: its own presses, none of play's.
    static const ScreenChoice menuPresses{-1, -1, "menu"};
    // Tested before the switch, where play alone gives no choices: an open pause menu yields a
    // list of zero items instead.
    if (state == GameStatePlay && PauseMenuOpen()) return {&menuPresses, 0, true};
    switch (state) {
    case GameStateTitle: return TitleChoices;
    case GameStateDeath:
    case GameStateWin:
    case GameStateStory: return BackChoices;
    default: return {};
    }
}

TouchSet TouchSetFor(int state)
{
    switch (state) {
    case GameStateTitle: return TouchSetTitle;
    case GameStatePlay: return TouchSetPlay;
    case GameStateDeath:
    case GameStateWin:
    case GameStateStory: return TouchSetBack;
    default: return TouchSetNone;
    }
}

// The title's focus is the last land started: a lastLand of 3 gives ChoiceLand1 + 2; every other
// state starts at 0.
int FirstFocus(int state) { return state == GameStateTitle ? ChoiceLand1 + lastLand - 1 : 0; }

void NoteLandStarted(int segment)
{
    // Other segments leave lastLand as it was, so it stays within 1 to 4.
    if (segment >= 1 && segment <= 4) lastLand = segment;
}

int LastLandStarted() { return lastLand; }

int TitleChoice() { return GameState == GameStateTitle ? PadChoiceFocus() : FirstFocus(GameStateTitle); }

const char* TitleChoiceName(int choice)
{
    // A choice outside the table gives an empty name rather than a read past its end.
    return choice >= 0 && choice < TitleChoiceCount ? TitleChoiceNames[choice] : "";
}
