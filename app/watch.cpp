#include "app/watch.h"

#include <cstring>

#include "app/game_record.h"
#include "app/run_recorder.h"
#include "display/display.h"
#include "display/text.h"
#include "game/game_state.h"
#include "input/keyboard.h"

namespace {

constexpr int FastFrames = 4;
constexpr COLORREF ReplayColour = 0x30C8FF;  // the pause banner's gold
constexpr int ReplayTextSize = 16;

Run run;
bool watching = false;
std::size_t step = 0;  // the run's step now playing
int left = 0;          // its frames still to play
bool fast = false;

void DrawReplayLine(SDL_Surface* picture)
{
    std::string text = fast ? "REPLAY x4" : "REPLAY";
    if (GameState == GameStatePlay) text += "  " + GameTimeText(LastGame().playFrames);
    DrawOutlinedText(text.c_str(), 8, 24, ReplayColour, ReplayTextSize, picture);
}

void EndWatching()
{
    watching = false;
    fast = false;
    SetPictureOverlay(nullptr);
    BackToTitle();
}

}  // namespace

bool StartWatching(const std::string& file, std::string* error)
{
    if (!ReadRunFile(file, &run, error)) return false;
    for (const RunStep& each : run.steps) {
        if (each.kind == RunStep::PlugPad || each.kind == RunStep::UnplugPad || each.kind == RunStep::Set) {
            *error = file + ": line " + std::to_string(each.line) + ": only quorax-sim plays this";
            return false;
        }
        for (int code : each.keyCodes) {
            if (code >= PadButtonCode) {
                *error = file + ": line " + std::to_string(each.line) + ": a pad's button, which only quorax-sim plays";
                return false;
            }
        }
    }
    watching = true;
    step = 0;
    left = run.steps.empty() ? 0 : run.steps[0].count;
    SetPictureOverlay(DrawReplayLine);
    return true;
}

bool Watching() { return watching; }

int WatchedFramesThisPass()
{
    fast = KeyDownNow(VK_TAB);
    return fast ? FastFrames : 1;
}

bool NextWatchedKeys(uint8_t keys[256])
{
    while (step < run.steps.size() && (run.steps[step].kind == RunStep::Title || left == 0)) {
        if (run.steps[step].kind == RunStep::Title) BackToTitle();
        if (++step < run.steps.size()) left = run.steps[step].count;
    }
    if (step == run.steps.size()) {
        EndWatching();
        return false;
    }
    std::memset(keys, 0, 256);
    for (int code : run.steps[step].keyCodes) keys[code] = 0x80;
    if (keys[DIK_ESCAPE]) {
        EndWatching();
        return false;
    }
    --left;
    return true;
}

void BackToTitle()
{
    GameState = GameStateTitle;
    RecordBackToTitle();
}
