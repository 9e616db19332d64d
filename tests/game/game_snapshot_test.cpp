// A snapshot of the game holds every value the game keeps, and putting one back makes the game
// go on exactly as it would have from there: the tile set on show comes back with it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "display/display.h"
#include "game/game_snapshot.h"
#include "game/game_state.h"
#include "game/tile_set.h"
#include "input/keyboard.h"
#include "tools/sim/simulator.h"

namespace {

// Pictures, sounds and sheets loaded at start-up, constant tables and scratch text: not state.
const std::set<std::string> NotState = {
    "BackdropObjects", "DeathPicture", "StoryPicture", "TitlePicture", "WinPicture", "ScratchBitmap",
    "TileSetObject",   "FireSound",    "HitSound",     "PunchSound",   "VoiceSound", "LevelMap",
    "ErrorText",       "StatusText",   "BackdropFiles", "Bosses",      "GroupsWithObjects",
    "GroupsWithShots", "TileSheets",   "LevelBlocks",
    // Which sheet the tile set was cut from: a snapshot keeps it as the set to show again.
    "sheetRead",       "shown",
};

TEST(GameSnapshot, HoldsEveryWritableGlobalOfTheGameButItsPicturesSoundsAndTables)
{
    std::ifstream listing(QUORAX_GAME_GLOBALS);
    ASSERT_TRUE(listing) << QUORAX_GAME_GLOBALS;
    std::set<std::string> held;
    for (const char* name : GameSnapshotNames()) held.insert(name);
    std::set<std::string> seen;
    std::string line;
    while (std::getline(listing, line)) {
        // "0000000000000000 B WorldPosition", "0000000000000010 b (anonymous namespace)::ErrorText"
        std::istringstream fields(line);
        std::string address, type, name;
        if (!(fields >> address >> type) || type.size() != 1 || std::string("BbDd").find(type) == std::string::npos) continue;
        std::getline(fields >> std::ws, name);
        // The compiler's and the sanitizers' own (a guard, "__odr_asan.X") are none of the game's.
        if (name.rfind("guard variable", 0) == 0 || name.rfind("__", 0) == 0 ||
            name.find("Parts()::parts") != std::string::npos)
            continue;
        const std::string anonymous = "(anonymous namespace)::";
        if (name.rfind(anonymous, 0) == 0) name = name.substr(anonymous.size());
        seen.insert(name);
        EXPECT_TRUE(held.count(name) || NotState.count(name)) << name << " is kept by the game but not by a snapshot";
    }
    for (const std::string& name : held) EXPECT_TRUE(seen.count(name)) << name << " is no global of the game";
    EXPECT_GE(seen.size(), held.size());
}

std::string Dump()
{
    std::ostringstream out;
    DumpGameState(out);
    return out.str();
}

// The back buffer's pixels and the colours they stand for.
std::string Picture()
{
    SDL_Surface* back = TheDisplay.backSurface;
    const SDL_Palette* palette = TheDisplay.displayPalette;
    return std::string(static_cast<const char*>(back->pixels), static_cast<std::size_t>(back->pitch) * back->h) +
           std::string(reinterpret_cast<const char*>(palette->colors), sizeof(SDL_Color) * palette->ncolors);
}

// Land 4 and its tile set, then the start-up state put back: F1 then plays land 1 exactly as it
// did from the start, in its own tiles and palette.
TEST(GameSnapshot, PutBackTheGameGoesOnAsFromThereInItsOwnTileSet)
{
    ASSERT_TRUE(StartSimulator()) << SimulatorError();
    ASSERT_TRUE(RunPasses(1));  // the title, its voice played once for the process
    const GameSnapshot start = TakeGameSnapshot();
    const std::string startDump = Dump();
    ASSERT_TRUE(RunPasses(1, {DIK_F1}));
    ASSERT_TRUE(RunPasses(200, {DIK_RIGHT}));
    const std::string land1 = Dump(), land1Picture = Picture();
    PutGameSnapshot(start);
    ASSERT_EQ(GameState, GameStateTitle);
    ASSERT_TRUE(RunPasses(1, {DIK_F4}));
    ASSERT_TRUE(RunPasses(100, {DIK_RIGHT}));
    ASSERT_TRUE(RunPasses(2, {DIK_RMENU}));  // a punch, which puts its pose in the hero's walking slot
    ASSERT_EQ(TileSetShown(), 4);
    PutGameSnapshot(start);
    EXPECT_EQ(TileSetShown(), 1);
    EXPECT_EQ(Dump(), startDump);
    ASSERT_TRUE(RunPasses(1, {DIK_F1}));
    ASSERT_TRUE(RunPasses(200, {DIK_RIGHT}));
    EXPECT_EQ(Dump(), land1);
    EXPECT_TRUE(Picture() == land1Picture) << "land 1 is drawn otherwise after land 4 and the snapshot";
}

}  // namespace
