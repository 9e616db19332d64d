/*
 * Reads and writes the settings file. ReadSettings feeds each line to SetChoice and collects the
 * numbers of the lines it rejects. WriteSettingsFile builds the whole text from ChoiceLines under
 * a header line, then replaces the file through a temporary one. LoadPlayerSettings sets the
 * keeping flag that KeepPlayerSettings checks, so the file is written only in a process that
 * loaded it first. ChoosePlayerSettings and SwitchFullScreen both end in KeepPlayerSettings.
 */
#include "app/settings_file.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/platform.h"
#include "display/display.h"

namespace {

constexpr const char* FileName = "settings.txt";
// On reading, this line is dropped like any comment because it begins with '#'.
constexpr const char* FirstLine = "# quorax settings 1";
// Far more than the file ever holds: beyond it the rest is not read.
constexpr std::size_t MaxLines = 200;
// A longer line is rejected whole, not cut short.
constexpr std::size_t MaxLineLength = 200;

bool keeping = false;  // the game's own settings, read at start; a tool's are never written

void Note(std::string* complaint, std::size_t line)
{
    if (!complaint->empty()) *complaint += ", ";
    *complaint += "line " + std::to_string(line);
}

}  // namespace

void ReadSettings(std::istream& in, Settings* settings, std::string* complaint)
{
    complaint->clear();
    std::vector<std::string> said;
    std::string line;
    std::size_t number = 0;
    while (std::getline(in, line)) {
        if (++number > MaxLines) {
            *complaint += std::string(complaint->empty() ? "" : ", ") + "the lines after line " + std::to_string(MaxLines);
            return;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();  // written on Windows by hand
        if (line.size() > MaxLineLength) {
            Note(complaint, number);
            continue;
        }
        // Everything from the first '#' is dropped; with no '#', find gives npos and the whole
        // line stays.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string name, value, word;
        if (!(words >> name)) continue;  // a blank line or a comment
        while (words >> word) value += (value.empty() ? "" : " ") + word;
        // A key or a button is a choice of its action's: "key fire" is said once.
        const std::string choice = name == "key" || name == "pad" ? name + ' ' + value.substr(0, value.find(' ')) : name;
        // The first of two equal choices wins, even when the second is valid. "key fire" and "pad
        // fire" count as different choices.
        const bool twice = std::find(said.begin(), said.end(), choice) != said.end();
        // A name without a value is rejected before SetChoice is called; a failing SetChoice
        // changes nothing.
        if (value.empty() || twice || !SetChoice(settings, name, value)) {
            Note(complaint, number);
            continue;
        }
        // Only accepted choices are noted, so a bad line does not block a good later line with the
        // same name.
        said.push_back(choice);
    }
}

bool WriteSettingsFile(const std::string& file, const Settings& settings, std::string* error)
{
    std::string text = std::string(FirstLine) + '\n';
    for (const SettingLine& line : ChoiceLines(settings)) text += line.name + ' ' + line.value + '\n';
    const std::string part = file + ".part";
    std::FILE* out = std::fopen(part.c_str(), "wb");
    if (!out) {
        *error = "cannot write " + part;
        return false;
    }
    // Counts as written only when every byte went out and the flush succeeded; fclose is checked
    // as well.
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && FlushToDisk(out);
    if (std::fclose(out) != 0 || !written) {
        *error = "cannot write " + part;
        // The partial file is removed, so no ".part" file is left behind.
        std::remove(part.c_str());
        return false;
    }
    std::error_code failed;
    std::filesystem::rename(part, file, failed);  // replaces the old file, on Windows too
    if (failed) {
        *error = "cannot rename " + part + " to " + file + ": " + failed.message();
        std::remove(part.c_str());
        return false;
    }
    return true;
}

std::string SettingsFilePath()
{
    // The returned folder ends with a separator, so the file name is appended directly; the string
    // must be freed with SDL_free.
    char* folder = SDL_GetPrefPath("", "quorax");
    if (!folder) return "";
    const std::string path = std::string(folder) + FileName;
    SDL_free(folder);
    return path;
}

void LoadPlayerSettings()
{
    // Set before anything else, so choices made later are written even when no file existed yet.
    keeping = true;
    const std::string path = SettingsFilePath();
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in) return;
    // Starts from the defaults rather than the current PlayerSettings, so a rejected line leaves
    // its default.
    Settings read;
    std::string complaint;
    ReadSettings(in, &read, &complaint);
    if (!complaint.empty())
        std::fprintf(stderr, "quorax: %s: %s left at the default (not a setting this game has)\n", path.c_str(),
                     complaint.c_str());
    // The settings are stored but not put in force here.
    PlayerSettings = read;
}

void KeepPlayerSettings()
{
    // A process that never called LoadPlayerSettings, such as a tool or a test, never writes the
    // file.
    if (!keeping) return;
    const std::string path = SettingsFilePath();
    std::string error;
    if (path.empty())
        error = "the system gives no folder to keep them in";
    else if (WriteSettingsFile(path, PlayerSettings, &error))
        StoreSavedFiles();
    if (!error.empty()) std::fprintf(stderr, "quorax: the settings are not kept: %s\n", error.c_str());
}

void ChoosePlayerSettings(const Settings& settings)
{
    PlayerSettings = settings;
    // The choices take effect before the file is written, so a failed write does not undo them.
    ApplySettings(settings);
    KeepPlayerSettings();
}

void SwitchFullScreen()
{
    ToggleFullscreen();
    // The stored choice follows the state the window reports after the toggle.
    PlayerSettings.fullScreen = IsFullscreen();
    if (KeepsFullScreenChoice()) KeepPlayerSettings();
}
