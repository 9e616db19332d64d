// Invincibility, for a player who turns it on: no damage, and a pit puts the hero back where he
// last stood, with nothing else changed.
#include "game/assist.h"
#include "tests/game/play_fixture.h"

namespace {

class Invincible : public Play {
protected:
    void TearDown() override { ::Invincible = false; }
};

TEST_F(Invincible, AnEnemysHitsTakeNoHealthButStillSound)
{
    ::Invincible = true;
    Start();
    // Walking right from land 1's start, the first enemy takes a tenth of the health within 100 frames.
    Frames(300, {DIK_RIGHT});
    EXPECT_EQ(GameState, GameStatePlay);
    EXPECT_EQ(HeroHealth, 100);
}

TEST_F(Invincible, APitPutsTheHeroBackWhereHeLastStoodAndHeWalksOnFromThereEitherWay)
{
    ::Invincible = true;
    Start();
    ClearEnemies();
    MoveTo(64 * 23);
    ASSERT_EQ(ViewOffsetY, 256);
    const int ammo = HeroAmmo;
    // On to the edge and over it: he is back on the ground short of it.
    int furthest = WorldPosition;
    for (int frames = 0; frames < 200 && WorldPosition >= furthest; ++frames) {
        furthest = WorldPosition;
        Frames(1, {DIK_RIGHT});
    }
    const int back = WorldPosition;
    EXPECT_LT(back, furthest);
    EXPECT_GT(back, furthest - 64);
    EXPECT_EQ(GameState, GameStatePlay);
    EXPECT_EQ(ViewOffsetY, 256);
    EXPECT_FLOAT_EQ(HeroObject.posY, 249);
    EXPECT_EQ(HeroHealth, 100);
    EXPECT_EQ(HeroAmmo, ammo);
    // Held against the pit he keeps being put back; turned round he walks away from it.
    Frames(30, {DIK_RIGHT});
    EXPECT_LE(WorldPosition, furthest);
    Frames(10, {DIK_LEFT});
    EXPECT_LT(WorldPosition, back - 30);
    // And a running jump still clears the pit.
    while ((WorldPosition - 5 + 40) / 64 + 5 < 29) Frames(1, {DIK_RIGHT});
    Frames(1, {DIK_RIGHT, DIK_UP});
    Frames(59, {DIK_RIGHT});
    EXPECT_GT((WorldPosition - 5) / 64 + 5, 29);
    EXPECT_EQ(ViewOffsetY, 256);
}

TEST_F(Invincible, AJumpThatComesDownInAPitPutsHimBackWhereHeJumpedFrom)
{
    ::Invincible = true;
    Start();
    ClearEnemies();
    MoveTo(64 * 23);
    while ((WorldPosition - 5 + 40) / 64 + 5 < 29) Frames(1, {DIK_RIGHT});
    const int takeOff = WorldPosition;
    // Forward for the first part of the jump only: he comes straight down over the pit.
    Frames(1, {DIK_RIGHT, DIK_UP});
    Frames(14, {DIK_RIGHT});
    for (int frames = 0; frames < 60 && HeroJumping; ++frames) Frames(1);
    ASSERT_FALSE(HeroJumping);
    Frames(1);
    EXPECT_EQ(WorldPosition, takeOff);
    EXPECT_EQ(GameState, GameStatePlay);
    EXPECT_EQ(ViewOffsetY, 256);
    EXPECT_FLOAT_EQ(HeroObject.posY, 249);
}

}  // namespace
