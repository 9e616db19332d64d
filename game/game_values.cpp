/*
 * Reports the game's values one by one to a GameValueVisitor, each as a single Int or Float call
 * with a name such as "Barb[2].posX" or "RDino.hitPoints". VisitGameValues fixes the order: the
 * state and world offsets, then the hero, then enemy groups and bosses interleaved, ending with
 * NinjaThrowsLeft. Enemy groups share VisitGroup, and a bit mask picks the per-enemy counters each
 * kind reports. Bosses share VisitBossCommon and then add either thrower or chaser fields. Because
 * the visitor sees names and order exactly, renaming, adding or reordering a call changes
 * everything built from the stream.
 */
#include "game/game_values.h"

#include "game/assets.h"
#include "game/enemies.h"
#include "game/game_state.h"
#include "game/hero.h"
#include "game/world.h"

namespace {

// Bit flags, combined with |, that choose which optional per-enemy fields VisitGroup reports.
enum Counters : unsigned {
    PatrolCount = 1u << 0,
    ShotTravel = 1u << 1,
    FrameTicks = 1u << 2,
    ShotSlow = 1u << 3,
    // These three always go out together, under a single bit.
    Hover = 1u << 4,  // shotActive, bobDown, bobSteps
    Shots = 1u << 5,
};

// Visits the first count enemies of the group, each under the prefix kind[i]. The fixed fields
// always come first and the optional ones follow in a set order, whatever order the mask's bits
// were joined in. With PatrolCount | FrameTicks (value 5), Barb[0] gives posX, posY, currentFrame,
// contactPos, floorOffset, engaged, patrolCount, nextFrame and frameTicks.
void VisitGroup(GameValueVisitor& out, const char* kind, const EnemyGroup& group, int count, unsigned counters)
{
    for (int i = 0; i < count; ++i) {
        // Built once per enemy; every field name appends to it.
        const std::string at = std::string(kind) + '[' + std::to_string(i) + "].";
        out.Float(at + "posX", group.objects[i].posX);
        out.Float(at + "posY", group.objects[i].posY);
        out.Int(at + "currentFrame", group.objects[i].currentFrame);
        out.Int(at + "contactPos", group.contactPos[i]);
        out.Int(at + "floorOffset", group.floorOffset[i]);
        out.Int(at + "engaged", group.engaged[i]);
        if (counters & PatrolCount) out.Int(at + "patrolCount", group.patrolCount[i]);
        if (counters & ShotTravel) out.Int(at + "shotTravel", group.shotTravel[i]);
        out.Int(at + "nextFrame", group.nextFrame[i]);
        if (counters & FrameTicks) out.Int(at + "frameTicks", group.frameTicks[i]);
        if (counters & ShotSlow) out.Int(at + "shotSlow", group.shotSlow[i]);
        if (counters & Hover) {
            out.Int(at + "shotActive", group.shotActive[i]);
            out.Int(at + "bobDown", group.bobDown[i]);
            out.Int(at + "bobSteps", group.bobSteps[i]);
        }
        if (counters & Shots) {
            out.Float(at + "shot.posX", group.shots[i].posX);
            out.Float(at + "shot.posY", group.shots[i].posY);
        }
    }
}

// The fields every boss reports. at must already end in '.', since field names are appended to it
// directly.
void VisitBossCommon(GameValueVisitor& out, const std::string& at, const BossState& boss)
{
    out.Float(at + "posX", boss.object.posX);
    out.Float(at + "posY", boss.object.posY);
    out.Int(at + "currentFrame", boss.object.currentFrame);
    out.Int(at + "nextFrame", boss.nextFrame);
    out.Int(at + "contactPos", boss.contactPos);
    out.Int(at + "hitPoints", boss.hitPoints);
    out.Int(at + "engaged", boss.engaged);
}

// strikes adds strikeFrame between shotTravel and frameTicks. RDino passes true and Ninja false.
void VisitThrower(GameValueVisitor& out, const char* kind, const BossState& boss, bool strikes)
{
    const std::string at = std::string(kind) + '.';
    VisitBossCommon(out, at, boss);
    out.Int(at + "shotTravel", boss.shotTravel);
    if (strikes) out.Int(at + "strikeFrame", boss.strikeFrame);
    out.Int(at + "frameTicks", boss.frameTicks);
    out.Float(at + "projectile.posX", boss.projectile.posX);
    out.Float(at + "projectile.posY", boss.projectile.posY);
}

// Fields of a boss that moves after the hero. It has no projectile, so it reports patrol and chase
// flags instead.
void VisitChaser(GameValueVisitor& out, const char* kind, const BossState& boss)
{
    const std::string at = std::string(kind) + '.';
    VisitBossCommon(out, at, boss);
    out.Int(at + "patrolCount", boss.patrolCount);
    out.Int(at + "frameTicks", boss.frameTicks);
    out.Int(at + "chaseLeftPending", boss.chaseLeftPending);
    out.Int(at + "chaseRightPending", boss.chaseRightPending);
}

// The hero's counters and flags, then his object's position and animation state, then his shot's
// position. All names are given without a prefix.
void VisitHero(GameValueVisitor& out)
{
    out.Int("HeroHealth", HeroHealth);
    out.Int("HeroAmmo", HeroAmmo);
    // Four entries, named TileSetLoaded[0] to TileSetLoaded[3].
    for (int i = 0; i < 4; ++i) out.Int("TileSetLoaded[" + std::to_string(i) + "]", TileSetLoaded[i]);
    out.Int("BetweenSegments", BetweenSegments);
    out.Int("AnimateHero", AnimateHero);
    out.Int("ActionPose", ActionPose);
    out.Int("WallAhead", WallAhead);
    out.Int("PunchActive", PunchActive);
    out.Int("BossPunched", BossPunched);
    out.Int("ActionSoundPlayed", ActionSoundPlayed);
    out.Int("BlockWalkLeft", BlockWalkLeft);
    out.Int("BlockWalkRight", BlockWalkRight);
    out.Int("ShotInFlight", ShotInFlight);
    out.Int("HeroShotTravel", HeroShotTravel);
    out.Int("ShotFlyingRight", ShotFlyingRight);
    out.Int("ShotFlyingLeft", ShotFlyingLeft);
    out.Int("ShotBlocked", ShotBlocked);
    out.Int("HeroJumping", HeroJumping);
    out.Int("JumpCounter", JumpCounter);
    out.Int("JumpOffset", JumpOffset);
    out.Int("LedgeContact", LedgeContact);
    out.Int("StepDownActive", StepDownActive);
    out.Int("StepDownFrames", StepDownFrames);
    out.Float("HeroObject.posX", HeroObject.posX);
    out.Float("HeroObject.posY", HeroObject.posY);
    out.Int("HeroObject.currentAnim", HeroObject.currentAnim);
    out.Int("HeroObject.currentFrame", HeroObject.currentFrame);
    out.Int("HeroObject.animStep", HeroObject.animStep);
    out.Int("HeroObject.animTicks", HeroObject.animTicks);
    out.Float("HeroShotObject.posX", HeroShotObject.posX);
    out.Float("HeroShotObject.posY", HeroShotObject.posY);
}

}  // namespace

void VisitGameValues(GameValueVisitor& out)
{
    out.Int("GameState", GameState);
    out.Int("WorldPosition", WorldPosition);
    out.Int("ViewOffsetY", ViewOffsetY);
    out.Int("SegmentNumber", SegmentNumber);
    VisitHero(out);
    // The mask shared by the enemies that only walk: a patrol count and a frame tick counter.
    constexpr unsigned WalkerCounters = PatrolCount | FrameTicks;
    VisitGroup(out, "Barb", Barb, BarbCount, WalkerCounters);
    VisitGroup(out, "Dino", Dino, DinoCount, WalkerCounters);
    VisitThrower(out, "RDino", RDino, true);
    VisitGroup(out, "Pirate", Pirate, PirateCount, WalkerCounters);
    VisitGroup(out, "Archer", Archer, ArcherCount, ShotTravel | Shots);
    VisitThrower(out, "Ninja", Ninja, false);
    VisitGroup(out, "ArmyMan", ArmyMan, ArmyManCount, WalkerCounters);
    VisitGroup(out, "FlyDroid", FlyDroid, FlyDroidCount, ShotTravel | Hover | Shots);
    VisitChaser(out, "GroundDroid", GroundDroid);
    VisitGroup(out, "SkelGround", SkelGround, SkelGroundCount, WalkerCounters);
    VisitGroup(out, "SkelShoot", SkelShoot, SkelShootCount, ShotTravel | ShotSlow | Shots);
    VisitChaser(out, "Devil", Devil);
    // Last in the list, after every enemy.
    out.Int("NinjaThrowsLeft", NinjaThrowsLeft);
}
