/*
 * Answers the two questions that end the program before play and looks up options in the
 * arguments, always by exact comparison with each argument from argv[1] on, so the program's own
 * name is never matched. AnswerCommandLine runs first and its -1 lets the caller go on; HasOption
 * and OptionValue are separate lookups the caller asks as it needs them, each reading argv afresh
 * and keeping no state.
 */
#include "app/command_line.h"

#include <cstring>

namespace {

// Written with fputs, not a printf, so the %APPDATA% in it reaches the player as it stands and no
// other % in the text can be taken for a format.
constexpr const char* HelpText =
    "Usage: quorax [--help | --version] [--touch] [--no-demo] [--record RUN] [--watch RUN]\n"
    "\n"
    "QUORAX, a side-scrolling action game: walk, jump, punch and fire through five lands\n"
    "and beat their bosses. It starts full screen; with no arguments it just plays.\n"
    "\n"
    "Keys (walk, jump, crouch, fire and punch as the player first finds them):\n"
    "  F1, F2, F3, F4     start play in land 1, 2, 3 or 4 (on the title)\n"
    "  F5                 the story (on the title)\n"
    "  Left, Right        walk\n"
    "  Up                 jump (with Left or Right: forward)\n"
    "  Down               crouch\n"
    "  Space              fire\n"
    "  Right Alt          punch\n"
    "  Enter              back to the title (story, death and win screens)\n"
    "  P, Pause           pause play (the menu), and go on again\n"
    "  M                  music on or off\n"
    "  F11, Alt+Enter     full screen or a window\n"
    "  Tab                a watched run four times as fast, while held\n"
    "  Escape             quit\n"
    "\n"
    "Gamepad: on the title the D-pad or left stick moves between the four lands and the\n"
    "story and A or Start takes one; A or Start goes back to the title from the story, death\n"
    "and win screens. In play the D-pad or stick walks and crouches, A jumps, X fires,\n"
    "B punches and Start pauses. Back shows the story; Back and Start together quit.\n"
    "The game names each control for the device used last: keyboard, pad or touch.\n"
    "\n"
    "The pause menu: Up and Down choose, Left and Right change, Enter takes (a pad: the\n"
    "D-pad, A, and B to go back; a finger taps). It offers a slower game (67 or 50 per cent),\n"
    "invincibility, the music and sound volumes (0 to 10), full screen, the controls, back\n"
    "to the title and quit. A game played slower or invincible is marked assisted.\n"
    "Controls, in the pause menu, changes the key and the pad button of walk, jump, crouch,\n"
    "fire and punch: choose one, press the new key or button (B, P or five seconds keep the\n"
    "old one). Escape, Enter, F1-F5, F11, M, P, Pause, Tab, Start and Back keep their meaning.\n"
    "The choices are kept for the next game in settings.txt in the player's own folder\n"
    "(~/.local/share/quorax on Linux, %APPDATA%\\quorax on Windows); nothing is written until\n"
    "one is changed.\n"
    "\n"
    "Touch screen: a d-pad and buttons beside the picture appear at the first touch (with\n"
    "--touch, from the start) and hide when a key or a pad is used.\n"
    "\n"
    "The title left alone for a minute plays a demo of one land; any key, button or touch\n"
    "brings the title back (Escape still quits). --no-demo keeps the title still.\n"
    "\n"
    "Runs: --record RUN keeps the game's keys in the file RUN when the game ends (Escape, the\n"
    "window closed), with its game time and check values; --watch RUN plays one back in the\n"
    "window (Tab or a pad's right shoulder held: four times as fast; P pauses; Escape quits)\n"
    "and then goes on to the title (one that ends on the death or win screen leaves it on show\n"
    "until Enter). quorax-sim --verify RUN checks one without a window.\n"
    "\n"
    "The game reads its pictures, palette, sounds and music from the working directory when it\n"
    "holds them, otherwise from its installed data folder.\n";

}  // namespace

// Only the whole argument counts: "--touch=1" or "--Touch" is not "--touch". The option given
// twice answers the same as once.
bool HasOption(int argc, const char* const* argv, const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) return true;
    }
    return false;
}

// Only the option's first appearance decides, even if a later one has a value. *missing is only
// ever set, never cleared, so one flag can be shared by several lookups and read once after them
// all; nullptr alone does not tell an absent option from one without a value.
const char* OptionValue(int argc, const char* const* argv, const char* option, bool* missing) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) != 0) continue;
        // {"quorax", "--watch", "a.run"}: i is 1, 2 < 3 and 'a' is neither '\0' nor '-', so
        // "a.run" is returned. {"quorax", "--watch"} or {"quorax", "--watch", "--touch"} sets
        // *missing instead; a file name beginning with '-' can never be given this way.
        if (i + 1 < argc && argv[i + 1][0] != '\0' && argv[i + 1][0] != '-') return argv[i + 1];
        *missing = true;
        return nullptr;
    }
    return nullptr;
}

// The arguments are taken in order and the first of the questions wins: "--version --help" prints
// only the version. builtWith is called only for --version, so its work is never done for a plain
// start.
int AnswerCommandLine(int argc, const char* const* argv, std::FILE* out, std::string (*builtWith)()) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(HelpText, out);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            // QUORAX_VERSION goes through %s, so it has to be a string.
            std::fprintf(out, "quorax %s\n%s\n", QUORAX_VERSION, builtWith().c_str());
            return 0;
        }
    }
    // Exit codes here are 0 or more, so the caller tells "stop" from "play" by testing for 0 or
    // above.
    return -1;
}
