#include "app/main_loop.h"

#include "app/demo.h"
#include "app/game_record.h"
#include "app/pause.h"
#include "app/run_recorder.h"
#include "app/screen_choices.h"
#include "app/screens.h"
#include "app/settings_file.h"
#include "app/watch.h"
#include "display/display.h"
#include "display/hero_status.h"
#include "game/game_frame.h"
#include "game/game_state.h"
#include "input/frame_clock.h"
#include "input/gamepad.h"
#include "input/keyboard.h"
#include "input/touch.h"
#include "sound/music.h"
#include "sound/sound.h"

bool RunFrameFunction(int state) {
    switch (state) {
    case GameStateTitle: TitleScreenFrame(); return true;
    // A land whose tile sheet cannot be read cannot be played: the game ends (main names the sheet).
    case GameStatePlay:
        if (!GameFrame()) PostQuitMessage(1);
        return true;
    case GameStateDeath: DeathScreenFrame(); return true;
    case GameStateWin: WinScreenFrame(); return true;
    case GameStateStory: StoryScreenFrame(); return true;
    default: return false;  // no frame: the loop only pumps messages
    }
}

void MainWindowProc(const WindowMessage& msg) {
    switch (msg.message) {
    case WM_CLOSE:  // the close button: the window goes the way Escape sends it
    case WM_DESTROY: PostQuitMessage(0); break;
    case WM_TOGGLEFULLSCREEN:
        SwitchFullScreen();
        RepaintPause();
        break;
    case WM_PAINT: RepaintPause(); break;  // otherwise the next frame draws everything anyway
    case WM_KILLFOCUS:
        NoteWindowAway(true);
        PauseForWindow();
        break;
    case WM_SETFOCUS: NoteWindowAway(false); break;
    case WM_PADGONE: PauseForWindow(); break;
    case WM_SIZE:
        NoteWindowAway(msg.wParam == SIZE_MINIMIZED);
        if (msg.wParam == SIZE_MINIMIZED) PauseForWindow();
        break;
    case WM_AUDIOGONE: ReopenSound(); break;
    default: break;
    }
}

namespace {

bool MusicKeyHeld = false;
uint8_t LiveKeys[256];     // the player's keys, read once a frame
uint8_t WatchedKeys[256];  // the keys of a watched run's frame
long framesRun = 0;
bool FrameShown = false;  // this pass ran a frame function, whose present waited for the refresh
bool PassEnded = false;
uint32_t PassEnd = 0;     // when the last pass's work was done

// The pads' choices, and whether the keys are a menu's, are those of the screen the next frame shows.
void NameScreenForInput()
{
    const ScreenChoices choices = ChoicesFor(GameState);
    SetPadChoices(choices, FirstFocus(GameState));
    KeysForMenu(choices.menu);
}

// A pass that starts long after the last one ended finds the process was stopped (a handheld or
// a laptop asleep): play waits for the player rather than going on under a sleepy hand. The
// missed frames are never run: the frame clock starts afresh from now.
void PauseAfterSleep() {
    const uint32_t now = GetClock();
    if (PassEnded && now - PassEnd > SleepGap) PauseForWindow();
}

// M switches the music once per press, on every screen, whatever the frame function reads.
void MusicKeyStep() {
    const bool down = KeyDownNow(VK_M);
    if (down && !MusicKeyHeld) ToggleMusic();
    MusicKeyHeld = down;
}

// One frame function, on these keys: what it read is what a recording keeps. A demo's frames
// are no game's and no run's.
void RunFrameOn(const uint8_t keys[256])
{
    UseKeySnapshot(keys);
    HideHeroStatus();  // play's frame shows it again; no other screen has one
    const int before = GameState;
    if (!RunFrameFunction(GameState)) return;
    FrameShown = true;
    if (DemoPlaying()) return;
    ++framesRun;
    NoteGameFrame(before, GameState);
    RecordFrame(keys);
}

// A watched run's frames, on its keys, presenting the last. The watcher's Escape quits as ever.
void RunWatchedFrames()
{
    if (KeyDownNow(VK_ESCAPE)) PostWindowMessage(WM_DESTROY);
    const int frames = WatchedFramesThisPass();
    for (int i = 0; i < frames && Watching(); ++i) {
        HoldPresents(i + 1 < frames);
        if (NextWatchedKeys(WatchedKeys)) RunFrameOn(WatchedKeys);
    }
    HoldPresents(false);
}

}  // namespace

long FramesRun() { return framesRun; }

bool MainLoopPass(int* exitCode) {
    PauseAfterSleep();
    WindowMessage msg;
    if (PeekWindowMessage(&msg)) {
        if (msg.message == WM_QUIT) {
            if (exitCode) *exitCode = msg.wParam;
            return false;
        }
        MainWindowProc(msg);
    }
    FrameShown = false;
    PassEnded = false;
    if (FrameDue()) {
        StartClock();
        NameScreenForInput();
        SetTouchSet(TouchSetFor(GameState), ChoicesFor(GameState));
        // Pause and the music answer the player, whose keys these are, as does a watched run.
        ReadLiveKeys(LiveKeys);
        DemoStep(LiveKeys);
        UseKeySnapshot(LiveKeys);
        if (!PauseStep(LiveKeys)) {
            if (Watching())
                RunWatchedFrames();
            else
                RunFrameOn(LiveKeys);
        }
        UseKeySnapshot(LiveKeys);
        NameScreenForInput();
        MusicKeyStep();
        UpdateMusic();  // the piece the frame asked for, from the picture it has just shown
        UseKeySnapshot(nullptr);
    }
    PassEnd = GetClock();
    PassEnded = true;
    return true;
}

void WaitForNextPass() {
    // Paced by the refresh, a pass without a new picture shows the last one again: that present
    // is what waits for the next refresh.
    if (PacedByRefresh() && !FrameShown) PresentAgain();
    EndPass();
}

void PaceByDisplay() {
    PaceByRefresh(TheDisplay.refreshMs);
    if (!PacedByRefresh()) StopWaitingForRefresh();
}

int RunMainLoop() {
    int exitCode = 0;
    while (MainLoopPass(&exitCode)) WaitForNextPass();
    return exitCode;
}
