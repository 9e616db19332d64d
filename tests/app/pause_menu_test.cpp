// The pause menu through the main loop: keys, a pad and fingers choose and change; a key held
// from play changes nothing; back to the title ends the game; every change is in force at once.
#include <gtest/gtest.h>

#include <memory>

#include "app/game_record.h"
#include "app/pause.h"
#include "app/pause_menu.h"
#include "app/settings.h"
#include "game/assist.h"
#include "game/game_state.h"
#include "game/world.h"
#include "input/frame_clock.h"
#include "input/gamepad.h"
#include "input/keyboard.h"
#include "tests/app/pad_taps.h"
#include "tests/input/fingers.h"
#include "tools/sim/simulator.h"

namespace {

class Menu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartSimulator()) << SimulatorError();
        ASSERT_TRUE(RunPasses(1, {DIK_F1}));
        ASSERT_TRUE(RunPasses(10, {DIK_RIGHT}));
    }
    // One press and its release.
    static void Press(int key)
    {
        ASSERT_TRUE(RunPasses(1, {key}));
        ASSERT_TRUE(RunPasses(1));
    }
    static void Open()
    {
        Press(DIK_P);
        ASSERT_TRUE(GamePaused);
        ASSERT_TRUE(PauseMenuOpen());
    }
};

TEST_F(Menu, KeysHeldFromPlayChangeNothingAFreshPressDoes)
{
    // Walking right, and the Down arrow held too, when the pause comes: neither acts in the menu.
    ASSERT_TRUE(RunPasses(1, {DIK_P, DIK_RIGHT, DIK_DOWN}));
    ASSERT_TRUE(PauseMenuOpen());
    ASSERT_TRUE(RunPasses(20, {DIK_RIGHT, DIK_DOWN}));
    EXPECT_EQ(PauseMenuFocus(), ItemResume);
    ASSERT_TRUE(RunPasses(1, {DIK_RIGHT}));  // Down let go
    ASSERT_TRUE(RunPasses(1, {DIK_RIGHT, DIK_DOWN}));
    EXPECT_EQ(PauseMenuFocus(), ItemSpeed);
    EXPECT_EQ(SettingsInForce().speed, 100);  // Right is still the one held from play
    ASSERT_TRUE(RunPasses(1));
    Press(DIK_LEFT);
    EXPECT_EQ(SettingsInForce().speed, 67);
    EXPECT_EQ(GameSpeedShown(), 67);
    Press(DIK_LEFT);
    Press(DIK_LEFT);  // the slowest already
    EXPECT_EQ(SettingsInForce().speed, 50);
    Press(DIK_RETURN);  // Enter goes round from the slowest
    EXPECT_EQ(SettingsInForce().speed, 100);
}

TEST_F(Menu, InvincibilityAndTheVolumesGoInForceAtOnceAndTheSamePressCloses)
{
    Open();
    Press(DIK_DOWN);
    Press(DIK_DOWN);
    Press(DIK_RIGHT);
    EXPECT_TRUE(::Invincible);
    EXPECT_TRUE(SettingsInForce().invincible);
    Press(DIK_DOWN);
    Press(DIK_LEFT);
    Press(DIK_LEFT);
    EXPECT_EQ(SettingsInForce().music, 8);
    Press(DIK_DOWN);
    for (int i = 0; i < 12; ++i) Press(DIK_LEFT);
    EXPECT_EQ(SettingsInForce().sound, 0);
    const int position = WorldPosition;
    Press(DIK_P);
    EXPECT_FALSE(GamePaused);
    ASSERT_TRUE(RunPasses(1, {DIK_RIGHT}));
    EXPECT_EQ(WorldPosition, position + 4);
    EXPECT_TRUE(LastGame().assisted);
}

TEST_F(Menu, BackToTheTitleEndsTheGameWithoutTheDeathScreenAndTheNextStartIsNew)
{
    ASSERT_TRUE(RunPasses(60, {DIK_RIGHT}));
    const int health = HeroHealth;
    Open();
    for (int i = ItemResume; i < ItemTitle; ++i) Press(DIK_DOWN);
    ASSERT_EQ(PauseMenuFocus(), ItemTitle);
    Press(DIK_RETURN);
    EXPECT_EQ(GameState, GameStateTitle);
    EXPECT_FALSE(GamePaused);
    EXPECT_STREQ(GameEndName(LastGame().end), "quit");
    ASSERT_TRUE(RunPasses(1, {DIK_F1}));
    ASSERT_EQ(GameState, GameStatePlay);
    EXPECT_EQ(WorldPosition, 0);
    EXPECT_EQ(HeroHealth, 100);
    EXPECT_LE(health, 100);
}

TEST_F(Menu, QuitEndsTheGameAsEscapeDoes)
{
    Open();
    for (int i = ItemResume; i < ItemQuit; ++i) Press(DIK_DOWN);
    Press(DIK_DOWN);  // the last stays the last
    ASSERT_EQ(PauseMenuFocus(), ItemQuit);
    EXPECT_FALSE(RunPasses(3, {DIK_RETURN}));
    EXPECT_EQ(SimulatorExitCode(), 0);
}

TEST_F(Menu, APadChoosesWithTheDpadTakesWithAAndGoesBackWithB)
{
    ASSERT_EQ(InitGamepads(), 1);
    {
        VirtualPad pad;
        // A, which jumps in play, held into the pause takes nothing there.
        pad.Button(SDL_CONTROLLER_BUTTON_A, true);
        ASSERT_TRUE(RunPasses(1));
        TapButton(pad, SDL_CONTROLLER_BUTTON_START);
        ASSERT_TRUE(PauseMenuOpen());
        ASSERT_TRUE(RunPasses(5));
        pad.Button(SDL_CONTROLLER_BUTTON_A, false);
        EXPECT_FALSE(::Invincible);
        TapButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        TapButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        EXPECT_EQ(PauseMenuFocus(), ItemInvincible);
        TapButton(pad, SDL_CONTROLLER_BUTTON_A);
        EXPECT_TRUE(::Invincible);
        TapButton(pad, SDL_CONTROLLER_BUTTON_B);
        EXPECT_FALSE(GamePaused);
        // B punches again in play, and nothing it did in the menu carries over.
        ASSERT_TRUE(RunPasses(3));
        EXPECT_FALSE(GamePaused);
    }
    ShutdownGamepads();
}

TEST_F(Menu, AFingerTapsAnItemOrTheArrowsBesideItsValue)
{
    Fingers fingers(844, 390);
    ShowTouchControls();
    ASSERT_TRUE(RunPasses(1));
    fingers.DownOn(0, ControlPause);
    ASSERT_TRUE(RunPasses(1));
    fingers.Up(0);
    ASSERT_TRUE(RunPasses(1));
    ASSERT_TRUE(PauseMenuOpen());
    const ScreenRect picture = fingers.Layout().picture;
    // Rows a finger can hit on a phone: 44 pixels of the screen at the least.
    EXPECT_GE(PauseMenuRow(ItemQuit).height * picture.height / 480, 44);
    auto tapAt = [&](int x, int y) {  // in the picture's pixels
        fingers.Down(0, picture.x + (x + 0.5f) * picture.width / 640, picture.y + (y + 0.5f) * picture.height / 480);
        ASSERT_TRUE(RunPasses(1));
        fingers.Up(0);
        ASSERT_TRUE(RunPasses(1));
    };
    const MenuRect music = PauseMenuValue(ItemMusic);
    tapAt(music.x + 4, music.y + music.height / 2);  // "<"
    EXPECT_EQ(SettingsInForce().music, 9);
    EXPECT_EQ(PauseMenuFocus(), ItemMusic);
    tapAt(music.x + music.width - 4, music.y + music.height / 2);  // ">"
    EXPECT_EQ(SettingsInForce().music, 10);
    const MenuRect invincible = PauseMenuRow(ItemInvincible);
    tapAt(invincible.x + 10, invincible.y + 5);
    EXPECT_TRUE(::Invincible);
    tapAt(5, 5);  // beside the menu: nothing
    EXPECT_TRUE(GamePaused);
    const MenuRect resume = PauseMenuRow(ItemResume);
    tapAt(resume.x + resume.width / 2, resume.y + resume.height / 2);
    EXPECT_FALSE(GamePaused);
}

// A menu opened by a key is drawn as a list; the first tap is on that list, and the menu is then
// drawn anew for fingers.
TEST_F(Menu, TheFirstTapActsOnTheLayoutOnScreenThenTheMenuIsDrawnForFingers)
{
    Fingers fingers(844, 390);
    Open();
    ShowTouchControls();
    const MenuRect invincible = PauseMenuRow(ItemInvincible);
    ASSERT_LT(invincible.height, 44);
    // The controls are on show: this touch presses.
    const ScreenRect picture = fingers.Layout().picture;
    fingers.Down(0, picture.x + (invincible.x + 10.5f) * picture.width / 640,
                 picture.y + (invincible.y + 5.5f) * picture.height / 480);
    ASSERT_TRUE(RunPasses(1));
    fingers.Up(0);
    ASSERT_TRUE(RunPasses(1));
    EXPECT_TRUE(::Invincible);
    EXPECT_GE(PauseMenuRow(ItemInvincible).height, 70);
}

}  // namespace
