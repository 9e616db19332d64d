/*
 * Turns choice lines into a Settings and back, and puts a Settings in force. SetChoice reads one
 * name and value, and ChoiceLines writes every choice out in a fixed order. ApplySettings compares
 * the lines of the choices in force with the lines of the new choices, so that it can record each
 * change that alters play, and then hands each value to the game. inForce holds the choices last
 * applied and starts as the defaults.
 */
#include "app/settings.h"

#include "app/run_recorder.h"
#include "game/assist.h"
#include "input/frame_clock.h"
#include "input/gamepad.h"
#include "input/key_names.h"
#include "sound/music.h"
#include "sound/sound.h"

Settings PlayerSettings;

namespace {

// Default-constructed, so the first ApplySettings compares against the defaults: a speed of 100
// records nothing, while a speed of 50 records "speed 50".
Settings inForce;

bool ReadLevel(const std::string& value, int* level)
{
    // "10" is the only two-character level; any other must be a single digit, so "05" or "11"
    // fails and *level is left as it was.
    if (value == "10") {
        *level = 10;
        return true;
    }
    if (value.size() != 1 || value[0] < '0' || value[0] > '9') return false;
    *level = value[0] - '0';
    return true;
}

// Only the exact lowercase words are read, so "ON" fails and *on is untouched.
bool ReadSwitch(const std::string& value, bool* on)
{
    if (value != "on" && value != "off") return false;
    *on = value == "on";
    return true;
}

const char* Switch(bool on) { return on ? "on" : "off"; }

// "fire LCTRL" or "fire PAD_Y": the action takes that key or button.
bool ReadControl(Controls* controls, bool pad, const std::string& value, std::string* why)
{
    // The first space splits the action from its input: "fire LCTRL" gives "fire" and "LCTRL".
    // With no space, substr takes the whole value and the input is empty.
    const std::size_t space = value.find(' ');
    const int action = ActionNamed(value.substr(0, space));
    const std::string input = space == std::string::npos ? "" : value.substr(space + 1);
    if (action < 0) {
        *why = "no action \"" + value.substr(0, space) + "\": left, right, jump, crouch, fire or punch";
        return false;
    }
    // Binding is tried only when the kept-reason check returns an empty reason, and the binder's
    // result is returned as it stands.
    const int code = pad ? PadButtonNamed(input) : KeyCodeOfName(input);
    *why = pad ? WhyButtonIsKept(code) : WhyKeyIsKept(code);
    if (why->empty()) return pad ? BindButton(controls, action, code) : BindKey(controls, action, code);
    *why = "\"" + input + "\" " + *why;
    return false;
}

}  // namespace

bool SetChoice(Settings* settings, const std::string& name, const std::string& value, std::string* why)
{
    std::string reason;
    // A failed key or pad line keeps ReadControl's reason instead of the generic one below.
    if (name == "key" || name == "pad") {
        if (ReadControl(&settings->controls, name == "pad", value, &reason)) return true;
    } else {
        bool read = false;
        // Only these three exact strings pass, so stoi always sees a valid number here.
        if (name == "speed") {
            read = value == "100" || value == "67" || value == "50";
            if (read) settings->speed = std::stoi(value);
        }
        // Each name is tested in turn and at most one matches. The readers write only on success,
        // so a bad value leaves that field as it was.
        if (name == "invincible") read = ReadSwitch(value, &settings->invincible);
        if (name == "music") read = ReadLevel(value, &settings->music);
        if (name == "sound") read = ReadLevel(value, &settings->sound);
        if (name == "fullscreen") read = ReadSwitch(value, &settings->fullScreen);
        if (read) return true;
        reason = "this version has no choice \"" + name + ' ' + value + "\"";
    }
    // why is optional; the settings file reader passes none.
    if (why) *why = reason;
    return false;
}

std::vector<SettingLine> ChoiceLines(const Settings& settings)
{
    // Five plain choices come first, then one key line per action, then one pad line per action.
    // ApplySettings pairs lines by index and relies on this fixed order.
    std::vector<SettingLine> lines{{"speed", std::to_string(settings.speed)},
            {"invincible", Switch(settings.invincible)},
            {"music", std::to_string(settings.music)},
            {"sound", std::to_string(settings.sound)},
            {"fullscreen", Switch(settings.fullScreen)}};
    for (int action = 0; action < PlayActionCount; ++action)
        lines.push_back({"key", std::string(ActionName(action)) + ' ' + NameOfKeyCode(settings.controls.key[action])});
    for (int action = 0; action < PlayActionCount; ++action)
        lines.push_back({"pad", std::string(ActionName(action)) + ' ' + PadButtonName(settings.controls.button[action])});
    return lines;
}

// True for a speed of 67 or 50, or with invincibility on.
bool Assisted(const Settings& settings) { return settings.speed != 100 || settings.invincible; }

bool ChangesPlay(const std::string& name) { return name == "speed" || name == "invincible"; }

const Settings& SettingsInForce() { return inForce; }

void ApplySettings(const Settings& settings)
{
    // A run keeps each change of a choice that changes play, at the frame it came in.
    const std::vector<SettingLine> was = ChoiceLines(inForce), now = ChoiceLines(settings);
    // Pairing by index holds because ChoiceLines yields the same names in the same order for any
    // Settings. Key and pad lines are compared too, but ChangesPlay rejects them, so only speed
    // and invincible get recorded.
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (ChangesPlay(now[i].name) && now[i].value != was[i].value) RecordChoice(now[i].name, now[i].value);
    }
    // Updated after the comparison, so the next call compares against these choices.
    inForce = settings;
    // fullScreen is not acted on here.
    SetGameSpeed(settings.speed);
    Invincible = settings.invincible;
    SetSoundVolume(settings.sound);
    SetMusicVolume(settings.music);
    UseControls(settings.controls);
}
