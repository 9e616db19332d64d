/*
 * Runs the game's real start-up under SDL's dummy drivers, with the clock and the keyboard
 * replaced by file-level state. FakeTicks moves only through the game's sleeps and LetTimePass,
 * and HeldKeys is the key table handed to the game's keyboard code. Callers set keys with HoldKeys
 * and then call RunPass, which runs one main-loop pass and its wait and keeps the loop's exit
 * code. Start-up and pad errors share one string, read through SimulatorError.
 */
#include "tools/sim/simulator.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/main_loop.h"
#include "app/pause.h"
#include "app/screen_choices.h"
#include "app/screens.h"
#include "app/settings.h"
#include "app/startup.h"
#include "display/display.h"
#include "game/assets.h"
#include "game/game_state.h"
#include "game/game_values.h"
#include "game/hero.h"
#include "game/world.h"
#include "input/frame_clock.h"
#include "input/input_device.h"
#include "input/keyboard.h"
#include "tools/sim/sim_pad.h"

namespace {

// Indexed by key code; 0x80 marks a key as held and 0 as up.
uint8_t HeldKeys[256];
uint32_t FakeTicks = 0;
int ExitCode = 0;
std::string Error;

uint32_t FakeClock() { return FakeTicks; }
// A sleep only advances the counter, so no real time is waited and frames run as fast as the
// machine allows.
void FakeSleep(uint32_t ms) { FakeTicks += ms; }

// The generated pictures lie beside the programs; a simulator started elsewhere looks there.
bool EnterAssetFolder()
{
    // A working directory holding title.bmp is taken as the asset folder.
    if (std::filesystem::exists("title.bmp")) return true;
    std::error_code failed;
    // The running program's path comes from /proc/self/exe; if it cannot be read, start-up fails.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return false;
    std::filesystem::current_path(program.parent_path(), failed);
    return !failed;
}

// Integers as such, floats with one decimal, bools as 0 or 1. The title voice's and the pause's
// flags, the player's rather than the game's, keep the place they have always had in the dump:
// before the hero's picture.
struct DumpLines : GameValueVisitor {
    explicit DumpLines(std::ostream& out) : out(out) {}
    void Int(const std::string& name, int value) override { out << name << '=' << value << '\n'; }
    void Float(const std::string& name, float value) override
    {
        // The two player flags are written just before the hero's first position line.
        if (name == "HeroObject.posX") {
            Int("VoicePlayed", VoicePlayed);
            Int("GamePaused", GamePaused);
        }
        char text[32];
        // One decimal, rounded by printf: 12.36 prints as 12.4.
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
        out << name << '=' << text << '\n';
    }
    std::ostream& out;
};

}  // namespace

bool StartSimulator()
{
    // These are set before StartUp, so SDL picks the dummy drivers when the game initialises it.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!EnterAssetFolder()) {
        Error = "cannot find the folder of the asset files";
        return false;
    }
    // The clock and keys are installed before StartUp, so start-up itself already runs on fake
    // time and scripted keys.
    SetClockSource(FakeClock, FakeSleep);
    UseScriptedKeys(HeldKeys);
    if (!StartUp()) {
        Error = std::string("start-up failed: ") + StartUpError();
        return false;
    }
    return true;
}

const char* SimulatorError() { return Error.c_str(); }

void HoldKeys(const std::vector<int>& keyCodes)
{
    // The table is cleared first, so only the listed keys stay held.
    std::memset(HeldKeys, 0, sizeof HeldKeys);
    std::vector<int> buttons;
    for (int code : keyCodes) {
        // Codes 0 to 255 set keyboard entries. Codes at or above PadButtonCode become pad buttons
        // with that offset removed, e.g. PadButtonCode + 2 presses button 2.
        if (code >= 0 && code < 256) HeldKeys[code] = 0x80;
        if (code >= PadButtonCode) buttons.push_back(code - PadButtonCode);
    }
    HoldSimPadButtons(buttons);
}

bool PlugPad(const std::string& kind) { return PlugSimPad(kind, &Error); }

void UnplugPad() { UnplugSimPad(); }

bool RunPass()
{
    // When the loop has ended, the pass's wait is skipped and the fake clock does not move.
    if (!MainLoopPass(&ExitCode)) return false;
    WaitForNextPass();
    return true;
}

bool RunPasses(int count, const std::vector<int>& keyCodes)
{
    HoldKeys(keyCodes);
    for (int i = 0; i < count; ++i) {
        // Stops at the first pass after which the loop has ended, so no pass runs after a quit.
        if (!RunPass()) return false;
    }
    return true;
}

int SimulatorExitCode() { return ExitCode; }

unsigned SimulatedTime() { return FakeTicks; }

void LetTimePass(unsigned ms) { FakeTicks += ms; }

void DumpGameState(std::ostream& out)
{
    DumpLines lines(out);
    VisitGameValues(lines);
    out << "InputDevice=" << DeviceName(DeviceInHand()) << '\n';
    out << "TitleChoice=" << TitleChoiceName(TitleChoice()) << '\n';
    out << "Speed=" << SettingsInForce().speed << '\n';
    out << "Invincible=" << (SettingsInForce().invincible ? 1 : 0) << '\n';
}

void TraceLine(std::ostream& out, int pass)
{
    char text[200];
    std::snprintf(text, sizeof text,
                  "pass=%d GameState=%d WorldPosition=%d ViewOffsetY=%d HeroHealth=%d HeroAmmo=%d "
                  "HeroObject.posY=%.1f JumpOffset=%d",
                  pass, GameState, WorldPosition, ViewOffsetY, HeroHealth, HeroAmmo,
                  static_cast<double>(HeroObject.posY), JumpOffset);
    out << text << '\n';
}

bool SaveScreenshot(const std::string& file)
{
    // Returns false when no back surface exists yet or SDL cannot write the file.
    return TheDisplay.backSurface && SDL_SaveBMP(TheDisplay.backSurface, file.c_str()) == 0;
}
