#include "app/check_value.h"

#include <cstdio>
#include <cstring>

#include "app/sha256.h"
#include "game/game_values.h"

namespace {

// `name=value` lines under the list's name: integers in decimal, floats by their bits, so that
// the value tells apart what a printed decimal would round together.
struct HashLines : GameValueVisitor {
    void Int(const std::string& name, int value) override { hash.Add(name + '=' + std::to_string(value) + '\n'); }
    void Float(const std::string& name, float value) override
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        char text[16];
        std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(bits));
        hash.Add(name + '=' + text + '\n');
    }
    Sha256 hash;
};

}  // namespace

std::string GameCheckValue()
{
    HashLines lines;
    lines.hash.Add(std::string(GameValuesName) + '\n');
    VisitGameValues(lines);
    return lines.hash.HexDigest();
}
