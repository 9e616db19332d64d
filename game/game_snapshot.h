#pragma once
// The game's whole state, kept as bytes: taken before something plays the game for its own ends
// (the title's demo) and put back after it, so that the game goes on as though it had never
// played. The state is every value play changes, the tile set on show included; the pictures,
// sounds and tables the game loads once or holds constant are not state and stay as they are.
#include <vector>

struct GameSnapshot {
    std::vector<unsigned char> bytes;
    int tileSet = 0;  // the segment whose tile set was on show
    std::vector<int> heroWalks[2];  // the frames of the hero's walking slots, which a punch replaces
};

GameSnapshot TakeGameSnapshot();
// Every value as it was when the snapshot was taken, and the tile set that was on show then
// (read again from its sheet if another is on show now). A snapshot of this process only.
void PutGameSnapshot(const GameSnapshot& snapshot);
// The names of the globals a snapshot holds, as the linker knows them.
std::vector<const char*> GameSnapshotNames();
