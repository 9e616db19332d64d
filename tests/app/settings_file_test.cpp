// The player's settings file: read back as written, damaged and hostile files read for what is
// good in them, and written whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/settings.h"
#include "app/settings_file.h"
#include "input/gamepad.h"
#include "input/key_names.h"
#include "input/keyboard.h"
#include "tests/support/scratch_folder.h"

namespace {

Settings Read(const std::string& text, std::string* complaint)
{
    std::istringstream in(text);
    Settings settings;
    ReadSettings(in, &settings, complaint);
    return settings;
}

Settings Chosen()
{
    Settings settings;
    settings.speed = 50;
    settings.invincible = true;
    settings.music = 3;
    settings.sound = 0;
    settings.fullScreen = false;
    // Fire on the left Ctrl key and jump on Space, which fire had; fire on the pad's Y.
    EXPECT_TRUE(SetChoice(&settings, "key", "fire LCTRL"));
    EXPECT_TRUE(SetChoice(&settings, "key", "jump SPACE"));
    EXPECT_TRUE(SetChoice(&settings, "pad", "fire PAD_Y"));
    return settings;
}

std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SettingsFile, WhatIsWrittenIsReadBackAndNothingIsLeftBeside)
{
    ScratchFolder folder;
    const std::string file = (folder / "settings.txt").string();
    std::string error;
    ASSERT_TRUE(WriteSettingsFile(file, Chosen(), &error)) << error;
    EXPECT_EQ(FileText(file),
              "# quorax settings 1\nspeed 50\ninvincible on\nmusic 3\nsound 0\nfullscreen off\n"
              "key left LEFT\nkey right RIGHT\nkey jump SPACE\nkey crouch DOWN\nkey fire LCTRL\nkey punch RALT\n"
              "pad left PAD_LEFT\npad right PAD_RIGHT\npad jump PAD_A\npad crouch PAD_DOWN\npad fire PAD_Y\npad punch PAD_B\n");
    std::string complaint;
    EXPECT_EQ(Read(FileText(file), &complaint), Chosen());
    EXPECT_EQ(complaint, "");
    // Written again over it: the new choices, whole.
    ASSERT_TRUE(WriteSettingsFile(file, Settings{}, &error)) << error;
    EXPECT_EQ(Read(FileText(file), &complaint), Settings{});
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

TEST(SettingsFile, AFolderThatCannotBeWrittenIsSaidAndTheOldFileStays)
{
    ScratchFolder folder;
    std::string error;
    EXPECT_FALSE(WriteSettingsFile((folder / "no" / "settings.txt").string(), Chosen(), &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    // A folder where the file should be: renaming over it fails, and no half file stays.
    std::filesystem::create_directories(folder / "taken" / "inside");
    EXPECT_FALSE(WriteSettingsFile((folder / "taken").string(), Chosen(), &error));
    EXPECT_FALSE(std::filesystem::exists(folder / "taken.part"));
}

TEST(SettingsFile, BadLinesAreNamedAndLeftAtTheirDefaultsTheGoodOnesKept)
{
    std::string complaint;
    const Settings read = Read("# a comment\n"
                               "speed 40\n"           // no such pace
                               "music 3\n"
                               "sound 11\n"           // beyond the loudest
                               "invincible yes\n"     // on or off
                               "music 4\n"            // said twice: the first stands
                               "\n"
                               "fullscreen off extra\n"
                               "colour blue\n"
                               "sound 7\r\n",         // a line ended on Windows
                               &complaint);
    EXPECT_EQ(read.speed, 100);
    EXPECT_EQ(read.music, 3);
    EXPECT_EQ(read.sound, 7);
    EXPECT_FALSE(read.invincible);
    EXPECT_TRUE(read.fullScreen);
    EXPECT_EQ(complaint, "line 2, line 4, line 5, line 6, line 8, line 9");

    // The controls: a kept key, an unknown key or action, an action said twice; a swap read in order.
    const Settings keys = Read("key fire ESCAPE\n"
                               "key fire KP_0\n"
                               "key jump NOSUCH\n"
                               "key kick A\n"
                               "key fire D\n"   // fire said twice: KP_0 stands
                               "key punch UP\n"  // jump takes right Alt, which punch had
                               "pad fire PAD_START\n"
                               "pad jump\n"
                               "pad punch PAD_LEFTSHOULDER\n",
                               &complaint);
    EXPECT_EQ(complaint, "line 1, line 3, line 4, line 5, line 7, line 8");
    Controls expected = DefaultControls();
    ASSERT_TRUE(BindKey(&expected, ActionFire, KeyCodeOfName("KP_0")));
    ASSERT_TRUE(BindKey(&expected, ActionPunch, DIK_UP));
    ASSERT_TRUE(BindButton(&expected, ActionPunch, PadButtonNamed("PAD_LEFTSHOULDER")));
    EXPECT_EQ(keys.controls, expected);
    EXPECT_EQ(keys.controls.key[ActionJump], DIK_RMENU);
}

TEST(SettingsFile, HostileFilesCostLittleAndBreakNothing)
{
    std::string complaint;
    // A line as long as a file, and more lines than a settings file ever has.
    Settings read = Read(std::string(100000, 'x') + "\nmusic 2\n", &complaint);
    EXPECT_EQ(read.music, 2);
    EXPECT_EQ(complaint, "line 1");
    std::string many;
    for (int i = 0; i < 100000; ++i) many += "# nothing\n";
    read = Read("sound 1\n" + many + "music 1\n", &complaint);
    EXPECT_EQ(read.sound, 1);
    EXPECT_EQ(read.music, 10);
    EXPECT_EQ(complaint, "the lines after line 200");
    // Bytes that are no text at all.
    std::string junk;
    for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
    read = Read(junk, &complaint);
    EXPECT_EQ(read, Settings{});
}

// A file cut short anywhere (a crash or a pulled card under a writer that did not write whole
// files) gives each choice either its value or its default, and never more than its last line to
// complain of.
TEST(SettingsFile, AFileCutAtEveryByteKeepsEachWholeLine)
{
    ScratchFolder folder;
    const std::string file = (folder / "settings.txt").string();
    std::string error;
    ASSERT_TRUE(WriteSettingsFile(file, Chosen(), &error));
    const std::string whole = FileText(file);
    const Settings chosen = Chosen(), defaults;
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        const std::string cut = whole.substr(0, length);
        std::string complaint;
        const Settings read = Read(cut, &complaint);
        EXPECT_TRUE(read.speed == chosen.speed || read.speed == defaults.speed) << length;
        EXPECT_TRUE(read.music == chosen.music || read.music == defaults.music) << length;
        EXPECT_TRUE(read.sound == chosen.sound || read.sound == defaults.sound) << length;
        // Every line that ends inside the cut is read whole.
        if (cut.find("music 3\n") != std::string::npos) {
            EXPECT_EQ(read.music, 3) << length;
        }
        EXPECT_EQ(complaint.find(','), std::string::npos) << length << ": " << complaint;
    }
}

TEST(Settings, OnlyASlowerGameOrInvincibilityIsAssisted)
{
    Settings settings;
    EXPECT_FALSE(Assisted(settings));
    settings.music = 0;
    settings.fullScreen = false;
    EXPECT_FALSE(Assisted(settings));
    EXPECT_TRUE(SetChoice(&settings, "speed", "67"));
    EXPECT_TRUE(Assisted(settings));
    EXPECT_TRUE(SetChoice(&settings, "speed", "100"));
    EXPECT_TRUE(SetChoice(&settings, "invincible", "on"));
    EXPECT_TRUE(Assisted(settings));
    for (const char* bad : {"", "-1", "010", "1e1", " 5", "5 "}) EXPECT_FALSE(SetChoice(&settings, "music", bad)) << bad;
}

}  // namespace
