// Runs kept and watched in the simulator: what a recording keeps of the frames, and a watched
// run played to its end, fast, and cut short by its own Escape or by the watcher's.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_record.h"
#include "app/main_loop.h"
#include "app/run_file.h"
#include "app/run_recorder.h"
#include "app/settings.h"
#include "app/watch.h"
#include "game/game_state.h"
#include "game/hero.h"
#include "game/world.h"
#include "input/controls.h"
#include "tests/support/scratch_folder.h"
#include "tools/sim/run_player.h"
#include "tools/sim/simulator.h"

namespace {

const std::string F4Run = std::string(QUORAX_REPLAY_DIR) + "/win_from_F4.run";

std::vector<int> Keys(std::initializer_list<const char*> names)
{
    std::vector<int> codes;
    for (const char* name : names) codes.push_back(KeyCodeNamed(name));
    return codes;
}

::Run ReadRunFile(const std::string& file)
{
    ::Run run;
    std::string error;
    EXPECT_TRUE(ReadRunFile(file, &run, &error)) << error;
    return run;
}

// Passes until the watching ends, holding the watcher's keys; the number of passes it took.
int WatchToTheEnd(const std::vector<int>& watcherKeys)
{
    int passes = 0;
    while (Watching() && passes < 100000) {
        EXPECT_TRUE(RunPasses(1, watcherKeys));
        ++passes;
    }
    EXPECT_FALSE(Watching());
    return passes;
}

TEST(Recording, KeepsTheFramesButNotThePauseAndEndsAtEscape)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    ScratchFolder folder;
    const std::string file = (folder / "game.run").string();
    StartRecording(file);
    ASSERT_TRUE(RunPasses(1, Keys({"F1"})));
    ASSERT_TRUE(RunPasses(20, Keys({"RIGHT"})));
    ASSERT_TRUE(RunPasses(1, Keys({"P"})));
    ASSERT_TRUE(RunPasses(10, Keys({"LEFT", "SPACE"})));  // paused: no frame runs
    ASSERT_TRUE(RunPasses(1, Keys({"PAUSE"})));
    ASSERT_TRUE(RunPasses(30, Keys({"RIGHT", "P"})));      // P held on, once play goes on, is not kept
    ASSERT_TRUE(RunPasses(2, Keys({"ESCAPE", "TAB"})));
    RunPasses(3, Keys({"LEFT"}));  // the frames before the game quits are not the run's
    std::string error;
    ASSERT_TRUE(WriteRecording(&error)) << error;

    const ::Run run = ReadRunFile(file);
    std::ostringstream keys;
    for (const RunStep& step : run.steps) {
        keys << step.count;
        for (int code : step.keyCodes) keys << ' ' << KeyName(code);
        keys << '\n';
    }
    EXPECT_EQ(keys.str(), "1 F1\n50 RIGHT\n1 ESCAPE\n");
    EXPECT_EQ(run.header.land, 1);
    EXPECT_EQ(run.header.end, "quit");
    EXPECT_EQ(run.header.playFrames, 51);
    EXPECT_EQ(run.header.gameTime, "0:01.53");
    ASSERT_EQ(run.header.checks.size(), 1u);
    EXPECT_EQ(run.header.checks[0].frame, 52);
}

TEST(Watching, PlaysTheRunAtOneFrameAPassThenLeavesItsWinOnShowUntilEnter)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    const ::Run run = ReadRunFile(F4Run);
    std::string error;
    ASSERT_TRUE(StartWatching(F4Run, &error)) << error;
    // The watcher's keys do nothing to the run, F1 on the title included.
    const int passes = WatchToTheEnd(Keys({"F1", "LEFT", "SPACE"}));
    EXPECT_EQ(passes, RunFrames(run) + 1);  // the last pass finds the run over
    EXPECT_EQ(FramesRun(), RunFrames(run));
    EXPECT_EQ(LastGame().end, GameEnd::Win);
    EXPECT_EQ(LastGame().land, 4);
    EXPECT_EQ(LastGame().playFrames, run.header.playFrames);
    ASSERT_TRUE(RunPasses(20, Keys({"F1"})));
    EXPECT_EQ(GameState, GameStateWin);
    ASSERT_TRUE(RunPasses(1, Keys({"RETURN"})));
    EXPECT_EQ(GameState, GameStateTitle);
    // Play goes on from the title as after any game.
    ASSERT_TRUE(RunPasses(1, Keys({"F2"})));
    EXPECT_EQ(GameState, GameStatePlay);
    EXPECT_EQ(LastGame().land, 2);
}

class WatchingFast : public ::testing::TestWithParam<const char*> {};

TEST_P(WatchingFast, RunsFourFramesAPass)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    ASSERT_TRUE(PlugPad("xbox")) << SimulatorError();
    ASSERT_TRUE(RunPasses(2));  // the pad arrives
    const ::Run run = ReadRunFile(F4Run);
    std::string error;
    ASSERT_TRUE(StartWatching(F4Run, &error)) << error;
    const int passes = WatchToTheEnd(Keys({GetParam()}));
    EXPECT_EQ(passes, (RunFrames(run) + 3) / 4 + (RunFrames(run) % 4 == 0));
    EXPECT_EQ(LastGame().end, GameEnd::Win);
    EXPECT_EQ(LastGame().playFrames, run.header.playFrames);
}

INSTANTIATE_TEST_SUITE_P(TabOrRightShoulder, WatchingFast, ::testing::Values("TAB", "PAD_RIGHTSHOULDER"));

TEST(Watching, TheRunsEscapeEndsTheWatchingAndTheWatchersQuits)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    ScratchFolder folder;
    WriteText(folder / "short.run", "1 F1\n30 RIGHT\n1 ESCAPE\n50 RIGHT\n");
    std::string error;
    ASSERT_TRUE(StartWatching((folder / "short.run").string(), &error)) << error;
    WatchToTheEnd({});
    EXPECT_EQ(FramesRun(), 31);
    EXPECT_EQ(GameState, GameStateTitle);
    ASSERT_TRUE(RunPasses(10));  // the game goes on

    ASSERT_TRUE(StartWatching((folder / "short.run").string(), &error)) << error;
    EXPECT_FALSE(RunPasses(5, Keys({"ESCAPE"})));
}

TEST(Watching, ARunWhoseEscapeComesOnTheDeathScreenLeavesItOnShow)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    ScratchFolder folder;
    WriteText(folder / "fallen.run", "1 F1\n10 RIGHT\n5\n1 ESCAPE\n");
    std::string error;
    ASSERT_TRUE(StartWatching((folder / "fallen.run").string(), &error)) << error;
    ASSERT_TRUE(RunPasses(5));
    HeroHealth = 0;  // the frame after falls
    WatchToTheEnd({});
    EXPECT_EQ(FramesRun(), 16);
    EXPECT_EQ(LastGame().end, GameEnd::Death);
    ASSERT_TRUE(RunPasses(10));
    EXPECT_EQ(GameState, GameStateDeath);
    ASSERT_TRUE(RunPasses(1, Keys({"RETURN"})));
    EXPECT_EQ(GameState, GameStateTitle);
}

// What a page shares from the win screen of a run it watched: the run's own frames, key for key,
// then the win screen's. So it replays to the same end, with the same checks on the way.
TEST(Watching, AWatchedRunSharedFromItsWinScreenKeepsItsKeysItsChecksAndItsEnd)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    const ::Run watched = ReadRunFile(F4Run);
    StartRecording("never-written.run");
    std::string error;
    ASSERT_TRUE(StartWatching(F4Run, &error)) << error;
    WatchToTheEnd(Keys({"TAB"}));
    ASSERT_TRUE(RunPasses(30, Keys({"LEFT"})));
    const ::Run kept = RecordedRun();
    EXPECT_EQ(kept.header.end, "win");
    EXPECT_EQ(kept.header.land, 4);
    EXPECT_EQ(kept.header.playFrames, watched.header.playFrames);
    ASSERT_EQ(kept.steps.size(), watched.steps.size() + 1);
    for (std::size_t i = 0; i < watched.steps.size(); ++i) {
        std::vector<int> keys = watched.steps[i].keyCodes;  // a recording names them in code order
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(kept.steps[i].count, watched.steps[i].count) << "step " << i;
        EXPECT_EQ(kept.steps[i].keyCodes, keys) << "step " << i;
    }
    EXPECT_EQ(kept.steps.back().count, 30);
    EXPECT_EQ(kept.steps.back().keyCodes, Keys({"LEFT"}));
    ASSERT_EQ(kept.header.checks.size(), watched.header.checks.size());
    for (std::size_t i = 0; i + 1 < watched.header.checks.size(); ++i)
        EXPECT_EQ(kept.header.checks[i].hash, watched.header.checks[i].hash) << "check " << i;
    EXPECT_EQ(kept.header.checks.back().frame, RunFrames(watched) + 30);
    // As a file, it reads back whole.
    std::stringstream file;
    WriteRun(file, kept);
    ::Run again;
    EXPECT_TRUE(ReadRun(file, &again, &error)) << error;
}

// A page may ask for the run at every end of a game while play goes on: the run it gets at last
// still has its checks every 1000 frames, and nothing of the times it was asked.
TEST(Recording, TheRunAskedForOnTheWayStaysWhole)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    StartRecording("never-written.run");
    ASSERT_TRUE(RunPasses(1, Keys({"F1"})));
    ASSERT_TRUE(RunPasses(499, Keys({"LEFT"})));
    EXPECT_EQ(RecordedRun().header.checks.back().frame, 500);
    ASSERT_TRUE(RunPasses(1000, Keys({"LEFT"})));
    const ::Run whole = RecordedRun();
    ASSERT_EQ(whole.header.checks.size(), 2u);
    EXPECT_EQ(whole.header.checks[0].frame, 1000);
    EXPECT_EQ(whole.header.checks[1].frame, 1500);
    std::stringstream file;
    WriteRun(file, whole);
    ::Run again;
    std::string error;
    EXPECT_TRUE(ReadRun(file, &again, &error)) << error;
}

TEST(Watching, ARecordingKeepsTheWatchedFramesAndTheTitleAfter)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    ScratchFolder folder;
    WriteText(folder / "short.run", "1 F2\n30 RIGHT\n");
    StartRecording((folder / "kept.run").string());
    std::string error;
    ASSERT_TRUE(StartWatching((folder / "short.run").string(), &error)) << error;
    WatchToTheEnd({});
    ASSERT_TRUE(RunPasses(2));
    const ::Run kept = RecordedRun();
    ASSERT_EQ(kept.steps.size(), 4u);
    EXPECT_EQ(kept.steps[1].count, 30);
    EXPECT_EQ(kept.steps[2].kind, RunStep::Title);
    EXPECT_EQ(kept.steps[3].count, 2);
    EXPECT_EQ(kept.header.end, "quit");
    EXPECT_EQ(kept.header.land, 2);
}

// A choice made in the menu during a game goes into the run at its frame, and the run is marked
// assisted; a volume, which changes nothing in play, stays out.
TEST(Recording, KeepsTheMenusChoicesAtTheirFrameAndMarksTheRunAssisted)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    ScratchFolder folder;
    const std::string file = (folder / "assisted.run").string();
    StartRecording(file);
    ASSERT_TRUE(RunPasses(1, Keys({"F1"})));
    ASSERT_TRUE(RunPasses(20, Keys({"RIGHT"})));
    // Invincible on, in the menu, by Down Down Right; the volume changes nothing in play.
    for (const char* key : {"P", "DOWN", "DOWN", "RIGHT", "DOWN", "LEFT", "P"}) {
        ASSERT_TRUE(RunPasses(1, Keys({key})));
        ASSERT_TRUE(RunPasses(1));
    }
    ASSERT_TRUE(SettingsInForce().invincible);
    ASSERT_TRUE(RunPasses(300, Keys({"RIGHT"})));  // without it the hero dies on this walk
    ASSERT_EQ(GameState, GameStatePlay);
    std::string error;
    ASSERT_TRUE(WriteRecording(&error)) << error;

    const ::Run run = ReadRunFile(file);
    EXPECT_TRUE(run.header.assisted);
    ASSERT_GE(run.steps.size(), 4u);
    EXPECT_EQ(run.steps[2].kind, RunStep::Set);
    EXPECT_EQ(run.steps[2].name, "invincible");
    EXPECT_EQ(run.steps[2].value, "on");
    EXPECT_EQ(RunFrames(run), 1 + 20 + 1 + 300);  // the pass after the last P is a frame of no keys
    for (const RunStep& step : run.steps) EXPECT_NE(step.name, "music");

}

// Watching a run plays its choices at their frames, and the player's own choices come back after.
TEST(Watching, PlaysTheRunsChoicesAtTheirFramesThenThePlayersAgain)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    ScratchFolder folder;
    WriteText(folder / "assisted.run", "1 F1\n20 RIGHT\nset invincible on\n300 RIGHT\n");
    std::string error;
    ASSERT_TRUE(StartWatching((folder / "assisted.run").string(), &error)) << error;
    while (FramesRun() < 21) ASSERT_TRUE(RunPasses(1));
    EXPECT_FALSE(SettingsInForce().invincible);
    while (FramesRun() < 321) ASSERT_TRUE(RunPasses(1));
    EXPECT_TRUE(SettingsInForce().invincible);
    EXPECT_EQ(GameState, GameStatePlay);  // without it the hero dies on this walk
    EXPECT_EQ(HeroHealth, 100);
    WatchToTheEnd({});
    EXPECT_TRUE(LastGame().assisted);
    EXPECT_FALSE(SettingsInForce().invincible);
}

TEST(Recording, ChoicesInForceAtTheStartBeginTheRun)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    ScratchFolder folder;
    StartRecording((folder / "slow.run").string());
    Settings slow;
    slow.speed = 50;
    slow.music = 2;
    ApplySettings(slow);
    ASSERT_TRUE(RunPasses(3));
    const ::Run run = RecordedRun();
    ASSERT_EQ(run.steps.size(), 2u);
    EXPECT_EQ(run.steps[0].kind, RunStep::Set);
    EXPECT_EQ(run.steps[0].name, "speed");
    EXPECT_EQ(run.steps[0].value, "50");
    EXPECT_TRUE(run.header.assisted);
}

TEST(Watching, RefusesWhatOnlyTheSimulatorPlays)
{
    ScratchFolder folder;
    WriteText(folder / "pad.run", "pad xbox\n3 PAD_A\n");
    WriteText(folder / "button.run", "3 PAD_A\n");
    WriteText(folder / "broken.run", "3 JUMP\n");
    WriteText(folder / "choice.run", "1\nset speed 40\n");
    std::string error;
    EXPECT_FALSE(StartWatching((folder / "pad.run").string(), &error));
    EXPECT_NE(error.find("line 1: only quorax-sim plays this"), std::string::npos) << error;
    EXPECT_FALSE(StartWatching((folder / "button.run").string(), &error));
    EXPECT_NE(error.find("line 1: a pad's button"), std::string::npos) << error;
    EXPECT_FALSE(StartWatching((folder / "broken.run").string(), &error));
    EXPECT_NE(error.find("line 1: unknown key \"JUMP\""), std::string::npos) << error;
    EXPECT_FALSE(StartWatching((folder / "choice.run").string(), &error));
    EXPECT_NE(error.find("line 2: this version has no choice \"speed 40\""), std::string::npos) << error;
    EXPECT_FALSE(StartWatching((folder / "missing.run").string(), &error));
    EXPECT_FALSE(Watching());
}

// A page asks whether a link's run can be watched before the game starts: the same answer as
// --watch gives, and a watch under way goes on untouched.
TEST(Watching, AskingWhetherARunCanBeWatchedChangesNothing)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    ScratchFolder folder;
    WriteText(folder / "button.run", "3 PAD_A\n");
    WriteText(folder / "short.run", "1 F2\n30 RIGHT\n");
    std::string error;
    ASSERT_TRUE(StartWatching(F4Run, &error)) << error;
    ASSERT_TRUE(RunPasses(10));
    ::Run run;
    EXPECT_FALSE(ReadWatchableRun((folder / "button.run").string(), &run, &error));
    EXPECT_NE(error.find("button.run: line 1: a pad's button"), std::string::npos) << error;
    EXPECT_TRUE(ReadWatchableRun((folder / "short.run").string(), &run, &error)) << error;
    EXPECT_EQ(RunFrames(run), 31);
    WatchToTheEnd({});
    EXPECT_EQ(FramesRun(), RunFrames(ReadRunFile(F4Run)));
    EXPECT_EQ(LastGame().land, 4);
}

// A script's keys are the player's keys, through the controls its `set` lines choose; a run keeps
// what the frames read, so it replays the same under the controls at first.
TEST(ScriptControls, FireOnLeftCtrlFiresOnItAndNotOnSpaceAndTheRunKeepsSpace)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    ScratchFolder folder;
    StartRecording((folder / "ctrl.run").string());
    std::istringstream script("1 F1\n10\nset key fire LCTRL\n3 SPACE\n");
    ::Run run;
    std::string error;
    ASSERT_TRUE(ReadRun(script, &run, &error)) << error;
    ASSERT_EQ(PlayRun(run, [] {}, &error), Played::Whole) << error;
    EXPECT_FALSE(ShotInFlight);
    ASSERT_TRUE(RunPasses(2, Keys({"LCTRL"})));
    EXPECT_TRUE(ShotInFlight);
    const ::Run kept = RecordedRun();
    std::ostringstream text;
    WriteRun(text, kept);
    EXPECT_NE(text.str().find("\n2 SPACE\n"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("LCTRL"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("set"), std::string::npos) << text.str();
}

TEST(ScriptControls, FireOnThePadsYFiresOnYAndNotOnX)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    std::istringstream script("pad xbox\n1 F1\n10\nset pad fire PAD_Y\n3 PAD_X\n");
    ::Run run;
    std::string error;
    ASSERT_TRUE(ReadRun(script, &run, &error)) << error;
    ASSERT_EQ(PlayRun(run, [] {}, &error), Played::Whole) << error;
    EXPECT_FALSE(ShotInFlight);
    ASSERT_TRUE(RunPasses(3, Keys({"PAD_Y"})));
    EXPECT_TRUE(ShotInFlight);
}

TEST(ScriptControls, BindingAKeyOfOneMeaningIsRefusedAndSaysWhy)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    for (const char* line : {"set key fire ESCAPE", "set key jump RETURN", "set pad fire PAD_START"}) {
        std::istringstream script(std::string("1\n") + line + "\n1\n");
        ::Run run;
        std::string error;
        ASSERT_TRUE(ReadRun(script, &run, &error)) << error;
        EXPECT_EQ(PlayRun(run, [] {}, &error), Played::Refused) << line;
        EXPECT_NE(error.find("line 2: \""), std::string::npos) << error;
        EXPECT_NE(error.find("\" keeps its meaning on every screen"), std::string::npos) << error;
    }
    EXPECT_EQ(ControlsInForce(), DefaultControls());
}

TEST(Watching, PlaysTheRunWithTheKeysAtFirstWhateverThePlayersAre)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    Settings mine;
    ASSERT_TRUE(SetChoice(&mine, "key", "fire UP"));  // and jump on Space
    PlayerSettings = mine;
    ApplySettings(mine);
    ScratchFolder folder;
    WriteText(folder / "fire.run", "1 F1\n10\n2 SPACE\n1\n");
    std::string error;
    ASSERT_TRUE(StartWatching((folder / "fire.run").string(), &error)) << error;
    while (FramesRun() < 13) ASSERT_TRUE(RunPasses(1));
    EXPECT_TRUE(ShotInFlight);
    EXPECT_FALSE(HeroJumping);
    WatchToTheEnd({});
    EXPECT_EQ(ControlsInForce(), mine.controls);
}

}  // namespace
