// libFuzzer: any bytes given to the reader of the player's settings. Every choice it reads is one
// the game has; what it keeps writes out and reads back the same, with nothing to complain of.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/settings.h"
#include "app/settings_file.h"

namespace {

bool Valid(const Settings& s)
{
    return (s.speed == 100 || s.speed == 67 || s.speed == 50) && s.music >= 0 && s.music <= 10 && s.sound >= 0 &&
           s.sound <= 10;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Settings read;
    std::string complaint;
    ReadSettings(in, &read, &complaint);
    if (!Valid(read)) std::abort();
    std::string text;
    for (const SettingLine& line : ChoiceLines(read)) text += line.name + ' ' + line.value + '\n';
    std::istringstream again(text);
    Settings reread;
    ReadSettings(again, &reread, &complaint);
    if (!complaint.empty()) std::abort();
    if (ChoiceLines(reread).size() != ChoiceLines(read).size()) std::abort();
    for (std::size_t i = 0; i < ChoiceLines(read).size(); ++i) {
        if (ChoiceLines(reread)[i].value != ChoiceLines(read)[i].value) std::abort();
    }
    return 0;
}
