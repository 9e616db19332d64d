#pragma once
// The player's choices: the game's pace, invincibility, the volumes of the music and the sounds,
// full screen or a window. A player who chooses nothing plays the game as it always was.
#include <string>
#include <vector>

#include "input/controls.h"

struct Settings {
    int speed = 100;  // per cent of the game's pace: 100, 67 or 50
    bool invincible = false;
    int music = 10;  // volumes, 0 to 10
    int sound = 10;
    bool fullScreen = true;  // as the desktop game starts
    Controls controls = DefaultControls();
    bool operator==(const Settings&) const = default;
};

struct SettingLine {
    std::string name, value;
};

// One choice as the settings file and a run's `set` lines name it: "speed 50", "invincible on",
// "music 3", "sound 7", "fullscreen off", "key fire LCTRL", "pad fire PAD_Y" (a key or button
// another action had swaps with it). false, changing nothing, for a name or value it lacks, with
// *why saying so when why is given.
bool SetChoice(Settings* settings, const std::string& name, const std::string& value, std::string* why = nullptr);
// Every choice as those lines, in that order.
std::vector<SettingLine> ChoiceLines(const Settings& settings);
// Whether play under these choices is assisted: a slower game or invincibility.
bool Assisted(const Settings& settings);
// Whether a choice of that name changes play, so that a run must keep it. The controls do not: a
// run keeps the keys the game read, whichever keys held them.
bool ChangesPlay(const std::string& name);

// What the player chose: read from the settings file at start, changed by the menu.
extern Settings PlayerSettings;
// The choices in force: the player's, or a watched run's while it plays.
const Settings& SettingsInForce();
// Puts choices in force: the pace, invincibility and the volumes (full screen is the window's).
// A run being recorded gets a `set` line for each choice that changes play and changed.
void ApplySettings(const Settings& settings);
