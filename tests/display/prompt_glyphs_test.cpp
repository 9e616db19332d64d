// The prompts name the button the game reads, as the pad in hand marks it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "display/prompt_glyphs.h"
#include "display/text.h"

namespace {

// SDL names a Nintendo pad's buttons by their labels unless told otherwise: then its A is the
// button at the bottom, labelled B, and the prompt must say B for what the game reads as A.
TEST(PromptGlyphs, ANintendoPadsButtonIsNamedByItsLabelAsSdlReadsIt)
{
    EXPECT_STREQ(PadButtonName(InputDevice::Nintendo, PadButton::A), "A");
    EXPECT_STREQ(PadButtonName(InputDevice::Nintendo, PadButton::X), "X");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    EXPECT_STREQ(PadButtonName(InputDevice::Nintendo, PadButton::A), "B");
    EXPECT_STREQ(PadButtonName(InputDevice::Nintendo, PadButton::B), "A");
    EXPECT_STREQ(PadButtonName(InputDevice::Nintendo, PadButton::Y), "X");
    EXPECT_STREQ(PadButtonName(InputDevice::Xbox, PadButton::A), "A");  // the hint is Nintendo's only
}

TEST(PromptGlyphs, EachMakerNamesItsMiddleButtonsAndPlayStationDrawsShapes)
{
    EXPECT_STREQ(PadButtonName(InputDevice::Xbox, PadButton::Back), "VIEW");
    EXPECT_STREQ(PadButtonName(InputDevice::Xbox, PadButton::Start), "MENU");
    EXPECT_STREQ(PadButtonName(InputDevice::PlayStation, PadButton::Back), "SHARE");
    EXPECT_STREQ(PadButtonName(InputDevice::PlayStation5, PadButton::Back), "CREATE");
    EXPECT_STREQ(PadButtonName(InputDevice::PlayStation5, PadButton::Start), "OPTIONS");
    EXPECT_STREQ(PadButtonName(InputDevice::Nintendo, PadButton::Start), "+");
    EXPECT_STREQ(PadButtonName(InputDevice::Pad, PadButton::Back), "BACK");
    EXPECT_STREQ(PadButtonName(InputDevice::PlayStation, PadButton::A), "");  // the cross, a shape
}

TEST(PromptGlyphs, EachMakerNamesItsShouldersSticksAndExtraButton)
{
    struct Names { InputDevice kind; const char *shoulder, *stick, *misc; };
    for (const Names& n : {Names{InputDevice::Xbox, "RB", "LS", "SHARE"}, Names{InputDevice::Pad, "RB", "LS", "MISC"},
                           Names{InputDevice::PlayStation, "R1", "L3", "MISC"},
                           Names{InputDevice::PlayStation5, "R1", "L3", "MIC"},
                           Names{InputDevice::Nintendo, "R", "LS", "CAPTURE"}}) {
        EXPECT_STREQ(PadButtonName(n.kind, PadButton::RightShoulder), n.shoulder);
        EXPECT_STREQ(PadButtonName(n.kind, PadButton::LeftStick), n.stick);
        EXPECT_STREQ(PadButtonName(n.kind, PadButton::Misc), n.misc);
    }
    EXPECT_STREQ(PadButtonName(InputDevice::Nintendo, PadButton::LeftShoulder), "L");
    // SDL's second paddle is the upper left one, which the Elite marks P3.
    EXPECT_STREQ(PadButtonName(InputDevice::Xbox, PadButton::Paddle2), "P3");
    EXPECT_STREQ(PadButtonName(InputDevice::Xbox, PadButton::Paddle3), "P2");
}

TEST(PromptGlyphs, EverySdlButtonAPlayerMayBindHasAGlyphOfItsOwn)
{
    std::set<PadButton> drawn;
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        const PadButton glyph = PadButtonOfController(button);
        if (button == SDL_CONTROLLER_BUTTON_GUIDE || button == SDL_CONTROLLER_BUTTON_TOUCHPAD)
            EXPECT_EQ(glyph, PadButton::None) << button;
        else
            EXPECT_TRUE(glyph != PadButton::None && drawn.insert(glyph).second) << button;
    }
    EXPECT_EQ(PadButtonOfController(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), PadButton::LeftShoulder);
    EXPECT_EQ(PadButtonOfController(SDL_CONTROLLER_BUTTON_DPAD_DOWN), PadButton::DpadDown);
    EXPECT_EQ(PadButtonOfController(SDL_CONTROLLER_BUTTON_PADDLE2), PadButton::Paddle2);
    EXPECT_EQ(PadButtonOfController(-1), PadButton::None);
    EXPECT_EQ(PadButtonOfController(99), PadButton::None);
}

// A prompt lays out its row by measuring first, so a glyph keeps to the width it measured; a
// direction is the d-pad with its own arm lit, and nothing else is.
TEST(PromptGlyphs, EachGlyphDrawsWithinItsWidthAndADirectionLightsItsArm)
{
    constexpr int Left = 20, Top = 5, H = PromptGlyphHeight;
    constexpr Uint8 Lit = 200;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 160, 30, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(surface, nullptr);
    SDL_Color colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = SDL_Color{Uint8(i), Uint8(i), Uint8(i), 255};
    colours[Lit] = SDL_Color{255, 240, 192, 255};
    SDL_SetPaletteColors(surface->format->palette, colours, 0, 256);
    const auto* pixels = static_cast<const Uint8*>(surface->pixels);
    for (InputDevice kind : {InputDevice::Xbox, InputDevice::PlayStation5, InputDevice::Nintendo}) {
        for (int b = static_cast<int>(PadButton::Dpad); b <= static_cast<int>(PadButton::Paddle4); ++b) {
            const auto button = static_cast<PadButton>(b);
            SDL_FillRect(surface, nullptr, 0);
            const int width = DrawPadButton(kind, button, Left, Top, H, nullptr);
            EXPECT_GT(width, 0) << b;
            EXPECT_EQ(DrawPadButton(kind, button, Left, Top, H, surface), width) << b;
            int inside = 0, outside = 0, lit = 0, x = 0, y = 0;  // the lit pixels' x and y about the middle
            for (int row = 0; row < surface->h; ++row)
                for (int column = 0; column < surface->w; ++column) {
                    const Uint8 pixel = pixels[row * surface->pitch + column];
                    if (!pixel) continue;
                    const bool within = column >= Left && column < Left + width && row >= Top && row < Top + H;
                    ++(within ? inside : outside);
                    if (pixel != Lit) continue;
                    ++lit;
                    x += 2 * (column - Left) + 1 - H;
                    y += 2 * (row - Top) + 1 - H;
                }
            EXPECT_GT(inside, 0) << b;
            EXPECT_EQ(outside, 0) << b;
            const int dx = (button == PadButton::DpadRight) - (button == PadButton::DpadLeft);
            const int dy = (button == PadButton::DpadDown) - (button == PadButton::DpadUp);
            EXPECT_EQ(lit > 0, dx || dy) << b;
            EXPECT_EQ((x > 0) - (x < 0), dx) << b;
            EXPECT_EQ((y > 0) - (y < 0), dy) << b;
        }
    }
    SDL_FreeSurface(surface);
    ShutdownText();
}

}  // namespace
