#pragma once
// The game's values by name: the state, the world, the hero and every enemy, boss and shot; what
// play changes and a replay must give again exactly. Not the device in hand, the title's focus,
// the pause or the music: those are the player's, not the game's. The list has a name with a
// version: a check value made from it means nothing under another list.
#include <string>

inline constexpr const char* GameValuesName = "quorax values 1";

// Receives each value in the list's order.
struct GameValueVisitor {
    virtual void Int(const std::string& name, int value) = 0;
    virtual void Float(const std::string& name, float value) = 0;

protected:
    ~GameValueVisitor() = default;
};

void VisitGameValues(GameValueVisitor& visitor);
