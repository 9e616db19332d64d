#pragma once
// What the main loop notes of the games played, frame by frame: the land the last game started
// in, its play frames and how it ended. Game time is play frames at the frame clock's 30 ms
// each: the time the game's rules count, not the wall clock (at 60 Hz a frame is shown for
// 33.3 ms).
#include <string>

enum class GameEnd { None, Win, Death, Quit };

struct GameRecord {
    int land = 0;        // 1 to 4; 0 before the first game
    int playFrames = 0;  // the play frames of that game so far
    GameEnd end = GameEnd::None;  // None while it goes on
    bool assisted = false;        // some frame of it ran with a slower game or invincibility
};

// A frame function has run: the state before it and after it.
void NoteGameFrame(int stateBefore, int stateAfter);
// The last game started (or the one going on).
const GameRecord& LastGame();
// The game's record as at process start.
void ForgetGames();

// "m:ss.cc" for that many play frames.
std::string GameTimeText(long playFrames);
// "win", "death", "quit"; a game that goes on when the run ends was quit.
const char* GameEndName(GameEnd end);
