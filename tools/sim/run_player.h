#pragma once
// Plays a key script or a run in the simulator, and checks a run against what its keys give.
#include <functional>
#include <string>

#include "app/run_file.h"

// Plays every step: keys held for their frames, a pad plugged in or pulled out, the title brought
// back. afterPass runs after every pass, the one that ends the game included. Short of the whole run, *error says where and why.
enum class Played {
    Whole,
    Quit,     // the game quit before the last step
    Refused,  // a step this version cannot play: a choice it does not have, a pad it cannot plug in
};
Played PlayRun(const Run& run, const std::function<void()>& afterPass, std::string* error);

struct Verdict {
    int exitCode = 0;  // 0 verified, 1 differs, 2 refused
    std::string line;  // what to print
};

// Replays a run from a fresh start (StartSimulator before it) and compares every check value and
// its end with what the header says.
Verdict VerifyRun(const Run& run);
