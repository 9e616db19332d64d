#pragma once
// A menu's fresh presses: only a key that was up at the last look is pressed, and the first look
// after the menu opens only notes the keys held (the hero was walking; Enter took the row).
#include <cstdint>
#include <cstring>

class MenuPresses {
public:
    void Forget() { noted_ = false; }
    // The keys held now; false on the first look after Forget, which presses nothing.
    bool Look(const uint8_t keys[256])
    {
        std::memcpy(before_, noted_ ? now_ : keys, sizeof before_);
        std::memcpy(now_, keys, sizeof now_);
        const bool ready = noted_;
        noted_ = true;
        return ready;
    }
    bool Pressed(int code) const { return now_[code] && !before_[code]; }

private:
    bool noted_ = false;
    uint8_t before_[256] = {}, now_[256] = {};
};
