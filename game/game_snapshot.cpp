#include "game/game_snapshot.h"

#include <cstring>
#include <type_traits>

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

struct Part {
    const char* name;
    void* at;
    std::size_t size;
};

// Plain values only: their bytes are all there is to them. The blitter objects' frame pointers
// are the pictures made at start-up, the same before and after.
template <typename T>
Part Of(const char* name, T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return {name, &value, sizeof value};
}

const std::vector<Part>& Parts()
{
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

}  // namespace

GameSnapshot TakeGameSnapshot()
{
    GameSnapshot snapshot;
    snapshot.tileSet = TileSetShown();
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
    if (snapshot.bytes.size() != size) return;  // not one TakeGameSnapshot gave
    // The sheet first: loading it chooses a backdrop, which the values then put back.
    if (snapshot.tileSet != TileSetShown()) LoadTileSet(snapshot.tileSet);
    std::size_t at = 0;
    for (const Part& part : Parts()) {
        std::memcpy(part.at, snapshot.bytes.data() + at, part.size);
        at += part.size;
    }
}

std::vector<const char*> GameSnapshotNames()
{
    std::vector<const char*> names;
    for (const Part& part : Parts()) names.push_back(part.name);
    return names;
}
