#pragma once
// A run's check value: the SHA-256 of the game's values (game/game_values.h) as they stand, so
// that two systems that played the same keys can tell in 64 digits whether they agree.
#include <string>

std::string GameCheckValue();
