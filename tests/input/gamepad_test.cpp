// Gamepads feed the keys the keyboard feeds; driven through SDL's virtual controllers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input/gamepad.h"
#include "input/keyboard.h"
#include "tests/support/scratch_folder.h"
#include "choice_tables.h"
#include "virtual_pad.h"

namespace {

// These are the only codes Held() looks at, in this order, so expected vectors list keys in it
// too: Right before Up.
constexpr int PlayKeys[] = {DIK_LEFT, DIK_RIGHT, DIK_UP, DIK_DOWN, DIK_SPACE, DIK_RMENU,
                            DIK_ESCAPE, DIK_RETURN, DIK_F1, DIK_F5, DIK_PAUSE};

// Each test starts with InitGamepads returning 1, the scripted keyboard below standing in for the
// real one, and the play screen's empty choices.
class Gamepad : public ::testing::Test {
protected:
    // The scripted keyboard: a test sets an entry to 0x80 to hold that key and back to 0 to let it
    // go.
    uint8_t keyboard[256] = {};

    void SetUp() override
    {
        ASSERT_EQ(InitGamepads(), 1);
        UseScriptedKeys(keyboard);  // a keyboard with no key down, unless a test holds one
        SetPadChoices({}, 0);       // play
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, leaving the real keyboard and no pads for the next
        // test.
        UseScriptedKeys(nullptr);
        ShutdownGamepads();
    }
    // The key codes held in this frame's snapshot, among those a pad can reach.
    static std::vector<int> Held()
    {
        // A fresh snapshot on each call, so it shows the pad and keyboard as they are at that
        // moment.
        ReadKeyboard();
        std::vector<int> held;
        for (int code : PlayKeys) {
            if (KeyState[code]) held.push_back(code);
        }
        return held;
    }
};

using Keys = std::vector<int>;

TEST_F(Gamepad, EachButtonAndTheStickHoldTheirKey)
{
    VirtualPad pad;
    ASSERT_EQ(OpenGamepadCount(), 1);
    EXPECT_EQ(Held(), Keys{});
    // Y maps to -1, so it must hold no key; A and the D-pad's up both give Up.
    const struct {
        SDL_GameControllerButton button;
        int code;
    } buttons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DIK_LEFT}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DIK_RIGHT},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, DIK_UP},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DIK_DOWN},
        {SDL_CONTROLLER_BUTTON_A, DIK_UP},           {SDL_CONTROLLER_BUTTON_X, DIK_SPACE},
        {SDL_CONTROLLER_BUTTON_B, DIK_RMENU},        {SDL_CONTROLLER_BUTTON_BACK, DIK_F5},
        {SDL_CONTROLLER_BUTTON_START, DIK_PAUSE},    {SDL_CONTROLLER_BUTTON_Y, -1},
    };
    for (const auto& b : buttons) {
        pad.Button(b.button, true);
        EXPECT_EQ(Held(), b.code < 0 ? Keys{} : Keys{b.code}) << "button " << b.button;
        pad.Button(b.button, false);
        EXPECT_EQ(Held(), Keys{}) << "button " << b.button;
    }
    // Full travel one way, then the other: Left alone, then Right alone.
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    EXPECT_EQ(Held(), Keys{DIK_LEFT});
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    EXPECT_EQ(Held(), Keys{DIK_RIGHT});
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // up and right at once: a jump forward
    EXPECT_EQ(Held(), (Keys{DIK_RIGHT, DIK_UP}));
    // X goes back to centre before Y goes down, so Down comes alone.
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    EXPECT_EQ(Held(), Keys{DIK_DOWN});
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);  // the right stick means nothing
    EXPECT_EQ(Held(), Keys{});
}

TEST_F(Gamepad, TheStickCountsOnlyPastAThirdOfItsTravel)
{
    VirtualPad pad;
    // 32767 / 3 is 10922: 10722 either way stays inside and holds nothing, while 11122 right and
    // -11122 up hold both.
    constexpr Sint16 Third = 32767 / 3;
    for (Sint16 inside : {Sint16(Third - 200), Sint16(-Third + 200)}) {
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, inside);
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, inside);
        EXPECT_EQ(Held(), Keys{}) << inside;
    }
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, Third + 200);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -Third - 200);
    EXPECT_EQ(Held(), (Keys{DIK_RIGHT, DIK_UP}));
}

TEST_F(Gamepad, OnAScreenWithChoicesTheDpadAndTheStickMoveTheFocusAndHoldNoKey)
{
    VirtualPad pad;
    // Lands has four choices, F1, F2, F3 and F5; the focus starts on index 2.
    SetPadChoices(Lands, 2);
    EXPECT_EQ(PadChoiceFocus(), 2);
    const auto press = [&](SDL_GameControllerButton button) {
        pad.Button(button, true);
        EXPECT_EQ(Held(), Keys{}) << "button " << button;
        pad.Button(button, false);
        return PadChoiceFocus();
    };
    // Right and Down step forward, Left and Up step back, each wrapping round: 2, 3, 0, 3, 2, 1.
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), 3);
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_DPAD_DOWN), 0);  // round from the last to the first
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_DPAD_LEFT), 3);
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_DPAD_UP), 2);
    EXPECT_EQ(press(SDL_CONTROLLER_BUTTON_DPAD_UP), 1);
    // The stick steps once each time it is pushed out, however long it stays there.
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    // The push to 32767 stepped from 1 to 2; easing to 30000, still past a third, adds no step.
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_EQ(PadChoiceFocus(), 2);
    EXPECT_EQ(Held(), Keys{});
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    // Centred first, the stick can step again: up goes back to 1.
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    EXPECT_EQ(PadChoiceFocus(), 1);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    // The same table again keeps the focus; another screen and back starts where it is told.
    SetPadChoices(Lands, 0);
    EXPECT_EQ(PadChoiceFocus(), 1);
    SetPadChoices(Back, 0);
    SetPadChoices(Lands, 2);
    EXPECT_EQ(PadChoiceFocus(), 2);
}

TEST_F(Gamepad, APressActsOnlyOnTheScreenItBeganOn)
{
    VirtualPad pad;
    // A on focus 1 presses that choice's key, F2, rather than jumping.
    SetPadChoices(Lands, 1);
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(Held(), Keys{});
    EXPECT_TRUE(KeyDownNow(VK_F2));
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);  // the focus moves under it: still F2
    EXPECT_TRUE(KeyDownNow(VK_F2));
    EXPECT_FALSE(KeyDownNow(VK_F5));
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    SetPadChoices(Back, 0);  // held on into the next screen, it is nothing there
    EXPECT_FALSE(KeyDownNow(VK_F2));
    EXPECT_FALSE(KeyDownNow(VK_RETURN));
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    // On the Back screen its one choice is Return.
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);  // Start takes the choice as A does
    EXPECT_TRUE(KeyDownNow(VK_RETURN));
    SetPadChoices({}, 0);  // Start that went back is no pause in play
    EXPECT_FALSE(KeyDownNow(VK_PAUSE));
    pad.Button(SDL_CONTROLLER_BUTTON_START, false);
    // Released and pressed again in play, Start is pause.
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(KeyDownNow(VK_PAUSE));
    pad.Button(SDL_CONTROLLER_BUTTON_START, false);
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);  // a jump, held on as the hero falls
    EXPECT_EQ(Held(), Keys{DIK_UP});
    SetPadChoices(Back, 0);
    // A held from play into a menu neither presses the choice nor keeps Up.
    EXPECT_FALSE(KeyDownNow(VK_RETURN));
    EXPECT_EQ(Held(), Keys{});
}

TEST_F(Gamepad, BackIsTheStoryAndBackWithStartQuitsOnEveryScreen)
{
    VirtualPad pad;
    // Play, a screen of four choices and one of a single choice.
    for (const ScreenChoices& screen : {ScreenChoices{}, Lands, Back}) {
        SetPadChoices(screen, 0);
        pad.Button(SDL_CONTROLLER_BUTTON_BACK, true);
        EXPECT_TRUE(KeyDownNow(VK_F5));
        pad.Button(SDL_CONTROLLER_BUTTON_START, true);
        EXPECT_TRUE(KeyDownNow(VK_ESCAPE));
        EXPECT_FALSE(KeyDownNow(VK_F5));  // together they mean only this
        EXPECT_FALSE(KeyDownNow(VK_PAUSE));
        EXPECT_FALSE(KeyDownNow(VK_F1));
        // Both are released before the next screen, so each starts with nothing held.
        pad.Button(SDL_CONTROLLER_BUTTON_BACK, false);
        pad.Button(SDL_CONTROLLER_BUTTON_START, false);
    }
}

TEST_F(Gamepad, PadsComeAndGoWhileTheGameRunsAndTakeTheirKeysWithThem)
{
    auto first = std::make_unique<VirtualPad>();
    first->Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(Held(), Keys{DIK_RIGHT});
    VirtualPad second;
    EXPECT_EQ(OpenGamepadCount(), 2);
    // Two pads feed one snapshot: Right from the first, fire from the second.
    second.Button(SDL_CONTROLLER_BUTTON_X, true);
    EXPECT_EQ(Held(), (Keys{DIK_RIGHT, DIK_SPACE}));
    first->Unplug();  // pulled out with its button held
    EXPECT_EQ(OpenGamepadCount(), 1);
    // The unplugged pad's held Right goes with it.
    EXPECT_EQ(Held(), Keys{DIK_SPACE});
    first.reset();
    second.Unplug();
    EXPECT_EQ(OpenGamepadCount(), 0);
    EXPECT_EQ(Held(), Keys{});
    // With no pads left, nothing presses a choice either.
    EXPECT_FALSE(KeyDownNow(VK_RETURN));
    VirtualPad third;  // and a new one after all were gone
    third.Button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(Held(), Keys{DIK_RMENU});
}

TEST_F(Gamepad, KeyboardAndPadHoldingOneKeyCountOnceUntilBothLetGo)
{
    VirtualPad pad;
    keyboard[DIK_RIGHT] = 0x80;
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(Held(), Keys{DIK_RIGHT});
    // Keyboard and pad both hold Right, and the snapshot shows 0x80, not a sum.
    EXPECT_EQ(KeyState[DIK_RIGHT], 0x80);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    // The pad let go, the keyboard's hold keeps Right.
    EXPECT_EQ(Held(), Keys{DIK_RIGHT});
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    keyboard[DIK_RIGHT] = 0;
    // And the other way round: the pad alone keeps it.
    EXPECT_EQ(Held(), Keys{DIK_RIGHT});
    keyboard[DIK_SPACE] = 0x80;  // one on each: both held
    EXPECT_EQ(Held(), (Keys{DIK_RIGHT, DIK_SPACE}));
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    keyboard[DIK_SPACE] = 0;
    EXPECT_EQ(Held(), Keys{});

    keyboard[DIK_PAUSE] = 0x80;
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    // The same holds for Pause, read through KeyDownNow rather than the snapshot.
    EXPECT_TRUE(KeyDownNow(VK_PAUSE));
    keyboard[DIK_PAUSE] = 0;
    EXPECT_TRUE(KeyDownNow(VK_PAUSE));
    pad.Button(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_FALSE(KeyDownNow(VK_PAUSE));
}

// What the player reads when that stick is plugged in (the mapping file named when one is used).
std::string UnmappedStickLines(const std::string& guid, const std::string& mappingFile = "")
{
    // With a file, its quoted name and " or " go before SDL_GAMECONTROLLERCONFIG in the advice.
    const std::string where = mappingFile.empty() ? "" : "\"" + mappingFile + "\" or ";
    return "quorax: the joystick \"Handheld Pad\" (GUID " + guid +
           ") has no pad mapping: the game does not use it\n"
           "quorax: to play with it, add the line \"" + guid + ",Handheld Pad,a:b0,b:b1,...,platform:" +
           SDL_GetPlatform() + ",\" with its own button numbers to " + where + "SDL_GAMECONTROLLERCONFIG\n";
}

TEST_F(Gamepad, AJoystickSdlCannotMapIsNamedWithItsGuidOncePerPlugIn)
{
    // Everything written to stderr from here on is compared at the end.
    testing::internal::CaptureStderr();
    std::string guid;
    {
        VirtualPad stick(UnmappedStick());
        ASSERT_FALSE(stick.IsController());
        guid = stick.Guid();
        EXPECT_EQ(OpenGamepadCount(), 0);
        stick.Button(StickButton::A, true);  // neither plays nor says more
        stick.Axis(0, -32768);
        EXPECT_EQ(Held(), Keys{});
    }
    VirtualPad known;  // a pad SDL maps is not named
    EXPECT_EQ(OpenGamepadCount(), 1);
    // The same stick plugged in again is named again: two messages for two plug-ins.
    VirtualPad again(UnmappedStick());
    const std::string errors = testing::internal::GetCapturedStderr();
    // SDL writes a GUID as 32 hexadecimal digits.
    EXPECT_EQ(guid.size(), 32u);
    EXPECT_EQ(errors, UnmappedStickLines(guid) + UnmappedStickLines(guid));
}

TEST_F(Gamepad, AMappingFileMakesAPadOfAJoystickPluggedInBeforeItWasReadOrAfter)
{
    const ScratchFolder folder;
    const auto file = folder / "gamecontrollerdb.txt";
    // Pump::Later holds back the plug-in event, so the mapping can be read before the game sees
    // the stick.
    auto stick = std::make_unique<VirtualPad>(UnmappedStick(), VirtualPad::Pump::Later);
    ASSERT_FALSE(stick->IsController());
    WriteText(file, "# the handheld's own pad\n" + UnmappedStickMapping(stick->Guid()));
    testing::internal::CaptureStderr();
    // One mapping line added gives 1; a missing file gives 0 and a refused one -1, as the tests
    // below show.
    EXPECT_EQ(UsePadMappingFile(file), 1);
    PumpPadEvents();  // only now does the plug-in reach the game, as at start
    EXPECT_TRUE(stick->IsController());
    ASSERT_EQ(OpenGamepadCount(), 1);
    const struct {
        int button;
        int code;
    } buttons[] = {
        {StickButton::Left, DIK_LEFT}, {StickButton::Right, DIK_RIGHT}, {StickButton::Up, DIK_UP},
        {StickButton::Down, DIK_DOWN}, {StickButton::A, DIK_UP},        {StickButton::X, DIK_SPACE},
        {StickButton::B, DIK_RMENU},   {StickButton::Back, DIK_F5},     {StickButton::Start, DIK_PAUSE},
    };
    // Once mapped, each of the stick's buttons gives the key the same button gives on a pad.
    for (const auto& b : buttons) {
        stick->Button(b.button, true);
        EXPECT_EQ(Held(), Keys{b.code}) << "button " << b.button;
        stick->Button(b.button, false);
    }
    stick->Axis(0, 32767);
    EXPECT_EQ(Held(), Keys{DIK_RIGHT});
    // Destroying the stick removes its pad.
    stick.reset();
    EXPECT_EQ(OpenGamepadCount(), 0);

    VirtualPad later(UnmappedStick());  // SDL announces it twice now: one pad all the same
    EXPECT_EQ(OpenGamepadCount(), 1);
    later.Button(StickButton::X, true);
    EXPECT_EQ(Held(), Keys{DIK_SPACE});
    // A mapped stick writes no message at any point.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Gamepad, WithoutTheMappingFileNothingIsAddedAndTheFileIsNamedForTheLine)
{
    const ScratchFolder folder;
    const auto file = folder / "gamecontrollerdb.txt";
    // A missing file is no error and gives 0; its name still appears in the advice below.
    EXPECT_EQ(UsePadMappingFile(file), 0);
    testing::internal::CaptureStderr();
    VirtualPad stick(UnmappedStick());
    EXPECT_EQ(OpenGamepadCount(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), UnmappedStickLines(stick.Guid(), file.string()));
}

TEST_F(Gamepad, AMappingFileSdlTakesNothingFromIsRefusedAndSaysWhy)
{
    const ScratchFolder folder;
    const auto file = folder / "gamecontrollerdb.txt";
    VirtualPad stick(UnmappedStick());
    WriteText(file, "");
    // An empty file is refused and leaves an explanation.
    EXPECT_EQ(UsePadMappingFile(file), -1);
    EXPECT_STRNE(PadMappingError(), "");
    std::string line = UnmappedStickMapping(stick.Guid());
    line.erase(line.size() - 2);  // without the comma after its platform SDL skips the line
    const std::string platform = SDL_GetPlatform();
    // A well-formed line for another platform is refused too.
    const std::string nowhere = stick.Guid() + ",Handheld Pad,a:b6,platform:Nowhere,\n";
    for (const std::string& text : {std::string("not a mapping\n,,,\n\xff\xfe\x01 zz\n"), line, nowhere}) {
        WriteText(file, text);
        EXPECT_EQ(UsePadMappingFile(file), -1) << text;
        EXPECT_EQ(PadMappingError(), "no line in it is a mapping ending in platform:" + platform + ",") << text;
    }
    // Raw bytes are refused as well, and after pumping the stick is still no pad.
    WriteBytes(file, {0x00, 0x9c, 0xff, 0x0a, 0x00, 0x2c, 0x2c, 0x0a});
    EXPECT_EQ(UsePadMappingFile(file), -1);
    PumpPadEvents();
    EXPECT_FALSE(stick.IsController());
    EXPECT_EQ(OpenGamepadCount(), 0);
}

// A line for a pad SDL's own database holds replaces that mapping: SDL counts it as none added.
TEST_F(Gamepad, ALineThatReplacesSdlsOwnMappingIsTaken)
{
    std::string guid;
    // SDL's built-in mappings are searched for one that begins with a 32-digit GUID and a comma.
    for (int i = 0; guid.empty() && i < SDL_GameControllerNumMappings(); ++i) {
        char* mapping = SDL_GameControllerMappingForIndex(i);
        const std::string text = mapping ? mapping : "";
        // SDL allocates the string, so it is freed at once and only the copy is kept.
        SDL_free(mapping);
        if (text.find(',') == 32) guid = text.substr(0, 32);
    }
    ASSERT_FALSE(guid.empty()) << "SDL has no mapping of its own";
    const ScratchFolder folder;
    const auto file = folder / "gamecontrollerdb.txt";
    WriteText(file, "# swapped\n" + guid + ",Player's Own,a:b1,b:b0,platform:" + SDL_GetPlatform() + ",\n");
    // Replacing a mapping adds none, so 0 passes as well as 1.
    EXPECT_GE(UsePadMappingFile(file), 0) << PadMappingError();
    char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid.c_str()));
    ASSERT_NE(mapping, nullptr);
    // The player's swapped A and B are now SDL's mapping for that GUID.
    EXPECT_NE(std::string(mapping).find(",Player's Own,a:b1,b:b0"), std::string::npos) << mapping;
    SDL_free(mapping);
}

}  // namespace
