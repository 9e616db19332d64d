#include "app/settings.h"

#include "app/run_recorder.h"
#include "game/assist.h"
#include "input/frame_clock.h"
#include "sound/music.h"
#include "sound/sound.h"

Settings PlayerSettings;

namespace {

Settings inForce;

bool ReadLevel(const std::string& value, int* level)
{
    if (value == "10") {
        *level = 10;
        return true;
    }
    if (value.size() != 1 || value[0] < '0' || value[0] > '9') return false;
    *level = value[0] - '0';
    return true;
}

bool ReadSwitch(const std::string& value, bool* on)
{
    if (value != "on" && value != "off") return false;
    *on = value == "on";
    return true;
}

const char* Switch(bool on) { return on ? "on" : "off"; }

}  // namespace

bool SetChoice(Settings* settings, const std::string& name, const std::string& value)
{
    if (name == "speed") {
        if (value != "100" && value != "67" && value != "50") return false;
        settings->speed = std::stoi(value);
        return true;
    }
    if (name == "invincible") return ReadSwitch(value, &settings->invincible);
    if (name == "music") return ReadLevel(value, &settings->music);
    if (name == "sound") return ReadLevel(value, &settings->sound);
    if (name == "fullscreen") return ReadSwitch(value, &settings->fullScreen);
    return false;
}

std::vector<SettingLine> ChoiceLines(const Settings& settings)
{
    return {{"speed", std::to_string(settings.speed)},
            {"invincible", Switch(settings.invincible)},
            {"music", std::to_string(settings.music)},
            {"sound", std::to_string(settings.sound)},
            {"fullscreen", Switch(settings.fullScreen)}};
}

bool Assisted(const Settings& settings) { return settings.speed != 100 || settings.invincible; }

bool ChangesPlay(const std::string& name) { return name == "speed" || name == "invincible"; }

const Settings& SettingsInForce() { return inForce; }

void ApplySettings(const Settings& settings)
{
    // A run keeps each change of a choice that changes play, at the frame it came in.
    const std::vector<SettingLine> was = ChoiceLines(inForce), now = ChoiceLines(settings);
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (ChangesPlay(now[i].name) && now[i].value != was[i].value) RecordChoice(now[i].name, now[i].value);
    }
    inForce = settings;
    SetGameSpeed(settings.speed);
    Invincible = settings.invincible;
    SetSoundVolume(settings.sound);
    SetMusicVolume(settings.music);
}
