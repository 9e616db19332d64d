#pragma once
// Runs and key scripts: one format, read by the game (--watch) and by quorax-sim, written by the
// game (--record) and by quorax-sim.
//
// A key script is lines of `COUNT [KEY ...]`: COUNT frames with exactly those keys held (key
// names as in KeyCodeNamed). `pad KIND` plugs in a pad of that kind (xbox, playstation, nintendo,
// generic) and `unplug` pulls it out, for quorax-sim only; `title` brings the title back as a
// watched run's end does; `set NAME VALUE` is a player's choice (one that changes play, or a control:
// `set key fire LCTRL`, `set pad fire PAD_Y`). `#` starts a
// comment.
//
// A run is a key script the game wrote, every frame since its process started. Its header, the
// `#` lines before the keys, says what the keys give:
//   # quorax run 1
//   # version 1.3.0
//   # land 2                   the land the last game started in (0: no game was started)
//   # play frames 8906         that game's
//   # end win                  win, death or quit
//   # game time 4:27.18        its play frames at 30 ms each
//   # values quorax values 1   the list of values the checks hash
//   # assisted                 only where some frame ran with a slower game or invincibility
//   # check 1000 <sha-256>     the check value after that frame, every 1000 frames and after the last
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// Codes above the keyboard's: a pad's button, by SDL's number for it.
constexpr int PadButtonCode = 0x100;

struct RunStep {
    enum Kind { Keys, PlugPad, UnplugPad, Title, Set } kind = Keys;
    int count = 0;              // Keys: frames
    std::vector<int> keyCodes;  // Keys: held through them
    std::string name, value;    // PlugPad: the pad's kind in name; Set: the choice and its value
    long line = 0;              // where it stands in its file
};

struct RunCheck {
    long frame = 0;
    std::string hash;  // 64 lowercase hex digits
    long line = 0;     // where it stands in its file
};

struct RunHeader {
    bool present = false;  // a run, not a hand-written script
    std::string version;
    int land = 0;
    long playFrames = 0;
    std::string end;
    std::string gameTime;
    std::string values;
    bool assisted = false;
    std::vector<RunCheck> checks;  // in frame order; the last after the run's last frame
};

struct Run {
    RunHeader header;
    std::vector<RunStep> steps;
};

// What a reader takes at most: beyond it a file is refused, so a hostile one costs little.
constexpr long MaxRunFrames = 10'000'000;  // over three days of play
constexpr long MaxRunLines = 500'000;
constexpr long MaxRunBytes = 32'000'000;
constexpr long MaxRunChecks = MaxRunFrames / 1000 + 1;
constexpr std::size_t MaxRunLineLength = 1000;

// Reads a key script or a run. false with *error as "line N: what is wrong" (a header that
// contradicts itself or its keys included).
bool ReadRun(std::istream& in, Run* run, std::string* error);
// The same from a file; *error then begins with the file's name.
bool ReadRunFile(const std::string& file, Run* run, std::string* error);
// The header, then the steps, one line each.
void WriteRun(std::ostream& out, const Run& run);
// The frames of its key lines.
long RunFrames(const Run& run);

// A key by the suffix of SDL's name for its scancode (LEFT, SPACE, RALT, LCTRL, A, KP_0...: every
// key input/key_names.h knows), or a pad's button (PAD_A PAD_B PAD_X PAD_Y PAD_BACK PAD_START
// PAD_UP PAD_DOWN PAD_LEFT PAD_RIGHT PAD_LEFTSHOULDER PAD_RIGHTSHOULDER PAD_LEFTSTICK
// PAD_RIGHTSTICK PAD_MISC1 PAD_PADDLE1..4: PadButtonCode plus SDL's number of the button); -1 for
// no such name. A script's keys are the keys a player's fingers hold: what they mean is the
// controls' to say (`set key fire LCTRL`), and a run, which keeps what the game read, names them
// as the controls at first have them.
int KeyCodeNamed(const std::string& name);
// The name of a key code; empty for a code without one.
std::string KeyName(int code);
