// The title's demo through the main loop: a quiet minute on the title plays one, any press ends it
// and does nothing else, and afterwards the game is exactly as before; nothing of it is recorded,
// nor counted as a game, and none plays while the window is away.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/demo.h"
#include "app/game_record.h"
#include "app/main_loop.h"
#include "app/run_recorder.h"
#include "app/settings.h"
#include "game/game_state.h"
#include "game/world.h"
#include "input/gamepad.h"
#include "input/keyboard.h"
#include "input/window_messages.h"
#include "tests/input/fingers.h"
#include "tests/input/virtual_pad.h"
#include "tools/sim/simulator.h"

namespace {

std::string Dump()
{
    std::ostringstream out;
    DumpGameState(out);
    return out.str();
}

class Demo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartSimulator()) << SimulatorError();
        UseDemos(true);
    }
    // The title left alone until a demo has played for a while, `quiet` frames of it already
    // passed: the dump of the title before it.
    static std::string IntoADemo(int quiet = 0)
    {
        EXPECT_TRUE(RunPasses(DemoAfterFrames - 1 - quiet));
        EXPECT_FALSE(DemoPlaying());
        const std::string title = Dump();
        EXPECT_TRUE(RunPasses(300));
        EXPECT_TRUE(DemoPlaying());
        EXPECT_EQ(GameState, GameStatePlay);
        EXPECT_GT(WorldPosition, 0);
        return title;
    }
};

TEST_F(Demo, APressEndsItDoingNothingElseAndTheGameIsAsBefore)
{
    const std::string title = IntoADemo();
    // F2 ends the demo; held on, it starts nothing.
    ASSERT_TRUE(RunPasses(5, {DIK_F2}));
    EXPECT_FALSE(DemoPlaying());
    EXPECT_EQ(GameState, GameStateTitle);
    ASSERT_TRUE(RunPasses(1));
    EXPECT_EQ(Dump(), title);
    EXPECT_EQ(LastGame().land, 0);  // the demo's game is no game of the player's
    EXPECT_EQ(FramesRun(), DemoAfterFrames + 5);
    // The next F2 starts land 2 as ever.
    ASSERT_TRUE(RunPasses(1, {DIK_F2}));
    EXPECT_EQ(GameState, GameStatePlay);
    EXPECT_EQ(SegmentNumber, 2);
    EXPECT_EQ(LastGame().land, 2);
}

TEST_F(Demo, EscapeQuitsWhileMLeavesItPlaying)
{
    IntoADemo();
    ASSERT_TRUE(RunPasses(1, {DIK_M}));
    ASSERT_TRUE(RunPasses(1));
    EXPECT_TRUE(DemoPlaying());
    EXPECT_FALSE(RunPasses(3, {DIK_ESCAPE}));
    EXPECT_EQ(SimulatorExitCode(), 0);
}

TEST_F(Demo, NoneWhileTheWindowIsAwayAndOneEndsWhenItGoes)
{
    PostWindowMessage(WM_KILLFOCUS);
    ASSERT_TRUE(RunPasses(DemoAfterFrames + 100));
    EXPECT_FALSE(DemoPlaying());
    PostWindowMessage(WM_SETFOCUS);
    ASSERT_TRUE(RunPasses(DemoAfterFrames - 10));
    EXPECT_FALSE(DemoPlaying());  // the minute counts from the focus's return
    ASSERT_TRUE(RunPasses(20));
    EXPECT_TRUE(DemoPlaying());
    PostWindowMessage(WM_SIZE, SIZE_MINIMIZED);
    ASSERT_TRUE(RunPasses(2));
    EXPECT_FALSE(DemoPlaying());
    EXPECT_EQ(GameState, GameStateTitle);
}

TEST_F(Demo, APadButtonOrATouchEndsItAndTheNextDemoIsTheNextLand)
{
    ASSERT_EQ(InitGamepads(), 1);
    {
        VirtualPad pad;
        ASSERT_TRUE(RunPasses(2));  // the pad plugged in: no press
        IntoADemo(2);
        EXPECT_EQ(SegmentNumber, 1);
        pad.Button(SDL_CONTROLLER_BUTTON_A, true);
        ASSERT_TRUE(RunPasses(3));
        EXPECT_FALSE(DemoPlaying());
        EXPECT_EQ(GameState, GameStateTitle);  // A takes no land: its press ended the demo
        pad.Button(SDL_CONTROLLER_BUTTON_A, false);
        IntoADemo(2);  // A held on, pressing nothing more
        EXPECT_EQ(SegmentNumber, 2);
    }
    ShutdownGamepads();
    Fingers fingers(844, 390);
    const ScreenRect picture = fingers.Layout().picture;
    fingers.Down(0, picture.x + picture.width / 2, picture.y + picture.height / 2);
    ASSERT_TRUE(RunPasses(1));
    fingers.Up(0);
    ASSERT_TRUE(RunPasses(1));
    EXPECT_FALSE(DemoPlaying());
    EXPECT_EQ(GameState, GameStateTitle);
}

TEST_F(Demo, ARecordingKeepsNothingOfIt)
{
    StartRecording("unwritten.run");
    Settings slower;
    slower.speed = 67;
    ApplySettings(slower);
    IntoADemo();
    EXPECT_EQ(SettingsInForce().speed, 100);  // a demo plays as the game's own runs were won
    ASSERT_TRUE(RunPasses(1, {DIK_RIGHT}));
    EXPECT_EQ(SettingsInForce().speed, 67);
    ASSERT_TRUE(RunPasses(1, {DIK_F1}));
    const ::Run run = RecordedRun();
    long frames = 0;
    int sets = 0;
    for (const RunStep& step : run.steps) {
        frames += step.count;
        sets += step.kind == RunStep::Set;
        EXPECT_NE(step.kind, RunStep::Title);
    }
    EXPECT_EQ(sets, 1);  // the slower game, once, at the start
    EXPECT_EQ(frames, FramesRun());
    EXPECT_EQ(frames, DemoAfterFrames + 1);  // the quiet title, the title after the demo, F1
}

}  // namespace
