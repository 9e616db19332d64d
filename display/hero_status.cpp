#include "display/hero_status.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "display/text.h"
#include "input/touch_layout.h"

namespace {

// The status line's red, and a dimmer one for the words over the numbers.
constexpr SDL_Color Red{255, 50, 50, 255}, Label{200, 150, 140, 255};
constexpr SDL_Color BarEdge{255, 50, 50, 255}, BarEmpty{48, 12, 12, 255};
constexpr int FullHealth = 100;

// A text's texture, made again only when the text changes.
struct Text {
    std::string shown;
    SDL_Texture* texture = nullptr;
};

bool shown = false;
int health = 0, bullets = 0;
SDL_Renderer* owner = nullptr;
Text healthLabel, bulletsLabel, healthNumber, bulletsNumber;

void Release(Text& text)
{
    SDL_DestroyTexture(text.texture);
    text = Text{};
}

SDL_Texture* TextureOf(SDL_Renderer* renderer, Text& text, const std::string& wanted)
{
    if (text.texture && text.shown == wanted) return text.texture;
    Release(text);
    SDL_Surface* surface = RenderLabel(wanted.c_str());
    if (!surface) return nullptr;
    text.texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (text.texture) SDL_SetTextureScaleMode(text.texture, SDL_ScaleModeLinear);
    text.shown = wanted;
    return text.texture;
}

// The text in letters of `size` output pixels (rendered at LabelTextSize), its left edge at x.
void Draw(SDL_Renderer* renderer, Text& text, const std::string& wanted, float x, float y, float size,
          SDL_Color colour)
{
    SDL_Texture* texture = TextureOf(renderer, text, wanted);
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || h == 0) return;
    const float scale = size / LabelTextSize;
    const SDL_FRect into{x, y, w * scale, h * scale};
    SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
    SDL_RenderCopyF(renderer, texture, nullptr, &into);
}

void Fill(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color colour)
{
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(renderer, &rect);
}

}  // namespace

void ShowHeroStatus(int heroHealth, int heroBullets)
{
    shown = true;
    health = heroHealth;
    bullets = heroBullets;
}

void HideHeroStatus() { shown = false; }

void DrawHeroStatus(SDL_Renderer* renderer, const ScreenRect& rect, float scaleX, float scaleY)
{
    if (!shown || rect.width == 0) return;
    if (owner != renderer) ReleaseHeroStatusDrawing();
    owner = renderer;
    // Laid out in window pixels on a rectangle HeroStatusWidth x HeroStatusHeight: a word in
    // 16-pixel letters over a number in 24-pixel ones, the bar under the health.
    const float x = rect.x * scaleX, y = rect.y * scaleY, w = rect.width * scaleX;
    const auto Y = [&](float at) { return y + at * scaleY; };
    Draw(renderer, healthLabel, "HEALTH", x, Y(0), 16 * scaleY, Label);
    Draw(renderer, healthNumber, std::to_string(health), x, Y(19), 24 * scaleY, Red);
    const float share = std::clamp(static_cast<float>(health) / FullHealth, 0.0f, 1.0f);
    Fill(renderer, {x, Y(50), w, 9 * scaleY}, BarEdge);
    Fill(renderer, {x + scaleX, Y(51), w - 2 * scaleX, 7 * scaleY}, BarEmpty);
    Fill(renderer, {x + scaleX, Y(51), (w - 2 * scaleX) * share, 7 * scaleY}, Red);
    Draw(renderer, bulletsLabel, "BULLETS", x, Y(65), 16 * scaleY, Label);
    Draw(renderer, bulletsNumber, std::to_string(bullets), x, Y(84), 24 * scaleY, Red);
}

void ReleaseHeroStatusDrawing()
{
    for (Text* text : {&healthLabel, &bulletsLabel, &healthNumber, &bulletsNumber}) Release(*text);
    owner = nullptr;
}
