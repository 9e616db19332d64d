#pragma once
// What differs between the systems the game runs on and SDL does not hide. The build picks one
// implementation: platform_windows.cpp, platform_posix.cpp or platform_browser.cpp.
#include <cstdint>
#include <cstdio>
#include <string>

// Lets --help, --version and the failure lines reach the terminal the program was started from,
// also where the program is a windowed one that gets no console of its own.
void ConnectConsole();

// Says why the game cannot start or go on: the one line on stderr and, where a player who
// started the game by double-clicking has no terminal to read it in, in a message box as well.
void ReportFailure(const std::string& line);

// Whether SDL may fall back to a video driver that shows nothing when no display server is
// found, so that the game must check it got a real one.
bool MayRunUnseen();

// Has memory that start-up reads and drops again (every picture file passes through a scratch
// buffer) go back to the system when it is freed, instead of staying in the process as holes
// between the pictures that are kept.
void GiveBackFreedMemory();

// SDL's flags for the game's window: full screen at the desktop's size, or, in a browser, filling
// the canvas that the page sizes.
uint32_t MainWindowFlags();

// Whether the game keeps the player's choice of full screen or a window for the next start: not
// in a browser, which lets a page fill the screen only at a tap.
bool KeepsFullScreenChoice();
// Whether the music files may come after start-up: a browser's page fetches them while the game
// runs, and hands each to the game as it arrives.
bool MusicArrivesAfterStart();
// The player's own folder has been written to: where it lives in memory (a browser's), it is
// stored now, so that it outlives the page.
void StoreSavedFiles();
// Flushes what was written to the file through to the disk; false when that failed.
bool FlushToDisk(std::FILE* file);
