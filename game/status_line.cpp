#include "game/status_line.h"

#include <cstdio>

#include "display/display.h"
#include "display/hero_status.h"
#include "display/text.h"
#include "game/assist.h"
#include "game/world.h"

namespace {

constexpr COLORREF StatusColour = 0x3232FF;  // red 255, green 50, blue 50
constexpr COLORREF AssistColour = 0x30C8FF;  // the gold of the pause menu's title
char StatusText[80];

}  // namespace

// Ringed in the darkest colour, so the red reads on light planks, bars and grass as on the night.
void DrawStatusLine()
{
    const int y = TheDisplay.screenHeight - 479;
    std::snprintf(StatusText, sizeof StatusText, "HEALTH: %d", HeroHealth);
    DrawOutlinedText(StatusText, 5, y, StatusColour, StatusTextSize, TheDisplay.backSurface);
    // The player turned invincibility on: the health beside it counts for nothing.
    if (Invincible)
        DrawOutlinedText("INVINCIBLE", 5 + OutlinedTextWidth(StatusText, StatusTextSize) + 6, y, AssistColour,
                         StatusTextSize, TheDisplay.backSurface);
    std::snprintf(StatusText, sizeof StatusText, "QUORAX BULLETS: %d", HeroAmmo);
    DrawOutlinedText(StatusText, 515, y, StatusColour, StatusTextSize, TheDisplay.backSurface);
    // The large copy beside a picture shown too small for this line.
    ShowHeroStatus(HeroHealth, HeroAmmo);
}
