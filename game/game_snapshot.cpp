/*
 * Saves and restores play by raw bytes: Parts() names a fixed list of globals, and
 * TakeGameSnapshot copies each one's bytes, in that order, into one vector. PutGameSnapshot checks
 * the total size, cuts the tile set again if another is on show, and copies the bytes back in the
 * same order. Around that copy it keeps the hero's live animation list pointers and then reloads
 * his two walking slots from the saved frames. GameSnapshotNames reads the same list, so names and
 * byte layout always agree.
 */
#include "game/game_snapshot.h"

#include <cstring>
#include <type_traits>

#include "blitter/blitter_object.h"
#include "game/assets.h"
#include "game/assist.h"
#include "game/backdrop.h"
#include "game/enemies.h"
#include "game/game_state.h"
#include "game/hero.h"
#include "game/hero_position.h"
#include "game/tile_set.h"
#include "game/world.h"

namespace {

// One global in the snapshot: its name, its address and how many of its bytes are copied.
struct Part {
    const char* name;
    void* at;
    std::size_t size;
};

// Plain values only: their bytes are all there is to them. The blitter objects' frames and
// animation lists are those made at start-up, the same before and after, but for the hero's
// walking slots (below).
template <typename T>
Part Of(const char* name, T& value)
{
    // Rejects at compile time any type that memcpy cannot copy by its bytes alone.
    static_assert(std::is_trivially_copyable_v<T>);
    return {name, &value, sizeof value};
}

const std::vector<Part>& Parts()
{
    // Built once, on the first call. Its order is the byte layout of every snapshot, so a
    // reordered list reads old bytes into the wrong globals. Only a change in total size is
    // caught, by PutGameSnapshot's check.
    static const std::vector<Part> parts = {
        Of("GameState", GameState),
        Of("WorldPosition", WorldPosition),
        Of("ViewOffsetY", ViewOffsetY),
        Of("SegmentNumber", SegmentNumber),
        Of("HeroHealth", HeroHealth),
        Of("HeroAmmo", HeroAmmo),
        Of("TileSetLoaded", TileSetLoaded),
        Of("BetweenSegments", BetweenSegments),
        Of("AnimateHero", AnimateHero),
        Of("ActionPose", ActionPose),
        Of("WallAhead", WallAhead),
        Of("PunchActive", PunchActive),
        Of("BossPunched", BossPunched),
        Of("ActionSoundPlayed", ActionSoundPlayed),
        Of("BlockWalkLeft", BlockWalkLeft),
        Of("BlockWalkRight", BlockWalkRight),
        Of("ShotInFlight", ShotInFlight),
        Of("HeroShotTravel", HeroShotTravel),
        Of("ShotFlyingRight", ShotFlyingRight),
        Of("ShotFlyingLeft", ShotFlyingLeft),
        Of("ShotBlocked", ShotBlocked),
        Of("HeroJumping", HeroJumping),
        Of("JumpCounter", JumpCounter),
        Of("JumpOffset", JumpOffset),
        Of("LedgeContact", LedgeContact),
        Of("StepDownActive", StepDownActive),
        Of("StepDownFrames", StepDownFrames),
        Of("HeroTileRow", HeroTileRow),
        Of("HeroWallColumn", HeroWallColumn),
        Of("HeroObject", HeroObject),
        Of("HeroShotObject", HeroShotObject),
        Of("Invincible", Invincible),
        Of("LastFooting", LastFooting),
        Of("Barb", Barb),
        Of("Dino", Dino),
        Of("Pirate", Pirate),
        Of("Archer", Archer),
        Of("ArmyMan", ArmyMan),
        Of("FlyDroid", FlyDroid),
        Of("SkelGround", SkelGround),
        Of("SkelShoot", SkelShoot),
        Of("RDino", RDino),
        Of("Ninja", Ninja),
        Of("GroundDroid", GroundDroid),
        Of("Devil", Devil),
        Of("NinjaThrowsLeft", NinjaThrowsLeft),
        Of("BackdropShown", BackdropShown),
    };
    return parts;
}

// The hero's two walking slots: a punch loads its pose into them anew, freeing the lists that were
// there, so a snapshot keeps their frames, never their addresses.
constexpr int HeroWalks[2] = {AnimWalkRight, AnimWalkLeft};

// Copies a list's frames up to its first negative entry, stopping at 64 entries; a null list gives
// no frames. For example {3, 4, 5, -1} gives {3, 4, 5}.
std::vector<int> FramesOf(const int* list)
{
    std::vector<int> frames;
    for (int i = 0; list && list[i] >= 0 && i < 64; ++i) frames.push_back(list[i]);
    return frames;
}

}  // namespace

GameSnapshot TakeGameSnapshot()
{
    GameSnapshot snapshot;
    snapshot.tileSet = TileSetShown();
    // Read through the slots' current pointers, so it stores the frames themselves and not where
    // they were kept.
    for (int i = 0; i < 2; ++i) snapshot.heroWalks[i] = FramesOf(HeroObject.animLists[HeroWalks[i]]);
    for (const Part& part : Parts()) {
        const auto* bytes = static_cast<const unsigned char*>(part.at);
        snapshot.bytes.insert(snapshot.bytes.end(), bytes, bytes + part.size);
    }
    return snapshot;
}

void PutGameSnapshot(const GameSnapshot& snapshot)
{
    std::size_t size = 0;
    for (const Part& part : Parts()) size += part.size;
    // A byte count that differs from the list's total leaves every value as it is.
    if (snapshot.bytes.size() != size) return;  // not one TakeGameSnapshot gave
    // The sheet first: loading it chooses a backdrop, which the values then put back.
    if (snapshot.tileSet != TileSetShown()) LoadTileSet(snapshot.tileSet);
    // The byte copy below overwrites HeroObject, animation list pointers included, with the
    // addresses saved at snapshot time. Those lists may have been freed since, so the live
    // pointers are kept here and put back afterwards.
    int* lists[MaxBlitterAnims];
    std::memcpy(lists, HeroObject.animLists, sizeof lists);
    std::size_t at = 0;
    for (const Part& part : Parts()) {
        std::memcpy(part.at, snapshot.bytes.data() + at, part.size);
        at += part.size;
    }
    // The hero's other fields stay as the snapshot had them; only his list pointers are the
    // current ones.
    std::memcpy(HeroObject.animLists, lists, sizeof lists);
    for (int i = 0; i < 2; ++i) {
        const std::vector<int>& frames = snapshot.heroWalks[i];
        // A slot is reloaded only when its frames differ from the saved ones, for example when a
        // punch took place after the snapshot.
        if (FramesOf(HeroObject.animLists[HeroWalks[i]]) != frames)
            LoadBlitterAnimation(&HeroObject, HeroWalks[i], static_cast<int>(frames.size()), frames.data());
    }
}

// One name per Part, in the same order as the bytes.
std::vector<const char*> GameSnapshotNames()
{
    std::vector<const char*> names;
    for (const Part& part : Parts()) names.push_back(part.name);
    return names;
}
