// A gamepad through the main loop: Start's meaning follows the screen, and one press is one step.
#include <gtest/gtest.h>

#include "app/pad_mappings.h"
#include "app/pause.h"
#include "app/screen_choices.h"
#include "game/game_state.h"
#include "game/world.h"
#include "input/gamepad.h"
#include "input/keyboard.h"
#include "tests/input/virtual_pad.h"
#include "tests/support/scratch_folder.h"
#include "tools/sim/simulator.h"

namespace {

// Every test starts a fresh simulator and must see InitGamepads report exactly one pad before
// anything is pressed. TearDown pairs each SetUp with ShutdownGamepads.
class PadPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartSimulator()) << SimulatorError();
        ASSERT_EQ(InitGamepads(), 1);
    }
    void TearDown() override { ShutdownGamepads(); }
};

TEST_F(PadPlay, StartBeginsPlayThenPausesAndResumesOnePressAtATime)
{
    VirtualPad pad;
    // Start held on the title: the first pass turns it into the start of play.
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    ASSERT_TRUE(RunPasses(1));
    ASSERT_EQ(GameState, GameStatePlay);
    ASSERT_TRUE(RunPasses(5));  // still held from the title: it stays F1, no pause
    EXPECT_FALSE(GamePaused);
    pad.Button(SDL_CONTROLLER_BUTTON_START, false);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    ASSERT_TRUE(RunPasses(4));
    // Four passes of Right at 4 per frame: 4 × 4 = 16, so a frame ran in every pass.
    EXPECT_EQ(WorldPosition, 16);
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    // This Start press is fresh, so it pauses play. Six passes of holding it toggle the pause
    // once, and the position stays at 16.
    ASSERT_TRUE(RunPasses(6));
    EXPECT_TRUE(GamePaused);
    EXPECT_EQ(WorldPosition, 16);
    pad.Button(SDL_CONTROLLER_BUTTON_START, false);
    // Start must be seen up for a pass, or the next press would count as still held and not
    // resume.
    ASSERT_TRUE(RunPasses(1));
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    ASSERT_TRUE(RunPasses(1));
    EXPECT_FALSE(GamePaused);
    // The pass that resumed ran no frame. This one, with Right still held, moves 4: 16 + 4 = 20.
    ASSERT_TRUE(RunPasses(1));
    EXPECT_EQ(WorldPosition, 20);
}

TEST_F(PadPlay, StartLeavesTheDeathScreenForTheTitleWithoutStartingAGame)
{
    VirtualPad pad;
    // The death screen is set directly, with no fall.
    GameState = GameStateDeath;
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    ASSERT_TRUE(RunPasses(1));
    EXPECT_EQ(GameState, GameStateTitle);
    // Start is still held from the death screen, so the title does not take it as a press and no
    // game starts.
    ASSERT_TRUE(RunPasses(5));
    EXPECT_EQ(GameState, GameStateTitle);
    pad.Button(SDL_CONTROLLER_BUTTON_START, false);
    pad.Button(SDL_CONTROLLER_BUTTON_BACK, true);
    ASSERT_TRUE(RunPasses(1));
    EXPECT_EQ(GameState, GameStateStory);
}

TEST_F(PadPlay, BackWithStartQuitsEvenWhilePaused)
{
    VirtualPad pad;
    // Keyboard F1 starts play and P pauses it, so the pad's buttons arrive in a paused game.
    ASSERT_TRUE(RunPasses(1, {DIK_F1}));
    ASSERT_TRUE(RunPasses(1, {DIK_P}));
    ASSERT_TRUE(GamePaused);
    pad.Button(SDL_CONTROLLER_BUTTON_BACK, true);
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    // The loop stops when RunPasses returns false. Fewer than ten passes means the program quit in
    // time, and it must quit with exit code 0.
    int passes = 0;
    while (passes < 10 && RunPasses(1)) ++passes;
    EXPECT_LT(passes, 10);
    EXPECT_EQ(SimulatorExitCode(), 0);
}

// A handheld's built-in pad that SDL cannot map, with its line put beside the program: the
// whole game through it alone, from the title into land 1 and out.
TEST_F(PadPlay, AHandheldPadMappedBesideTheProgramPlaysFromTheTitleIntoLandOneAndQuits)
{
    const ScratchFolder program;
    // The stick is made before the mapping line exists, then pressed and checked as the single
    // open pad only after LoadPadMappings.
    VirtualPad stick(UnmappedStick(), VirtualPad::Pump::Later);
    // The line is built from this stick's own Guid and written under PadMappingFileName in the
    // folder that LoadPadMappings then reads.
    WriteText(program / PadMappingFileName, UnmappedStickMapping(stick.Guid()));
    LoadPadMappings(program.Path());
    ASSERT_EQ(GameState, GameStateTitle);
    stick.Button(StickButton::Start, true);
    ASSERT_EQ(OpenGamepadCount(), 1);
    ASSERT_TRUE(RunPasses(1));
    ASSERT_EQ(GameState, GameStatePlay);
    // Start on the title began land 1.
    EXPECT_EQ(SegmentNumber, 1);
    stick.Button(StickButton::Start, false);
    stick.Button(StickButton::Right, true);
    ASSERT_TRUE(RunPasses(4));
    // Same arithmetic as with a mapped pad: four passes × 4 = 16.
    EXPECT_EQ(WorldPosition, 16);
    stick.Button(StickButton::Right, false);
    // Back with Start quits, as on a mapped pad.
    stick.Button(StickButton::Back, true);
    stick.Button(StickButton::Start, true);
    int passes = 0;
    while (passes < 10 && RunPasses(1)) ++passes;
    EXPECT_LT(passes, 10);
    EXPECT_EQ(SimulatorExitCode(), 0);
}

// After a fall in land 4 the title's choice waits on land 4: one press starts it again.
TEST_F(PadPlay, TheTitlesChoiceStartsOnTheLandLastStarted)
{
    VirtualPad pad;
    // Before any game, the title's choice is land 1.
    ASSERT_TRUE(RunPasses(1));
    EXPECT_EQ(TitleChoice(), ChoiceLand1);
    // F4 on the title starts land 4, which becomes the land last started.
    ASSERT_TRUE(RunPasses(1, {DIK_F4}));
    ASSERT_EQ(GameState, GameStatePlay);
    GameState = GameStateDeath;  // as a fall would leave it
    // One pass on the death screen before A is pressed there.
    ASSERT_TRUE(RunPasses(1));
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    ASSERT_TRUE(RunPasses(1));
    ASSERT_EQ(GameState, GameStateTitle);
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    // A is let go for a pass, so the next press is fresh.
    ASSERT_TRUE(RunPasses(1));
    EXPECT_EQ(TitleChoice(), ChoiceLand4);
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    // The title's choice is land 4, so one fresh press starts land 4 directly.
    ASSERT_TRUE(RunPasses(1));
    EXPECT_EQ(GameState, GameStatePlay);
    EXPECT_EQ(SegmentNumber, 4);
}

}  // namespace
