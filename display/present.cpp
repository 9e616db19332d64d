/*
 * Turns the finished 8-bit back buffer into the window's picture. FlipDisplay first lets the
 * overlay draw into the buffer, then converts indices to ARGB through colourTable into the
 * streaming texture. DrawPictureSharp then letterboxes that texture, enlarging it by a whole
 * factor with nearest sampling into a target that is sampled linearly, and draws the touch
 * controls and hero status over it. Nothing is shown until AttachDisplayWindow has made the
 * renderer; without one, FlipDisplay still runs the overlay and the hook. PresentAgain redraws the
 * last texture without converting anything. The hook, the overlay and the hold flag are state kept
 * in this file and changed only by their setters.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "display/colour_table.h"
#include "display/display.h"
#include "display/hero_status.h"
#include "display/present_layout.h"
#include "display/refresh_rate.h"
#include "display/touch_controls.h"
#include "input/touch.h"

namespace {

PresentHook presentHook = nullptr;
PictureOverlay pictureOverlay = nullptr;
bool presentsHeld = false;

// The picture enlarged by a whole factor with nearest-pixel sampling, into a texture that is
// itself sampled linearly. false when the renderer cannot (no render targets, too large).
bool Enlarge(SDL_Renderer* renderer, SDL_Texture* picture, int factor, SDL_Texture** scaled, int* scaledFactor) {
    // Target textures need render-target support; without it the caller draws the plain picture
    // instead.
    if (!SDL_RenderTargetSupported(renderer)) return false;
    // The target is remade only when missing or when the factor changes. For example, 640x480 at
    // factor 2 gives a 1280x960 target, kept across frames until a new output size asks for factor
    // 3.
    if (!*scaled || *scaledFactor != factor) {
        SDL_DestroyTexture(*scaled);
        *scaledFactor = 0;
        int width = 0, height = 0;
        SDL_QueryTexture(picture, nullptr, nullptr, &width, &height);
        *scaled = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width * factor,
                                    height * factor);
        if (!*scaled) return false;
        SDL_SetTextureScaleMode(*scaled, SDL_ScaleModeLinear);
        *scaledFactor = factor;
    }
    if (SDL_SetRenderTarget(renderer, *scaled) != 0) return false;
    const bool copied = SDL_RenderCopy(renderer, picture, nullptr, nullptr) == 0;
    // The window is made the render target again even when the copy failed; only when both steps
    // succeed is the result true.
    return SDL_SetRenderTarget(renderer, nullptr) == 0 && copied;
}

// Edges rounded, not sizes, so that neighbouring rectangles still meet.
ScreenRect InOutputPixels(const ScreenRect& rect, float scaleX, float scaleY) {
    // With x 10, width 15 and scale 1.5, left is 15 and right is lround(37.5) = 38, giving width
    // 23. A neighbour starting at 25 also gets left 38, so no gap or overlap opens between them.
    const int left = static_cast<int>(std::lround(rect.x * scaleX));
    const int top = static_cast<int>(std::lround(rect.y * scaleY));
    const int right = static_cast<int>(std::lround((rect.x + rect.width) * scaleX));
    const int bottom = static_cast<int>(std::lround((rect.y + rect.height) * scaleY));
    return {left, top, right - left, bottom - top};
}

}  // namespace

int DrawPictureSharp(SDL_Renderer* renderer, SDL_Texture* picture, SDL_Texture** scaled, int* scaledFactor) {
    int outputWidth = 0, outputHeight = 0, width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight) != 0) return 0;
    if (SDL_QueryTexture(picture, nullptr, nullptr, &width, &height) != 0) return 0;
    // The touch controls are placed in the window's coordinates, which a high-density screen
    // gives fewer of than output pixels.
    int windowWidth = outputWidth, windowHeight = outputHeight;
    if (SDL_Window* window = SDL_RenderGetWindow(renderer)) SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    const ScreenLayout screen = TouchScreenLayout(windowWidth, windowHeight);
    // For example, an 800x600 window with 1600x1200 output gives scale 2. A window reporting zero
    // size falls back to 1.
    const float scaleX = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1;
    const float scaleY = windowHeight > 0 ? static_cast<float>(outputHeight) / windowHeight : 1;
    // With the touch layout hidden, the picture may fill the whole output. Otherwise it goes into
    // the layout's picture rectangle, turned into output pixels.
    const PresentLayout layout = screen.placement == PlacementHidden
                                     ? LayoutPicture(outputWidth, outputHeight, width, height)
                                     : ScalePictureInto(InOutputPixels(screen.picture, scaleX, scaleY), width, height);
    const SDL_Rect into{layout.x, layout.y, layout.width, layout.height};
    // Where the enlarged copy cannot be made, nearest-pixel sampling straight into the rectangle
    // still shows everything, with unevenly wide pixels.
    SDL_Texture* source = picture;
    // A direct layout, or a failed enlargement, samples the picture straight into the rectangle.
    if (!layout.direct && Enlarge(renderer, picture, layout.factor, scaled, scaledFactor)) source = *scaled;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clearing to black paints the letterbox bars and wipes the last frame's controls.
    SDL_RenderClear(renderer);
    const bool drawn = SDL_RenderCopy(renderer, source, nullptr, &into) == 0;
    // The controls and hero status come after the picture so that they sit over it; both take
    // window coordinates scaled by scaleX and scaleY.
    DrawTouchControls(renderer, screen, scaleX, scaleY);
    DrawHeroStatus(renderer, screen.heroStatus, scaleX, scaleY);
    // Only the picture's copy decides the result; the overlays drawn after it do not.
    return drawn ? 1 : 0;
}

int AttachDisplayWindow(SDL_Window* window) {
    if (!window) return 0;
    // A renderer with vsync is tried first, and one without it is accepted as the fallback.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 0;
    const int width = TheDisplay.screenWidth;
    const int height = TheDisplay.screenHeight;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    // If the texture fails, the renderer goes too, and TheDisplay is left as it was.
    if (!texture || SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest) != 0) {
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        return 0;
    }
    TheDisplay.window = window;
    TheDisplay.renderer = renderer;
    TheDisplay.texture = texture;
    // refreshMs is measured only when the renderer really waits for the refresh.
    TheDisplay.refreshMs = WaitsForRefresh(renderer) ? MeasureRefresh(renderer) : 0;
    if (TheDisplay.refreshMs == 0) StopWaitingForRefresh();
    return 1;
}

void StopWaitingForRefresh() {
    // SDL would otherwise go on imitating vsync with a timer, which only shifts the frame clock's pace.
    if (TheDisplay.renderer) SDL_RenderSetVSync(TheDisplay.renderer, 0);
    TheDisplay.refreshMs = 0;
}

int FlipDisplay() {
    // While presents are held, or before InitDisplay, nothing runs, neither the overlay nor the
    // hook.
    if (!TheDisplay.backSurface || presentsHeld) return 1;
    // The overlay draws into the back buffer itself, so its marks are still there after the
    // present, until the next frame's drawing covers them.
    if (pictureOverlay) pictureOverlay(TheDisplay.backSurface);
    if (TheDisplay.renderer) {
        // Textures take no indexed pixels: one pass through the colour table writes the 32-bit
        // picture straight into the texture's memory.
        const SDL_Surface* back = TheDisplay.backSurface;
        void* pixels = nullptr;
        int pitch = 0, width = 0, height = 0;
        SDL_QueryTexture(TheDisplay.texture, nullptr, nullptr, &width, &height);
        // Only the overlap of the texture and buffer sizes is converted. If the lock fails, the
        // texture keeps the previous picture, and that is what gets drawn.
        if (SDL_LockTexture(TheDisplay.texture, nullptr, &pixels, &pitch) == 0) {
            ConvertToArgb(static_cast<const uint8_t*>(back->pixels), back->pitch, pixels, pitch,
                          std::min(width, back->w), std::min(height, back->h), TheDisplay.colourTable);
            SDL_UnlockTexture(TheDisplay.texture);
        }
        DrawPictureSharp(TheDisplay.renderer, TheDisplay.texture, &TheDisplay.scaledTexture, &TheDisplay.scaledFactor);
        SDL_RenderPresent(TheDisplay.renderer);
    }
    // The hook runs whether or not a renderer exists.
    if (presentHook) presentHook(true);
    return 1;
}

int PresentAgain() {
    if (TheDisplay.renderer) {
        // Neither the overlay nor a conversion runs here; the texture shows whatever the last flip
        // left in it.
        DrawPictureSharp(TheDisplay.renderer, TheDisplay.texture, &TheDisplay.scaledTexture, &TheDisplay.scaledFactor);
        SDL_RenderPresent(TheDisplay.renderer);
    }
    if (presentHook) presentHook(false);
    return 1;
}

void SetPresentHook(PresentHook hook) { presentHook = hook; }

void SetPictureOverlay(PictureOverlay overlay) { pictureOverlay = overlay; }

void HoldPresents(bool hold) { presentsHeld = hold; }

void ToggleFullscreen() {
    SDL_Window* window = TheDisplay.window;
    if (!window) return;
    // Leaving fullscreen puts back a window of the screen's size, centred.
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, TheDisplay.screenWidth, TheDisplay.screenHeight);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    } else {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

bool IsFullscreen() {
    return TheDisplay.window && (SDL_GetWindowFlags(TheDisplay.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void ShowCursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }
