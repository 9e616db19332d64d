/*
 * PlayRun walks a run's steps in order, applying pad, title and settings steps at once and running
 * each keyed step pass by pass, with the caller's callback after every pass. VerifyRun plays the
 * same run with a callback that watches the simulator's frame counter. That callback marks the run
 * assisted if any new frame ran under assisted settings, and it compares the game's check value at
 * each frame the header lists. After play, VerifyRun builds one outcome line from the replayed
 * game's last record and one from the header's claims. It reports the run verified only when play
 * finished, no check differed and the two lines match.
 */
#include "tools/sim/run_player.h"

#include "app/check_value.h"
#include "app/game_record.h"
#include "app/main_loop.h"
#include "app/settings.h"
#include "app/watch.h"
#include "tools/sim/simulator.h"

namespace {

// "win from land 2, 8906 frames, game time 4:27.18"
std::string Outcome(const std::string& end, int land, long playFrames)
{
    // Land 0 ignores the end, the frames and the time, so any two records with no game started
    // give the same text.
    if (land == 0) return "no game started";
    return end + " from land " + std::to_string(land) + ", " + std::to_string(playFrames) + " frames, game time " +
           GameTimeText(playFrames);
}

// "the check at frame 3000 (line 10)"
std::string CheckNamed(const RunCheck& check)
{
    return "the check at frame " + std::to_string(check.frame) + " (line " + std::to_string(check.line) + ")";
}

}  // namespace

Played PlayRun(const Run& run, const std::function<void()>& afterPass, std::string* error)
{
    for (const RunStep& step : run.steps) {
        switch (step.kind) {
        case RunStep::PlugPad:
            if (!PlugPad(step.name)) {
                *error = "line " + std::to_string(step.line) + ": " + SimulatorError();
                // Play stops here, so no later step runs; *error carries the step's line and the
                // simulator's reason.
                return Played::Refused;
            }
            break;
        case RunStep::UnplugPad: UnplugPad(); break;
        case RunStep::Title: BackToTitle(); break;
        case RunStep::Set: {
            // The whole set in force is copied and one choice changed in the copy, so a bad name
            // or value leaves the game's settings untouched.
            Settings choices = SettingsInForce();
            std::string why;
            if (!SetChoice(&choices, step.name, step.value, &why)) {
                *error = "line " + std::to_string(step.line) + ": " + why;
                return Played::Refused;
            }
            ApplySettings(choices);
            break;
        }
        case RunStep::Keys:
            // Keys are set once and stay held for all count passes; a count of 0 still changes the
            // held keys without running a pass.
            HoldKeys(step.keyCodes);
            for (int i = 0; i < step.count; ++i) {
                const bool running = RunPass();
                afterPass();  // the pass that saw the quit message too, as traces always showed it
                // The callback has already run for the pass that quit, so a check on that last
                // frame is still compared.
                if (!running) {
                    *error = "line " + std::to_string(step.line) + ": the game quit before the run's end";
                    return Played::Quit;
                }
            }
            break;
        }
    }
    return Played::Whole;
}

Verdict VerifyRun(const Run& run)
{
    const RunHeader& header = run.header;
    // Exit code 2 matches the refusal a step can give, so a file that is not a run is treated like
    // an unplayable one.
    if (!header.present) return {2, "a key script, not a run: it has no \"# quorax run 1\" header"};
    std::size_t next = 0;  // the next check to compare
    std::string firstDiffers;
    bool assisted = false;  // as the recording marks it: a frame ran with a slower game or invincibility
    long framesSeen = 0;
    // Assistance is judged only when the frame counter moved since the last call. A check is
    // compared only when the counter equals its frame exactly, so a check whose frame is passed
    // over stays pending and is reported after play.
    auto check = [&]() {
        if (FramesRun() != framesSeen) assisted = assisted || Assisted(SettingsInForce());
        framesSeen = FramesRun();
        if (next == header.checks.size() || FramesRun() != header.checks[next].frame) return;
        // Only the first mismatch is kept, but next still advances, so later checks keep lining up
        // with their frames.
        if (firstDiffers.empty() && GameCheckValue() != header.checks[next].hash)
            firstDiffers = CheckNamed(header.checks[next]);
        ++next;
    };
    check();  // a run of no frames checks the start
    std::string error;
    const Played played = PlayRun(run, check, &error);
    if (played == Played::Refused) return {2, error};
    if (firstDiffers.empty() && next < header.checks.size())
        firstDiffers = CheckNamed(header.checks[next]) + ", which the keys end before";
    // A run must end on its last check's frame; keys that run on beyond it count as a difference.
    if (firstDiffers.empty() && FramesRun() > header.checks.back().frame)
        firstDiffers = "the keys, which go on past the last check";
    const GameRecord& game = LastGame();
    // Both sides are formatted the same way, so one string comparison covers end, land, frames,
    // game time and the assisted mark, e.g. "win from land 2, 8906 frames, game time 4:27.18,
    // assisted".
    const std::string replayed =
        Outcome(GameEndName(game.end), game.land, game.playFrames) + (assisted ? ", assisted" : "");
    const std::string said = Outcome(header.end, header.land, header.playFrames) + (header.assisted ? ", assisted" : "");
    if (played == Played::Whole && firstDiffers.empty() && replayed == said) return {0, "verified: " + said};
    std::string line = "differs: ";
    // A quit takes precedence in the message over the first differing check.
    if (played == Played::Quit)
        line += error + "; ";
    else if (!firstDiffers.empty())
        line += "first at " + firstDiffers + "; ";
    return {1, line + "replayed " + replayed + " after " + std::to_string(FramesRun()) + " frames; the run says " + said};
}
