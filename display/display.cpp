/*
 * Sets up and tears down the 8-bit back buffer and the one SDL palette it shares, and keeps that
 * palette and the 32-bit colour table in step with paletteEntries. InitDisplay must succeed before
 * any drawing. SetDisplayPalette may run at any time after it, and counts each change.
 * ShutdownDisplay frees the back buffer, the palette and the presentation objects that present.cpp
 * makes, and nulls every pointer, so the backSurface guard in InitDisplay lets it run again.
 */
#include "display/display.h"

#include <SDL.h>

#include "display/colour_table.h"
#include "display/text.h"
#include "display/hero_status.h"
#include "display/touch_controls.h"

DisplayState TheDisplay;

namespace {

// Sends paletteEntries to the shared SDL palette with full alpha, then rebuilds colourTable from
// the same entries. SDL blits and FlipDisplay's conversion then agree on every index, so both
// steps must follow any change to paletteEntries.
void ApplyPalette() {
    SDL_Color colours[256];
    for (int i = 0; i < 256; ++i) {
        const PALETTEENTRY& entry = TheDisplay.paletteEntries[i];
        colours[i] = SDL_Color{entry.peRed, entry.peGreen, entry.peBlue, 255};
    }
    SDL_SetPaletteColors(TheDisplay.displayPalette, colours, 0, 256);
    MakeColourTable(TheDisplay.paletteEntries, TheDisplay.colourTable);
}

}  // namespace

int InitDisplay(int width, int height, int bpp, int windowed) {
    // Only the 8-bit indexed display exists here; a second call would leak the first buffers.
    if (bpp != 8 || width <= 0 || height <= 0 || TheDisplay.backSurface) return 0;
    TheDisplay.screenWidth = width;
    TheDisplay.screenHeight = height;
    TheDisplay.screenBpp = bpp;
    TheDisplay.windowed = windowed;

    TheDisplay.pixelFormatBits = bpp;
    WriteErrorLog("\npixel format = %d", TheDisplay.pixelFormatBits);
    if (TheDisplay.pixelFormatBits == 15) {
        TheDisplay.packRgb16 = PackRgb555;
        WriteErrorLog("\npixel format = 5.5.5");
    } else {
        TheDisplay.packRgb16 = PackRgb565;
        WriteErrorLog("\npixel format = 5.6.5");
    }

    // One palette object for every 8-bit surface: blits then copy indices unchanged.
    TheDisplay.displayPalette = SDL_AllocPalette(256);
    if (!TheDisplay.displayPalette) return 0;
    TheDisplay.backSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 8, SDL_PIXELFORMAT_INDEX8);
    if (!TheDisplay.backSurface) return 0;
    SDL_SetSurfacePalette(TheDisplay.backSurface, TheDisplay.displayPalette);

    // The entries start at zero before the file is read. LoadPaletteFile's result is not checked,
    // so InitDisplay goes on either way.
    for (PALETTEENTRY& entry : TheDisplay.paletteEntries) entry = PALETTEENTRY{};
    LoadPaletteFile("PALDATA2.PAL", TheDisplay.paletteEntries);
    ApplyPalette();

    // The buffer starts at index 0, and its clip list is a single rectangle covering the whole
    // screen.
    FillSurface(TheDisplay.backSurface, 0, nullptr);
    const RECT screen{0, 0, width, height};
    TheDisplay.backClipper = AttachClipper(TheDisplay.backSurface, 1, &screen);
    return 1;
}

int ShutdownDisplay() {
    // The touch and hero-status textures, then the textures, go before the renderer that made
    // them.
    ReleaseTouchDrawing();
    ReleaseHeroStatusDrawing();
    SDL_DestroyTexture(TheDisplay.scaledTexture);
    SDL_DestroyTexture(TheDisplay.texture);
    SDL_DestroyRenderer(TheDisplay.renderer);
    // This also frees backClipper, so below that pointer is only cleared.
    FreePaletteSurface(TheDisplay.backSurface);
    SDL_FreePalette(TheDisplay.displayPalette);
    TheDisplay.texture = nullptr;
    TheDisplay.scaledTexture = nullptr;
    TheDisplay.scaledFactor = 0;
    TheDisplay.refreshMs = 0;
    TheDisplay.renderer = nullptr;
    // The window came from AttachDisplayWindow; here it is only forgotten, not destroyed.
    TheDisplay.window = nullptr;
    TheDisplay.backSurface = nullptr;
    TheDisplay.backClipper = nullptr;
    TheDisplay.displayPalette = nullptr;
    return 1;
}

namespace {
// Goes up by one on each successful SetDisplayPalette and is never reset.
int paletteChanges = 0;
}  // namespace

int DisplayPaletteChanges() { return paletteChanges; }

int SetDisplayPalette(const PALETTEENTRY entries[256]) {
    if (!entries) return 0;
    ++paletteChanges;
    // With no palette yet (before InitDisplay), the entries are still stored, and the next
    // ApplyPalette uses them.
    for (int i = 0; i < 256; ++i) TheDisplay.paletteEntries[i] = entries[i];
    // Changed in place: every surface that shares the palette sees the new colours.
    if (TheDisplay.displayPalette) ApplyPalette();
    return 1;
}
