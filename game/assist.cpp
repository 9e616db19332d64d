#include "game/assist.h"

#include "game/assets.h"
#include "game/hero.h"
#include "game/world.h"

bool Invincible = false;
Footing LastFooting;

void NoteFooting()
{
    // Midway through settling after a step down the hero's height is on its way: not a place to
    // put him back to.
    if (StepDownActive) return;
    LastFooting = Footing{true, WorldPosition, ViewOffsetY, HeroObject.posY};
}

void ForgetFooting() { LastFooting = Footing{}; }

void PutHeroBack()
{
    if (!LastFooting.known) return;
    const int dx = LastFooting.worldPosition - WorldPosition;
    const int dy = LastFooting.viewOffsetY - ViewOffsetY;
    WorldPosition = LastFooting.worldPosition;
    ShiftWorldObjectsX(dx);
    ViewOffsetY = LastFooting.viewOffsetY;
    if (dy != 0) ShiftWorldObjectsY(dy);
    HeroObject.posY = LastFooting.heroY;
    StepDownActive = false;
    StepDownFrames = 0;
}
