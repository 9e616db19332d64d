#include "game/assist.h"

#include "game/assets.h"
#include "game/hero.h"
#include "game/world.h"

bool Invincible = false;

namespace {

struct Footing {
    bool known = false;
    int worldPosition = 0;
    int viewOffsetY = 0;
    float heroY = 0;
};

Footing footing;

}  // namespace

void NoteFooting()
{
    // Midway through settling after a step down the hero's height is on its way: not a place to
    // put him back to.
    if (StepDownActive) return;
    footing = Footing{true, WorldPosition, ViewOffsetY, HeroObject.posY};
}

void ForgetFooting() { footing = Footing{}; }

void PutHeroBack()
{
    if (!footing.known) return;
    const int dx = footing.worldPosition - WorldPosition;
    const int dy = footing.viewOffsetY - ViewOffsetY;
    WorldPosition = footing.worldPosition;
    ShiftWorldObjectsX(dx);
    ViewOffsetY = footing.viewOffsetY;
    if (dy != 0) ShiftWorldObjectsY(dy);
    HeroObject.posY = footing.heroY;
    StepDownActive = false;
    StepDownFrames = 0;
}
