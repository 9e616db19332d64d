// The front page and the guides against the repository: their links, pictures and tools/ paths,
// and the keys the front page's table, --help and the manual page list.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/command_line.h"
#include "guide_links.h"
#include "key_lists.h"
#include "tests/support/scratch_folder.h"

namespace {

// Top of the repository: README.md, docs/ and packaging/ are read from here, and GuideFaults looks
// for tools/ paths under it.
const std::filesystem::path top = QUORAX_SOURCE_DIR;

// The front page comes first, followed by every .md file directly in docs/; subfolders are not
// searched.
std::vector<std::filesystem::path> Guides()
{
    std::vector<std::filesystem::path> guides{top / "README.md"};
    for (const auto& entry : std::filesystem::directory_iterator(top / "docs")) {
        if (entry.path().extension() == ".md") guides.push_back(entry.path());
    }
    return guides;
}

// Runs the real --help answer into a temporary file, then rewinds it and reads it back byte by
// byte, so the test sees exactly what a user sees.
std::string HelpText()
{
    std::FILE* out = std::tmpfile();
    const char* const argv[] = {"quorax", "--help"};
    AnswerCommandLine(2, argv, out, [] { return std::string(); });
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    return text;
}

// Formats keys for failure messages; {"P", "Tab"} becomes "[P] [Tab] ".
std::string Joined(const std::set<std::string>& keys)
{
    std::string text;
    for (const auto& key : keys) text += "[" + key + "] ";
    return text;
}

}  // namespace

// Each fault is added as its own failure, so every broken link shows at once. The size check stops
// a smaller set of guides from passing with less checked.
TEST(Guides, EveryLinkPictureAndToolsPathIsThere)
{
    const auto guides = Guides();
    ASSERT_GE(guides.size(), 5u) << "the front page and four guides";
    for (const auto& guide : guides) {
        for (const auto& fault : GuideFaults(guide, top)) ADD_FAILURE() << fault;
    }
}

// Canonical paths make one picture count once even when several guides reach it by different
// paths. A missing picture adds nothing here, because the link check reports it. The limit is
// 409600 bytes.
TEST(Guides, PicturesAreFewHundredKilobytesOfPngInAll)
{
    std::set<std::filesystem::path> pictures;
    for (const auto& guide : Guides()) {
        for (const auto& picture : GuidePictures(ReadText(guide))) {
            pictures.insert(std::filesystem::weakly_canonical(guide.parent_path() / picture));
        }
    }
    EXPECT_GE(pictures.size(), 2u) << "the front page shows play and the phone's layout";
    std::uintmax_t bytes = 0;
    for (const auto& picture : pictures) {
        if (std::filesystem::exists(picture)) bytes += std::filesystem::file_size(picture);
    }
    EXPECT_LE(bytes, 400u * 1024);
}

TEST(Guides, TheCheckFindsWhatIsMissing)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder / "docs");
    std::filesystem::create_directories(folder / "tools/checks");
    WriteText(folder / "tools/checks/real.sh", "");
    WriteBytes(folder / "docs/shot.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0});
    WriteText(folder / "docs/shot.bmp", "BM");
    WriteText(folder / "docs/other.md", "# Other\n\n## Its part\n");
    WriteText(folder / "docs/guide.md",
              "# Guide\n"
              "## Here, and now\n"
              "[fine](other.md#its-part) [here](#here-and-now) [web](https://example.org/x#y)\n"
              "[gone](missing.md) [no heading](other.md#not-its-part) [self](#nowhere)\n"
              "![shot](shot.png) ![lost](lost.png) ![wrong](shot.bmp)\n"
              "Run `bash tools/checks/real.sh` or `tools/checks/gone.sh`, and `tools/*/deps.sh`.\n"
              "```sh\n"
              "bash tools/old.sh\n"
              "# [not a link](nothing.md)\n"
              "```\n");
    const std::vector<std::string> expected{
        "guide.md:4: no such file: missing.md",
        "guide.md:4: no such heading: other.md#not-its-part",
        "guide.md:4: no such heading: #nowhere",
        "guide.md:5: no such picture: lost.png",
        "guide.md:5: not a PNG picture: shot.bmp",
        "guide.md:6: no such path: tools/checks/gone.sh",
        "guide.md:8: no such path: tools/old.sh",
    };
    // The scratch folder acts as the top folder, so tools/ paths are looked for inside it.
    EXPECT_EQ(GuideFaults(folder / "docs/guide.md", folder.Path()), expected);
}

TEST(Guides, HeadingsGiveTheAnchorsAMarkdownHostGives)
{
    EXPECT_EQ(HeadingAnchor("Keys, pad and touch"), "keys-pad-and-touch");
    EXPECT_EQ(HeadingAnchor("On a phone's home screen, and offline"), "on-a-phones-home-screen-and-offline");
    EXPECT_EQ(HeadingAnchor("The simulator: `quorax-sim`"), "the-simulator-quorax-sim");
    EXPECT_EQ(HeadingAnchor("Runs \u2014 keep_them"), "runs--keep_them");
    const std::set<std::string> expected{"notes", "notes-1", "a-b"};
    // The fenced "# not a heading" and the spaceless "#hashtag" give no anchors, and the second
    // "Notes" gives "notes-1".
    EXPECT_EQ(HeadingAnchors("# Notes\n```\n# not a heading\n```\n## Notes\n### A b\n#hashtag\n"), expected);
}

// The three lists are compared as sets, so order and repeats do not matter. At least 15 keys are
// required so that an unread table cannot pass as empty.
TEST(Keys, FrontPageHelpAndManualListTheSameKeys)
{
    const auto table = TableKeys(ReadText(top / "README.md"), "## Keys, pad and touch");
    const auto help = HelpKeys(HelpText());
    const auto manual = ManualKeys(ReadText(top / "packaging/quorax.6.in"));
    EXPECT_GE(table.size(), 15u) << Joined(table);
    EXPECT_EQ(table, help) << "README: " << Joined(table) << "\n--help: " << Joined(help);
    EXPECT_EQ(table, manual) << "README: " << Joined(table) << "\nmanual: " << Joined(manual);
}

TEST(Keys, AKeyLeftOutOfOneListIsSeen)
{
    std::string help = HelpText();
    const auto tab = help.find("  Tab ");
    ASSERT_NE(tab, std::string::npos);
    const auto full = HelpKeys(help);
    // Erases the whole Tab line, including its newline, so the lines around it are unchanged.
    help.erase(tab, help.find('\n', tab) + 1 - tab);
    auto fewer = HelpKeys(help);
    EXPECT_EQ(fewer.size() + 1, full.size());
    EXPECT_FALSE(fewer.count("Tab"));

    // The test expects ".BR P \", \" Pause" to give both P and Pause, and the Gamepad subsection
    // to end the keys, so A is left out.
    const std::string manual = ".SH KEYS\n.TP\n.BR P \", \" Pause\nPause.\n.TP\n.B Right Alt\nPunch.\n.SS Gamepad\n.TP\n.B A\n";
    EXPECT_EQ(ManualKeys(manual), (std::set<std::string>{"P", "Pause", "Right Alt"}));
    const std::string table =
        "## Keys\n\n| Does | Keyboard | Pad |\n|---|---|---|\n| pause | P or Pause | Start |\n"
        "| fast | Tab (held) | right shoulder |\n\nAfter: | not | the | table |\n";
    // The test expects the Keyboard column split at "or", with "(held)" dropped, and no keys taken
    // from the line after the blank one.
    EXPECT_EQ(TableKeys(table, "## Keys"), (std::set<std::string>{"P", "Pause", "Tab"}));
}
