/*
 * Keeps one record of the latest game, updated by NoteGameFrame after each frame function and read
 * by LastGame. A record starts afresh on the step from title to play, taking its land from
 * SegmentNumber; frames counted and the end are added as play goes on.
 */
#include "app/game_record.h"

#include <cstdio>

#include "app/settings.h"
#include "game/game_state.h"
#include "game/world.h"
#include "input/frame_clock.h"

namespace {

GameRecord last;

}  // namespace

void NoteGameFrame(int stateBefore, int stateAfter)
{
    // The frame that leaves the title starts the record but is not counted, since its state before
    // was the title.
    if (stateBefore == GameStateTitle && stateAfter == GameStatePlay) last = GameRecord{SegmentNumber, 0, GameEnd::None};
    if (stateBefore != GameStatePlay) return;
    ++last.playFrames;
    // Once a frame runs assisted, the game stays marked assisted.
    last.assisted = last.assisted || Assisted(SettingsInForce());
    if (stateAfter == GameStateWin) last.end = GameEnd::Win;
    if (stateAfter == GameStateDeath) last.end = GameEnd::Death;
}

const GameRecord& LastGame() { return last; }

void ForgetGames() { last = GameRecord{}; }

std::string GameTimeText(long playFrames)
{
    // 2000 frames of 30 ms: 60000 ms, 6000 centiseconds, "1:00.00".
    const long centiseconds = playFrames * static_cast<long>(FrameTime) / 10;
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld.%02ld", centiseconds / 6000, centiseconds / 100 % 60, centiseconds % 100);
    return text;
}

const char* GameEndName(GameEnd end)
{
    switch (end) {
    case GameEnd::Win: return "win";
    case GameEnd::Death: return "death";
    // None, a game still going on, also reads "quit".
    default: return "quit";
    }
}
