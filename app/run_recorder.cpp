#include "app/run_recorder.h"

#include <filesystem>
#include <fstream>

#include "app/check_value.h"
#include "app/game_record.h"
#include "app/settings.h"
#include "game/game_values.h"
#include "input/keyboard.h"

namespace {

bool recording = false;
bool held = false;  // what plays now is no part of the run (the title's demo)
bool ended = false;  // a frame held Escape: nothing after it belongs to the run
std::string path;
Run run;
long frames = 0;
bool assisted = false;  // a frame ran with a slower game or invincibility

bool Written(int code) { return code != DIK_P && code != DIK_PAUSE && code != DIK_TAB && !KeyName(code).empty(); }

void AddStep(const RunStep& step)
{
    if (step.kind == RunStep::Keys && !run.steps.empty() && run.steps.back().kind == RunStep::Keys &&
        run.steps.back().keyCodes == step.keyCodes) {
        ++run.steps.back().count;
        return;
    }
    run.steps.push_back(step);
}

// The header as the run stands now, with the check value after its last frame.
void CloseHeader(RunHeader& header)
{
    const GameRecord& game = LastGame();
    header.present = true;
    header.version = QUORAX_VERSION;
    header.land = game.land;
    header.playFrames = game.playFrames;
    header.end = GameEndName(game.end);
    header.gameTime = GameTimeText(game.playFrames);
    header.values = GameValuesName;
    header.assisted = assisted;
    if (header.checks.empty() || header.checks.back().frame != frames) header.checks.push_back({frames, GameCheckValue()});
}

}  // namespace

void StartRecording(const std::string& file)
{
    recording = true;
    ended = false;
    path = file;
    run = Run{};
    frames = 0;
    assisted = false;
}

bool Recording() { return recording; }

void HoldRecording(bool hold) { held = hold; }

void RecordFrame(const uint8_t keys[256])
{
    if (!recording || ended || held) return;
    RunStep step;
    step.count = 1;
    for (int code = 0; code < 256; ++code) {
        if (keys[code] && Written(code)) step.keyCodes.push_back(code);
    }
    AddStep(step);
    ++frames;
    assisted = assisted || Assisted(SettingsInForce());
    if (keys[DIK_ESCAPE]) {
        CloseHeader(run.header);
        ended = true;
    } else if (frames % 1000 == 0) {
        run.header.checks.push_back({frames, GameCheckValue()});
    }
}

void RecordBackToTitle()
{
    if (!recording || ended || held) return;
    RunStep step;
    step.kind = RunStep::Title;
    AddStep(step);
}

void RecordChoice(const std::string& name, const std::string& value)
{
    if (!recording || ended || held) return;
    RunStep step;
    step.kind = RunStep::Set;
    step.name = name;
    step.value = value;
    AddStep(step);
}

Run RecordedRun()
{
    // Closed on a copy: a run asked for on the way (a page shares it, then play goes on) keeps its
    // checks every 1000 frames, with no check of the frame it was asked at among them.
    Run sofar = run;
    if (!ended) CloseHeader(sofar.header);
    return sofar;
}

bool WriteRecording(std::string* error)
{
    if (!recording) return true;
    const Run whole = RecordedRun();
    // Written beside it and renamed over it: a run cut short by a full disk leaves no half file.
    const std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        WriteRun(out, whole);
        out.close();
        if (!out) {
            *error = "cannot write the run to " + part;
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return false;
        }
    }
    std::error_code failed;
    std::filesystem::rename(part, path, failed);
    if (failed) {
        *error = "cannot write the run to " + path + ": " + failed.message();
        return false;
    }
    return true;
}
