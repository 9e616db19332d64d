#pragma once
// Key scripts for the simulator: lines of `COUNT [KEY ...]`, run COUNT passes with exactly those
// keys held (a pad's buttons among them, PAD_A ...); `pad KIND` plugs in a pad of that kind
// (xbox, playstation, nintendo, generic), `unplug` pulls it out; `#` starts a comment.
#include <istream>
#include <string>
#include <vector>

struct ScriptStep {
    int count = 0;
    std::vector<int> keyCodes;
    std::string plug;     // the kind of pad this line plugs in; empty: none
    bool unplug = false;  // this line pulls the pad out
};

// false with *error naming the line and what is wrong with it.
bool ParseScript(std::istream& in, std::vector<ScriptStep>* steps, std::string* error);
