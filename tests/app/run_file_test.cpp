// Runs and key scripts: what the reader takes, what it refuses and why, and that a written run
// reads back the same.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/game_record.h"
#include "app/run_file.h"
#include "game/game_values.h"
#include "input/gamepad.h"
#include "input/keyboard.h"

namespace {

// 64 copies of a hex digit make a check hash the reader accepts. The "abc" case shows that other
// lengths are refused.
const std::string Hash(64, 'a');

// A run of `frames` frames as the game writes it, with its keys in `keys`.
std::string RunText(long frames, const std::string& keys)
{
    std::string text = "# quorax run 1\n# version 1.0.0\n# land 2\n# play frames 40\n# end death\n# game time " +
                       GameTimeText(40) + "\n# values " + GameValuesName + "\n";
    for (long at = 1000; at < frames; at += 1000) text += "# check " + std::to_string(at) + ' ' + Hash + '\n';
    return text + "# check " + std::to_string(frames) + ' ' + Hash + '\n' + keys;
}

// The reader must fail. The first 200 characters of the text are shown if it does not, and the
// error is returned for comparison.
std::string Refusal(const std::string& text)
{
    std::istringstream in(text);
    ::Run run;
    std::string error;
    EXPECT_FALSE(ReadRun(in, &run, &error)) << text.substr(0, 200);
    return error;
}

TEST(RunFile, AKeyScriptReadsWithCommentsPadsAndCrLf)
{
    // Seven steps: the two frame lines, pad, PAD_A, unplug, title and "0". Comments, the CR before
    // LF and the blank line add no step.
    std::istringstream in("# a comment\n1 F1\r\n\n3 RIGHT UP  # walk and jump\npad xbox\n2 PAD_A\nunplug\ntitle\n0\n");
    ::Run run;
    std::string error;
    ASSERT_TRUE(ReadRun(in, &run, &error)) << error;
    EXPECT_FALSE(run.header.present);
    ASSERT_EQ(run.steps.size(), 7u);
    EXPECT_EQ(run.steps[0].keyCodes, std::vector<int>{DIK_F1});
    EXPECT_EQ(run.steps[1].count, 3);
    EXPECT_EQ(run.steps[1].keyCodes, (std::vector<int>{DIK_RIGHT, DIK_UP}));
    EXPECT_EQ(run.steps[1].line, 4);
    EXPECT_EQ(run.steps[2].kind, RunStep::PlugPad);
    EXPECT_EQ(run.steps[2].name, "xbox");
    // A pad button's code is PadButtonCode plus the button's own number.
    EXPECT_EQ(run.steps[3].keyCodes, std::vector<int>{PadButtonCode + PadButtonNamed("PAD_A")});
    EXPECT_EQ(run.steps[4].kind, RunStep::UnplugPad);
    EXPECT_EQ(run.steps[5].kind, RunStep::Title);
    // Only counted steps add frames: 1 + 3 + 2 + 0 = 6. Pad, unplug and title add none.
    EXPECT_EQ(RunFrames(run), 6);
}

TEST(RunFile, ARunWrittenReadsBackTheSame)
{
    // The keys come to 1 + 2000 + 499 = 2500 frames, matching RunText(2500).
    const std::string text = RunText(2500, "1 F1\n2000 RIGHT\ntitle\nset speed 67\n499 UP RIGHT SPACE\n");
    std::istringstream in(text);
    ::Run run;
    std::string error;
    ASSERT_TRUE(ReadRun(in, &run, &error)) << error;
    EXPECT_TRUE(run.header.present);
    EXPECT_EQ(run.header.land, 2);
    EXPECT_EQ(run.header.end, "death");
    ASSERT_EQ(run.header.checks.size(), 3u);
    EXPECT_EQ(run.header.checks[2].frame, 2500);
    EXPECT_EQ(run.header.checks[2].line, 10);
    EXPECT_EQ(run.steps[3].kind, RunStep::Set);
    EXPECT_EQ(run.steps[3].name, "speed");
    EXPECT_EQ(run.steps[3].value, "67");
    std::ostringstream out;
    WriteRun(out, run);
    // The writer names keys in key-code order: UP before RIGHT.
    EXPECT_EQ(out.str(), text);
}

TEST(RunFile, EveryKeyNameStandsForOneCode)
{
    // Codes with no name give an empty string and are skipped. Every named code must map back to
    // itself.
    for (int code = 0; code < PadButtonCode + 32; ++code) {
        const std::string name = KeyName(code);
        if (!name.empty()) {
            EXPECT_EQ(KeyCodeNamed(name), code) << name;
        }
    }
    for (const char* name : {"LEFT", "RALT", "TAB", "PAUSE", "PAD_START"}) EXPECT_EQ(KeyName(KeyCodeNamed(name)), name);
    // Names are matched case by case, and an empty name is refused with -1.
    EXPECT_EQ(KeyCodeNamed("left"), -1);
    EXPECT_EQ(KeyCodeNamed(""), -1);
}

TEST(RunFile, BrokenLinesAreRefusedWithTheirLineAndWhy)
{
    EXPECT_EQ(Refusal("1 F1\nabc\n"), "line 2: \"abc\" is no frame count");
    EXPECT_EQ(Refusal("-3 LEFT\n"), "line 1: \"-3\" is no frame count");
    EXPECT_EQ(Refusal("2x LEFT\n"), "line 1: \"2x\" is no frame count");
    // A count too large is refused rather than overflowing, and the message quotes the token cut
    // short.
    EXPECT_EQ(Refusal("99999999999999999999999 LEFT\n"), "line 1: \"99999999999999999999\" is no frame count");
    EXPECT_EQ(Refusal("3 LEFT JUMP\n"), "line 1: unknown key \"JUMP\"");
    EXPECT_EQ(Refusal("pad gamecube\n"), "line 1: \"pad\" needs a kind: xbox, playstation, nintendo or generic");
    EXPECT_EQ(Refusal("set speed\n"), "line 1: \"set\" needs a name and a value");
    EXPECT_EQ(Refusal("title now\n"), "line 1: \"now\" is one word too many");
    // The length is given as 13 because the embedded \x00 would end a plain C string early.
    const std::string junk = Refusal(std::string("1 F1\n\x01\xff\x00junk\n", 13));
    EXPECT_EQ(junk.substr(0, 8), "line 2: ");
    EXPECT_NE(junk.find("is no frame count"), std::string::npos);
}

TEST(RunFile, FilesTooLargeToBeRunsAreRefusedEarly)
{
    EXPECT_EQ(Refusal("6000000 LEFT\n6000000 RIGHT\n"), "line 2: more than 10000000 frames");
    EXPECT_EQ(Refusal("1 " + std::string(2000, 'A') + "\n"), "line 1: longer than 1000 characters");
    std::string lines;
    // MaxRunLines + 1 lines of "1" overrun the limit on the line after the last one allowed.
    for (long i = 0; i <= MaxRunLines; ++i) lines += "1\n";
    EXPECT_EQ(Refusal(lines), "line 500001: more than 500000 lines");
    std::string comments;
    const std::string comment = "#" + std::string(998, '-') + "\n";
    while (comments.size() <= static_cast<std::size_t>(MaxRunBytes)) comments += comment;
    EXPECT_EQ(Refusal(comments), "line 32001: more than 32000000 bytes");
    std::string checks = "# quorax run 1\n";
    // With the format line first, check number MaxRunChecks + 1 lands on line MaxRunChecks + 2.
    for (long i = 0; i <= MaxRunChecks; ++i) checks += "# check 1000 " + Hash + '\n';
    EXPECT_EQ(Refusal(checks), "line 10003: more than 10001 checks");
}

TEST(RunFile, AHeaderThatContradictsItselfOrItsKeysIsRefused)
{
    const std::string keys = "1 F1\n1999 RIGHT\n";
    std::string text = RunText(2000, keys);
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string changed = text;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    EXPECT_EQ(Refusal(replaced("# game time 0:01.20", "# game time 0:01.19")),
              "line 9: a game time of 0:01.19 is not 40 play frames");
    // Whether the keys have as many frames as the checks is for a replay to tell.
    EXPECT_EQ(Refusal(replaced("# check 1000", "# check 999")), "line 8: checks come every 1000 frames and once after the last");
    // A final check at 2001 needs one at 2000 before it, which is missing.
    EXPECT_EQ(Refusal(replaced("# check 2000", "# check 2001")), "line 9: checks come every 1000 frames and once after the last");
    EXPECT_EQ(Refusal(replaced("# check 1000 " + Hash + "\n", "")),
              "line 8: checks come every 1000 frames and once after the last");
    EXPECT_EQ(Refusal(replaced("# play frames 40", "# play frames 4000")),
              "line 9: a game time of 0:01.20 is not 4000 play frames");
    // Land 0 is accepted alone but cannot have play frames.
    EXPECT_EQ(Refusal(replaced("# land 2", "# land 0")), "line 9: play frames with no game started");
    // A value out of range is reported on its own line rather than at the header's end.
    EXPECT_EQ(Refusal(replaced("# land 2", "# land 7")), "line 3: the land is a number from 0 to 4");
    EXPECT_EQ(Refusal(replaced("# end death", "# end draw")), "line 5: a game ends in win, death or quit");
    // The repeated field is reported where it appears the second time.
    EXPECT_EQ(Refusal(replaced("# version 1.0.0", "# land 3")), "line 3: the header says \"land\" twice");
    EXPECT_EQ(Refusal(replaced(GameValuesName, "quorax values 0")),
              "line 9: checks over \"quorax values 0\", not \"quorax values 1\"");
    EXPECT_EQ(Refusal(replaced(Hash + "\n1 F1", "abc\n1 F1")), "line 9: a check is a frame and a SHA-256 in 64 hex digits");
    EXPECT_EQ(Refusal(replaced("# quorax run 1", "# quorax run 2")), "line 1: a run of another format than \"# quorax run 1\"");
    EXPECT_EQ(Refusal("# quorax run 1\n1 F1\n"), "line 1: the header lacks its version, end, game time, values or checks");
}

TEST(GameTime, IsPlayFramesAtThirtyMilliseconds)
{
    EXPECT_EQ(GameTimeText(0), "0:00.00");
    // Each play frame is 30 ms: 1 frame gives 0:00.03, and 8906 × 30 ms = 267.18 s gives 4:27.18.
    EXPECT_EQ(GameTimeText(1), "0:00.03");
    EXPECT_EQ(GameTimeText(2000), "1:00.00");
    EXPECT_EQ(GameTimeText(8906), "4:27.18");
    // 400000 × 30 ms = 12000 s = 200 minutes. Minutes are not folded into hours.
    EXPECT_EQ(GameTimeText(400000), "200:00.00");
}

}  // namespace
