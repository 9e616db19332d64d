// The layer under the key snapshot: the keys at first give the game exactly the keys it read
// before there was a layer; a key or button taken swaps; the keys of one meaning stay theirs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <set>
#include <utility>

#include "input/controls.h"
#include "input/gamepad.h"
#include "input/key_names.h"
#include "input/keyboard.h"

namespace {

// The game's keys while only `code` is held.
std::set<int> GameKeys(const Controls& controls, int code, bool menu = false)
{
    // Only code is held, at 0x80; the result is every game key left non-zero after passing through
    // the controls.
    uint8_t physical[256] = {}, keys[256];
    physical[code] = 0x80;
    KeysThroughControls(physical, controls, menu, keys);
    std::set<int> held;
    for (int key = 0; key < 256; ++key) {
        if (keys[key]) held.insert(key);
    }
    return held;
}

// The 17 keys the game reads: under DefaultControls each must pass as itself and every other code
// as nothing.
constexpr int GameReads[] = {DIK_ESCAPE, DIK_RETURN, DIK_P,  DIK_TAB,   DIK_SPACE, DIK_F1,   DIK_F2,    DIK_F3,  DIK_F4,
                             DIK_F5,     DIK_M,      DIK_UP, DIK_LEFT,  DIK_RIGHT, DIK_DOWN, DIK_PAUSE, DIK_RMENU};

TEST(Controls, AtFirstEveryKeyTheGameReadsIsItselfAndNoOtherKeyIsAnything)
{
    const Controls first = DefaultControls();
    for (int code : GameReads) EXPECT_EQ(GameKeys(first, code), std::set<int>{code}) << NameOfKeyCode(code);
    // All 256 codes are tried, so an extra mapping anywhere fails here.
    for (int code = 0; code < 256; ++code) {
        if (std::find(std::begin(GameReads), std::end(GameReads), code) == std::end(GameReads)) {
            EXPECT_TRUE(GameKeys(first, code).empty()) << code;
        }
    }
}

TEST(Controls, AKeyTakenSwapsSoEveryActionKeepsOneAndTheOldKeyNoLongerActs)
{
    Controls controls = DefaultControls();
    ASSERT_TRUE(BindKey(&controls, ActionFire, KeyCodeOfName("LCTRL")));
    // Ctrl now gives fire's game key, Space, and Space itself gives nothing.
    EXPECT_EQ(GameKeys(controls, KeyCodeOfName("LCTRL")), std::set<int>{DIK_SPACE});
    EXPECT_TRUE(GameKeys(controls, DIK_SPACE).empty());
    // Jump takes Ctrl, which fire had: fire gets Up.
    ASSERT_TRUE(BindKey(&controls, ActionJump, KeyCodeOfName("LCTRL")));
    EXPECT_EQ(controls.key[ActionFire], DIK_UP);
    EXPECT_EQ(GameKeys(controls, DIK_UP), std::set<int>{DIK_SPACE});
    EXPECT_EQ(GameKeys(controls, KeyCodeOfName("LCTRL")), std::set<int>{DIK_UP});
    // No two actions share a key: the set of keys is as large as the action count.
    EXPECT_EQ(std::set<int>(std::begin(controls.key), std::end(controls.key)).size(), std::size_t{PlayActionCount});
    // Its own key again changes nothing.
    const Controls before = controls;
    // Punch already has Right Alt, so this succeeds and leaves everything as it was.
    ASSERT_TRUE(BindKey(&controls, ActionPunch, DIK_RMENU));
    EXPECT_EQ(controls, before);
    // Buttons swap as keys do: jump loses A to fire and is given X.
    ASSERT_TRUE(BindButton(&controls, ActionFire, SDL_CONTROLLER_BUTTON_A));
    EXPECT_EQ(controls.button[ActionJump], SDL_CONTROLLER_BUTTON_X);
}

TEST(Controls, TheKeysAndButtonsOfOneMeaningAndWhatIsNoKeyAreRefused)
{
    Controls controls = DefaultControls();
    for (const char* kept : {"ESCAPE", "RETURN", "F1", "F2", "F3", "F4", "F5", "F11", "M", "P", "PAUSE", "TAB"}) {
        EXPECT_FALSE(BindKey(&controls, ActionFire, KeyCodeOfName(kept))) << kept;
        EXPECT_EQ(WhyKeyIsKept(KeyCodeOfName(kept)), "keeps its meaning on every screen");
    }
    // Codes below 0 and past 255 are refused, as are these two inside that range.
    for (int code : {-1, 0, 0x54, 256}) EXPECT_FALSE(BindKey(&controls, ActionFire, code)) << code;
    // Start, Back and Guide are refused like the kept keys; -1 and SDL_CONTROLLER_BUTTON_MAX lie
    // outside the buttons.
    for (int button : {int{SDL_CONTROLLER_BUTTON_START}, int{SDL_CONTROLLER_BUTTON_BACK}, int{SDL_CONTROLLER_BUTTON_GUIDE},
                       -1, int{SDL_CONTROLLER_BUTTON_MAX}})
        EXPECT_FALSE(BindButton(&controls, ActionFire, button)) << button;
    // PlayActionCount is one past the last action, so it names no action.
    EXPECT_FALSE(BindKey(&controls, PlayActionCount, KeyCodeOfName("A")));
    // None of the refusals above changed anything.
    EXPECT_EQ(controls, DefaultControls());
    // Even a key that now walks cannot make Escape do anything else.
    ASSERT_TRUE(BindKey(&controls, ActionLeft, KeyCodeOfName("A")));
    EXPECT_EQ(GameKeys(controls, DIK_ESCAPE), std::set<int>{DIK_ESCAPE});
}

TEST(Controls, AMenuHasItsArrowsWhateverWalksAndTheWalkingKeysAreArrowsThere)
{
    Controls wasd = DefaultControls();
    const char* keys[] = {"A", "D", "W", "S"};
    // keys[action] needs the actions from Left to Crouch to number 0 to 3, bound in turn to A, D,
    // W and S.
    for (int action = ActionLeft; action <= ActionCrouch; ++action)
        ASSERT_TRUE(BindKey(&wasd, action, KeyCodeOfName(keys[action])));
    // In play the arrow no longer walks once A does.
    EXPECT_TRUE(GameKeys(wasd, DIK_LEFT).empty());
    EXPECT_EQ(GameKeys(wasd, DIK_LEFT, true), std::set<int>{DIK_LEFT});
    // W reads as Up in a menu, where the bound walking keys act as arrows.
    EXPECT_EQ(GameKeys(wasd, KeyCodeOfName("W"), true), std::set<int>{DIK_UP});
    EXPECT_TRUE(GameKeys(wasd, DIK_SPACE, true).empty());  // fire means nothing in a menu
}

TEST(KeyNames, EveryKeyHasOneNameOneCodeAndOneScancodeEachWay)
{
    std::set<int> scancodes;
    int named = 0;
    // Codes up to 511 are tried, so a name given to a code past 255 fails the test.
    for (int code = 0; code < 512; ++code) {
        const std::string name = NameOfKeyCode(code);
        if (name.empty()) {
            // A code with no name has no scancode either.
            EXPECT_EQ(ScancodeOfKeyCode(code), SDL_SCANCODE_UNKNOWN);
            continue;
        }
        ++named;
        EXPECT_LT(code, 256);
        EXPECT_EQ(KeyCodeOfName(name), code) << name;
        EXPECT_EQ(KeyCodeOfScancode(ScancodeOfKeyCode(code)), code) << name;
        // No two named codes share a scancode.
        EXPECT_TRUE(scancodes.insert(ScancodeOfKeyCode(code)).second) << name;
    }
    EXPECT_GE(named, 100);
    // The keys the game reads are read from the same keys as ever, by the names scripts always had.
    const std::pair<int, SDL_Scancode> always[] = {
        {DIK_ESCAPE, SDL_SCANCODE_ESCAPE}, {DIK_RETURN, SDL_SCANCODE_RETURN}, {DIK_SPACE, SDL_SCANCODE_SPACE},
        {DIK_F1, SDL_SCANCODE_F1},         {DIK_F5, SDL_SCANCODE_F5},         {DIK_RMENU, SDL_SCANCODE_RALT},
        {DIK_UP, SDL_SCANCODE_UP},         {DIK_LEFT, SDL_SCANCODE_LEFT},     {DIK_RIGHT, SDL_SCANCODE_RIGHT},
        {DIK_DOWN, SDL_SCANCODE_DOWN},     {DIK_P, SDL_SCANCODE_P},           {DIK_PAUSE, SDL_SCANCODE_PAUSE},
        {DIK_M, SDL_SCANCODE_M},           {DIK_TAB, SDL_SCANCODE_TAB},       {DIK_F11, SDL_SCANCODE_F11},
    };
    // Each of these game codes must still come from the same SDL key.
    for (const auto& [code, scancode] : always) EXPECT_EQ(ScancodeOfKeyCode(code), scancode) << code;
    EXPECT_EQ(KeyCodeOfName("RALT"), DIK_RMENU);
    EXPECT_EQ(KeyCodeOfName("RETURN"), DIK_RETURN);
    EXPECT_EQ(KeyCodeOfScancode(SDL_SCANCODE_LCTRL), KeyCodeOfName("LCTRL"));
    // Names match only as written: lower case and SDL's own scancode names are no key.
    EXPECT_EQ(KeyCodeOfName("lctrl"), -1);
    EXPECT_EQ(KeyCodeOfName("SDL_SCANCODE_A"), -1);
    // Key cap text differs from the name: RALT shows as RIGHT ALT, RETURN as ENTER.
    EXPECT_EQ(KeyCapText(DIK_RMENU), "RIGHT ALT");
    EXPECT_EQ(KeyCapText(DIK_RETURN), "ENTER");
    EXPECT_EQ(KeyCapText(KeyCodeOfName("LCTRL")), "LEFT CTRL");
}

}  // namespace
