#include "app/watch.h"

#include "app/game_record.h"
#include "app/run_recorder.h"
#include "app/settings.h"
#include "display/display.h"
#include "display/text.h"
#include "game/game_state.h"
#include "input/controls.h"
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
bool begun = false;    // its first frame has been asked for
bool demo = false;

void DrawReplayLine(SDL_Surface* picture)
{
    if (demo) {
        DrawOutlinedText("DEMO", 8, 24, ReplayColour, ReplayTextSize, picture);
        return;
    }
    std::string text = fast ? "REPLAY x4" : "REPLAY";
    if (GameState == GameStatePlay) text += "  " + GameTimeText(LastGame().playFrames);
    DrawOutlinedText(text.c_str(), 8, 24, ReplayColour, ReplayTextSize, picture);
}

// The title comes back, unless the run ended on a game's death or win screen: that stays on show,
// as after a game played, for the watcher to see how it ended (and share it from the page) until
// Enter brings the title. A demo's end is the demo's to settle.
void EndWatching()
{
    watching = false;
    fast = false;
    SetPictureOverlay(nullptr);
    if (demo) return;
    ApplySettings(PlayerSettings);  // the player's own choices again
    if (GameState != GameStateDeath && GameState != GameStateWin) BackToTitle();
}

}  // namespace

bool ReadWatchableRun(const std::string& file, Run* run, std::string* error)
{
    if (!ReadRunFile(file, run, error)) return false;
    for (const RunStep& each : run->steps) {
        if (each.kind == RunStep::PlugPad || each.kind == RunStep::UnplugPad) {
            *error = file + ": line " + std::to_string(each.line) + ": only quorax-sim plays this";
            return false;
        }
        Settings choices;
        std::string why;
        if (each.kind == RunStep::Set && !SetChoice(&choices, each.name, each.value, &why)) {
            *error = file + ": line " + std::to_string(each.line) + ": " + why;
            return false;
        }
        for (int code : each.keyCodes) {
            if (code >= PadButtonCode) {
                *error = file + ": line " + std::to_string(each.line) + ": a pad's button, which only quorax-sim plays";
                return false;
            }
        }
    }
    return true;
}

bool StartWatching(const std::string& file, std::string* error, bool asDemo)
{
    if (!ReadWatchableRun(file, &run, error)) return false;
    watching = true;
    demo = asDemo;
    begun = false;
    step = 0;
    left = run.steps.empty() ? 0 : run.steps[0].count;
    SetPictureOverlay(DrawReplayLine);
    return true;
}

bool Watching() { return watching; }

void StopWatching()
{
    if (watching) EndWatching();
}

int WatchedFramesThisPass()
{
    fast = KeyDownNow(VK_TAB);
    return fast ? FastFrames : 1;
}

bool NextWatchedKeys(uint8_t keys[256])
{
    if (!begun) {
        // A run plays from a fresh start, with the keys at first: its `set` lines say what it
        // changed from there.
        Settings fresh = SettingsInForce();
        fresh.speed = Settings{}.speed;
        fresh.invincible = Settings{}.invincible;
        fresh.controls = DefaultControls();
        ApplySettings(fresh);
        begun = true;
    }
    while (step < run.steps.size() && (run.steps[step].kind != RunStep::Keys || left == 0)) {
        const RunStep& now = run.steps[step];
        if (now.kind == RunStep::Title) BackToTitle();
        if (now.kind == RunStep::Set) {
            Settings choices = SettingsInForce();
            SetChoice(&choices, now.name, now.value);
            ApplySettings(choices);
        }
        if (++step < run.steps.size()) left = run.steps[step].count;
    }
    if (step == run.steps.size()) {
        EndWatching();
        return false;
    }
    uint8_t held[256] = {};
    for (int code : run.steps[step].keyCodes) held[code] = 0x80;
    KeysThroughControls(held, SettingsInForce().controls, false, keys);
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
