#pragma once
// The main loop: one window message per pass, then, when the frame clock says a frame is due,
// the frame function that GameState selects (none while play is paused). On the desktop every
// pass ends in WaitForNextPass; a driver that is called once per displayed picture (a browser's
// animation frames) calls MainLoopPass alone.
#include <cstdint>

#include "input/window_messages.h"

// Runs one frame function for the given state; a value outside 0..4 runs none (false).
bool RunFrameFunction(int state);
// A pass starting more than this long after the last one ended pauses play (milliseconds).
constexpr uint32_t SleepGap = 1000;
// The window procedure: what one message does.
void MainWindowProc(const WindowMessage& msg);
// Paces frames by the refresh the display measured, or by the clock where it offers none that
// can pace them.
void PaceByDisplay();
// Runs passes until the quit message arrives; returns its exit code.
int RunMainLoop();
// The frame functions run since the process started.
long FramesRun();
// One pass: a message; then, if a frame is due, the frame function, the M key and the piece of
// music the frame asked for. false when the quit message was seen (its exit code in *exitCode).
bool MainLoopPass(int* exitCode);
// What the desktop's loop does between passes: waits for the display's next refresh (showing the
// last picture again when the pass presented none) or, without vsync, until the next frame is due.
void WaitForNextPass();
