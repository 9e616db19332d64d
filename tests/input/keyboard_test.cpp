/*
 * Tests for the keyboard module, where a scripted 256-byte key table set with UseScriptedKeys
 * stands in for the live keys. ReadKeyboard copies the current source into the KeyState snapshot.
 * KeyDownNow maps a virtual key to its key code and reads the current source directly, or the
 * table given to UseKeySnapshot while one is set. Passing nullptr to UseScriptedKeys makes the
 * reads come from SDL's keyboard, so each test clears its script before it ends.
 */
#include <gtest/gtest.h>

#include "input/keyboard.h"

TEST(Keyboard, ScriptedKeysFeedTheSnapshotAndTheInstantQuery) {
    uint8_t keys[256] = {};
    keys[DIK_SPACE] = 0x80;
    keys[DIK_RMENU] = 0x01;  // any non-zero byte is a held key
    keys[DIK_F3] = 0x01;
    UseScriptedKeys(keys);
    ReadKeyboard();
    EXPECT_EQ(KeyState[DIK_SPACE], 0x80);
    EXPECT_EQ(KeyState[DIK_RMENU], 0x01);
    EXPECT_EQ(KeyState[DIK_LEFT], 0);
    EXPECT_TRUE(KeyDownNow(VK_F3));
    EXPECT_FALSE(KeyDownNow(VK_F4));
    EXPECT_FALSE(KeyDownNow(VK_ESCAPE));

    // The script is read on every query, so a test can change it between frames.
    keys[DIK_ESCAPE] = 0x80;
    keys[DIK_RETURN] = 0x80;
    EXPECT_TRUE(KeyDownNow(VK_ESCAPE));
    EXPECT_TRUE(KeyDownNow(VK_RETURN));
    EXPECT_FALSE(KeyDownNow(0x41));  // a key the game never polls
    UseScriptedKeys(nullptr);
}

TEST(Keyboard, EveryPolledVirtualKeyReadsItsOwnKeyCode) {
    const int virtualKeys[] = {VK_ESCAPE, VK_RETURN, VK_F1, VK_F2, VK_F3, VK_F4, VK_F5, VK_P, VK_PAUSE};
    const int codes[] = {DIK_ESCAPE, DIK_RETURN, DIK_F1, DIK_F2, DIK_F3, DIK_F4, DIK_F5, DIK_P, DIK_PAUSE};
    // Each polled key code is held alone in turn, so a virtual key read through the wrong code
    // would show up as a second true in that row.
    for (int i = 0; i < 9; ++i) {
        uint8_t keys[256] = {};
        keys[codes[i]] = 0x80;
        UseScriptedKeys(keys);
        for (int j = 0; j < 9; ++j) EXPECT_EQ(KeyDownNow(virtualKeys[j]), i == j) << i << " " << j;
    }
    UseScriptedKeys(nullptr);
}

TEST(Keyboard, SdlSourceWithNoKeysHeldLeavesTheSnapshotClear) {
    uint8_t keys[256];
    std::fill(std::begin(keys), std::end(keys), 0x80);
    UseScriptedKeys(keys);
    ReadKeyboard();
    UseScriptedKeys(nullptr);
    // Every byte was held a moment ago, so an all-zero KeyState here shows that ReadKeyboard
    // overwrote the snapshot from SDL instead of keeping the script's bytes.
    ASSERT_EQ(InitKeyboard(), 1);
    ReadKeyboard();
    for (int code = 0; code < 256; ++code) EXPECT_EQ(KeyState[code], 0) << code;
    EXPECT_FALSE(KeyDownNow(VK_ESCAPE));
    ShutdownKeyboard();
}

TEST(Keyboard, AFrameReadsItsSnapshotAloneWhateverIsHeldSince) {
    uint8_t held[256] = {};
    held[DIK_F1] = 0x80;
    UseScriptedKeys(held);
    uint8_t snapshot[256];
    // ReadLiveKeys copies the current source into the caller's buffer, here the script with only
    // F1 held.
    ReadLiveKeys(snapshot);
    EXPECT_EQ(snapshot[DIK_F1], 0x80);

    // Keys let go and pressed after the snapshot was taken do not reach the frame.
    held[DIK_F1] = 0;
    held[DIK_ESCAPE] = 0x80;
    UseKeySnapshot(snapshot);
    EXPECT_TRUE(KeyDownNow(VK_F1));
    EXPECT_FALSE(KeyDownNow(VK_ESCAPE));
    ReadKeyboard();
    EXPECT_EQ(KeyState[DIK_F1], 0x80);
    EXPECT_EQ(KeyState[DIK_ESCAPE], 0);

    // With the snapshot dropped, KeyDownNow reads the script again, which now has F1 let go and
    // Escape held.
    UseKeySnapshot(nullptr);
    EXPECT_FALSE(KeyDownNow(VK_F1));
    EXPECT_TRUE(KeyDownNow(VK_ESCAPE));
    UseScriptedKeys(nullptr);
}
