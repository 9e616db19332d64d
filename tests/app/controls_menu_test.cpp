// The pause menu's Controls through the main loop: an action takes the key or button pressed
// for it, swapping with the action that had it; the waiting ends by B, P, a tap or five idle
// seconds; a key of one meaning is refused; the defaults come back; play reads the new keys.
#include <gtest/gtest.h>

#include "app/controls_menu.h"
#include "app/pause.h"
#include "app/pause_menu.h"
#include "app/settings.h"
#include "game/game_state.h"
#include "game/hero.h"
#include "game/world.h"
#include "input/controls.h"
#include "input/gamepad.h"
#include "input/key_names.h"
#include "input/keyboard.h"
#include "tests/app/pad_taps.h"
#include "tests/input/fingers.h"
#include "tools/sim/simulator.h"

namespace {

const int LeftCtrl = KeyCodeOfName("LCTRL");

class ControlsMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartSimulator()) << SimulatorError();
        ASSERT_TRUE(RunPasses(1, {DIK_F1}));
        ASSERT_TRUE(RunPasses(10));
        Press(DIK_P);
        for (int i = ItemResume; i < ItemControls; ++i) Press(DIK_DOWN);
        Press(DIK_RETURN);
        ASSERT_TRUE(ControlsMenuOpen());
    }
    static void Press(int key)
    {
        ASSERT_TRUE(RunPasses(1, {key}));
        ASSERT_TRUE(RunPasses(1));
    }
    // Enter on the action's row: it waits for its key.
    static void Change(int action)
    {
        while (ControlsMenuFocus() > action) Press(DIK_UP);
        while (ControlsMenuFocus() < action) Press(DIK_DOWN);
        Press(DIK_RETURN);
        ASSERT_EQ(ActionWaiting(), action);
    }
};

TEST_F(ControlsMenu, AKeyPressedForAnActionIsItsKeyInPlayAndTheSwappedOneToo)
{
    Change(ActionFire);
    Press(LeftCtrl);
    EXPECT_EQ(ActionWaiting(), -1);
    EXPECT_EQ(PlayerSettings.controls.key[ActionFire], LeftCtrl);
    EXPECT_EQ(ControlsInForce().key[ActionFire], LeftCtrl);
    // Jump takes Ctrl from fire, which gets Up.
    Change(ActionJump);
    Press(LeftCtrl);
    EXPECT_EQ(PlayerSettings.controls.key[ActionJump], LeftCtrl);
    EXPECT_EQ(PlayerSettings.controls.key[ActionFire], DIK_UP);
    // Back, twice: the menu, then play, where Up fires and Ctrl jumps.
    Press(DIK_P);
    EXPECT_FALSE(ControlsMenuOpen());
    EXPECT_TRUE(PauseMenuOpen());
    EXPECT_EQ(PauseMenuFocus(), ItemControls);
    Press(DIK_P);
    ASSERT_FALSE(GamePaused);
    ASSERT_TRUE(RunPasses(1, {DIK_UP}));
    EXPECT_TRUE(ShotInFlight);
    EXPECT_TRUE(KeyState[DIK_SPACE]);  // what the frame read
    EXPECT_FALSE(KeyState[DIK_UP]);
    ASSERT_TRUE(RunPasses(1, {LeftCtrl}));
    EXPECT_TRUE(KeyState[DIK_UP]);
    EXPECT_FALSE(KeyState[DIK_SPACE]);
}

TEST_F(ControlsMenu, KeysOfOneMeaningAreRefusedAndTheWaitingGoesOnUntilFiveIdleSeconds)
{
    Change(ActionPunch);
    Press(DIK_RETURN);
    EXPECT_EQ(ActionWaiting(), ActionPunch);
    EXPECT_STREQ(ControlsRefusal(), "ENTER keeps its meaning on every screen");
    Press(DIK_F2);
    EXPECT_EQ(ActionWaiting(), ActionPunch);
    ASSERT_TRUE(RunPasses(5000 / 30 - 10));
    EXPECT_EQ(ActionWaiting(), ActionPunch);
    ASSERT_TRUE(RunPasses(12));
    EXPECT_EQ(ActionWaiting(), -1);
    EXPECT_EQ(PlayerSettings.controls, DefaultControls());
    // P ends a wait and nothing else: the screen stays.
    Change(ActionPunch);
    Press(DIK_P);
    EXPECT_EQ(ActionWaiting(), -1);
    EXPECT_TRUE(ControlsMenuOpen());
    EXPECT_EQ(PlayerSettings.controls, DefaultControls());
}

TEST_F(ControlsMenu, RestoreTheDefaultsBringsTheFirstKeysBackAndBackLeaves)
{
    Change(ActionLeft);
    Press(KeyCodeOfName("A"));
    ASSERT_NE(PlayerSettings.controls, DefaultControls());
    while (ControlsMenuFocus() < RowRestore) Press(DIK_DOWN);
    Press(DIK_RETURN);
    EXPECT_EQ(PlayerSettings.controls, DefaultControls());
    EXPECT_EQ(ControlsInForce(), DefaultControls());
    Press(DIK_DOWN);
    Press(DIK_RETURN);
    EXPECT_FALSE(ControlsMenuOpen());
    EXPECT_TRUE(GamePaused);
}

TEST_F(ControlsMenu, APadButtonPressedForAnActionIsItsButtonAndBCancels)
{
    ASSERT_EQ(InitGamepads(), 1);
    {
        VirtualPad pad;
        ASSERT_TRUE(RunPasses(1));
        for (int i = 0; i < ActionFire; ++i) TapButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        TapButton(pad, SDL_CONTROLLER_BUTTON_A);
        ASSERT_EQ(ActionWaiting(), ActionFire);
        // Start, the pause, goes back as P does: out of the waiting, changing nothing.
        TapButton(pad, SDL_CONTROLLER_BUTTON_START);
        EXPECT_EQ(ActionWaiting(), -1);
        EXPECT_TRUE(ControlsMenuOpen());
        EXPECT_EQ(PlayerSettings.controls, DefaultControls());
        TapButton(pad, SDL_CONTROLLER_BUTTON_A);
        ASSERT_EQ(ActionWaiting(), ActionFire);
        TapButton(pad, SDL_CONTROLLER_BUTTON_Y);
        EXPECT_EQ(PlayerSettings.controls.button[ActionFire], SDL_CONTROLLER_BUTTON_Y);
        TapButton(pad, SDL_CONTROLLER_BUTTON_A);
        ASSERT_EQ(ActionWaiting(), ActionFire);
        TapButton(pad, SDL_CONTROLLER_BUTTON_B);
        EXPECT_EQ(ActionWaiting(), -1);
        EXPECT_TRUE(ControlsMenuOpen());
        EXPECT_EQ(PlayerSettings.controls.button[ActionFire], SDL_CONTROLLER_BUTTON_Y);
        TapButton(pad, SDL_CONTROLLER_BUTTON_B);
        EXPECT_FALSE(ControlsMenuOpen());
        TapButton(pad, SDL_CONTROLLER_BUTTON_B);
        ASSERT_FALSE(GamePaused);
        // Y fires, X does not.
        ASSERT_TRUE(RunPasses(2));
        pad.Button(SDL_CONTROLLER_BUTTON_X, true);
        ASSERT_TRUE(RunPasses(2));
        EXPECT_FALSE(ShotInFlight);
        pad.Button(SDL_CONTROLLER_BUTTON_X, false);
        pad.Button(SDL_CONTROLLER_BUTTON_Y, true);
        ASSERT_TRUE(RunPasses(2));
        EXPECT_TRUE(ShotInFlight);
    }
    ShutdownGamepads();
}

TEST_F(ControlsMenu, ATapEndsTheWaitingAndFingersAreNotOfferedTheControls)
{
    Change(ActionCrouch);
    Fingers fingers(844, 390);
    ShowTouchControls();
    const ScreenRect picture = fingers.Layout().picture;
    fingers.Down(0, picture.x + picture.width / 2, picture.y + picture.height / 2);
    ASSERT_TRUE(RunPasses(1));
    fingers.Up(0);
    ASSERT_TRUE(RunPasses(1));
    EXPECT_EQ(ActionWaiting(), -1);
    EXPECT_EQ(PlayerSettings.controls, DefaultControls());
    Press(DIK_P);  // out of the controls; the next menu drawn is for fingers
    ASSERT_TRUE(PauseMenuOpen());
    fingers.Down(0, picture.x + 5, picture.y + 5);
    ASSERT_TRUE(RunPasses(1));
    fingers.Up(0);
    ASSERT_TRUE(RunPasses(1));
    EXPECT_EQ(PauseMenuRow(ItemControls).width, 0);
    EXPECT_GT(PauseMenuRow(ItemTitle).width, 0);
}

}  // namespace
