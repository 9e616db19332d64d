/*
 * ParseScript reads a key script line by line and appends one ScriptStep to *steps for each line
 * that has a word. It stops at the first bad line, and the steps parsed before that line stay in
 * *steps.
 */
#include "tools/sim/script.h"

#include <sstream>

#include "tools/sim/simulator.h"

bool ParseScript(std::istream& in, std::vector<ScriptStep>* steps, std::string* error)
{
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Everything from the first '#' on is dropped; with no '#', find gives npos and the whole
        // line is kept.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        ScriptStep step;
        if (word == "unplug" || word == "pad") {
            step.unplug = word == "unplug";
            if (word == "pad" && (!(words >> step.plug) || !PadKindKnown(step.plug))) {
                *error = "line " + std::to_string(number) + ": \"pad\" needs a kind: xbox, playstation, nintendo or generic";
                return false;
            }
            steps->push_back(step);
            continue;
        }
        std::size_t used = 0;
        try {
            // The used count rejects trailing text: "12x" parses 12 with used 2, not 3. A word
            // that is no number, or one out of int range, throws and is treated as used 0.
            step.count = std::stoi(word, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // A count of 0 is accepted; only negative counts are rejected.
        if (used != word.size() || step.count < 0) {
            *error = "line " + std::to_string(number) + ": \"" + word + "\" is no pass count";
            return false;
        }
        // Key names follow the count; a line with a count alone holds no keys.
        while (words >> word) {
            const int code = KeyCodeNamed(word);
            if (code < 0) {
                *error = "line " + std::to_string(number) + ": unknown key \"" + word + "\"";
                return false;
            }
            step.keyCodes.push_back(code);
        }
        steps->push_back(step);
    }
    return true;
}
