#pragma once
// The two questions an installed program is asked before anyone plays it, --help and --version;
// --touch, which shows the touch controls from the start (as a page started by a tap does);
// --no-demo, which keeps the title still however long it is left alone; and --record and
// --watch, which keep a run and play one back.
#include <cstdio>

#include <string>

// Answers "--help" (or "-h") with how to play and "--version" with the version and, on a second
// line, what `builtWith` says (what the program runs with; asked only then), on `out`. Returns the
// exit code when the program should stop here, -1 when the game should start. Every other argument
// is ignored.
int AnswerCommandLine(int argc, const char* const* argv, std::FILE* out, std::string (*builtWith)());
// Whether the option (--touch, --no-demo) is among the arguments.
bool HasOption(int argc, const char* const* argv, const char* option);
// The argument after `option` (--record FILE, --watch FILE); nullptr when the option is not given.
// *missing is set when it is given without one (nothing, or another option, after it).
const char* OptionValue(int argc, const char* const* argv, const char* option, bool* missing);
