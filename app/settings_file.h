#pragma once
// The player's choices kept for the next game: the file "settings.txt" in the player's own folder
// (SDL's preference path: ~/.local/share/quorax on Linux, the roaming application data on
// Windows, a folder kept in IndexedDB in a browser), one `NAME VALUE` line per choice as
// SetChoice reads them. Written only when the player changes something; never in the game's own
// folder.
#include <istream>
#include <string>

#include "app/settings.h"

// Reads what it can into *settings: a line it cannot use (a name or value it does not know, a
// choice said twice, more than a settings file ever holds) leaves that choice as it was.
// *complaint is empty when every line was good, otherwise names them ("line 3, line 7").
void ReadSettings(std::istream& in, Settings* settings, std::string* complaint);
// Written whole to "FILE.part", flushed to the disk and renamed over the file, so that a crash or a
// pulled card never leaves half a file. false with *error saying why not.
bool WriteSettingsFile(const std::string& file, const Settings& settings, std::string* error);

// Where the file lies; empty when the system gives the player no folder.
std::string SettingsFilePath();
// At start: the player's choices from the file (the defaults without one); a damaged file is said
// in one line on stderr and its good lines kept.
void LoadPlayerSettings();
// After a change: the player's choices written to the file (a failure said on stderr; play goes
// on with them all the same). Only once LoadPlayerSettings has run: the simulator and the tests
// never write the player's file.
void KeepPlayerSettings();
// The player chose: these choices go in force at once and are kept for the next game.
void ChoosePlayerSettings(const Settings& settings);
// F11, Alt+Enter or the menu: full screen or a window, kept for the next game where the game
// keeps that choice (not in a browser).
void SwitchFullScreen();
