// The prompts name the button the game reads, as the pad in hand marks it.
#include <SDL.h>
#include <gtest/gtest.h>

#include "display/prompt_glyphs.h"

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

}  // namespace
