// The prompts kept drawn between frames always look as if drawn afresh.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/prompts.h"
#include "display/display.h"
#include "input/input_device.h"
#include "tools/sim/simulator.h"

namespace {

std::vector<uint8_t> BackBuffer()
{
    SDL_Surface* back = TheDisplay.backSurface;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < back->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(back->pixels) + y * back->pitch;
        pixels.insert(pixels.end(), row, row + back->w);
    }
    return pixels;
}

std::vector<uint8_t> TitleDrawnAfresh()
{
    ReleasePromptLayers();
    EXPECT_TRUE(RunPasses(1));
    return BackBuffer();
}

class Prompts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartSimulator()) << SimulatorError(); }
};

TEST_F(Prompts, TheTitleFollowsTheDeviceInHandAndDrawsAsAfresh)
{
    ASSERT_TRUE(RunPasses(1));
    const std::vector<uint8_t> keyboard = BackBuffer();
    UseDevice(InputDevice::PlayStation);
    ASSERT_TRUE(RunPasses(1));
    const std::vector<uint8_t> pad = BackBuffer();
    EXPECT_NE(pad, keyboard);
    EXPECT_EQ(pad, TitleDrawnAfresh());
    UseDevice(InputDevice::Keyboard);
    ASSERT_TRUE(RunPasses(1));
    EXPECT_EQ(BackBuffer(), keyboard);
}

// A land brings its own palette; the title shown after it names its controls in that palette's
// nearest colours, as a title drawn from nothing would.
TEST_F(Prompts, AnotherPaletteDrawsThePromptsAgain)
{
    ASSERT_TRUE(RunPasses(1));
    PALETTEENTRY shifted[256];
    std::memcpy(shifted, TheDisplay.paletteEntries, sizeof shifted);
    for (int i = 1; i < 255; ++i) shifted[i] = TheDisplay.paletteEntries[i + 1];
    SetDisplayPalette(shifted);
    ASSERT_TRUE(RunPasses(1));
    const std::vector<uint8_t> kept = BackBuffer();
    EXPECT_EQ(kept, TitleDrawnAfresh());
}

}  // namespace
