#include "display/prompt_glyphs.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "display/text.h"

namespace {

// Colours as 0x00BBGGRR, each drawn in the palette's nearest entry.
constexpr COLORREF CapFill = 0x3A2C2C, CapEdge = 0xC8C0B8, ButtonFill = 0x2A2020, Ink = 0xE0ECF0;
constexpr COLORREF XboxGreen = 0x30B860, XboxRed = 0x3838E0, XboxBlue = 0xE07830, XboxYellow = 0x20C8F0;
constexpr COLORREF PsBlue = 0xF0A078, PsRed = 0x6050F0, PsPink = 0xD080E0, PsGreen = 0xA8D040;
constexpr COLORREF FocusGold = 0x30C8FF, FocusEdge = 0xC0F0FF, FocusInk = 0x101820;
constexpr int CapTextSize = 13;
constexpr int ChoiceTextSize = 14;
constexpr int Gap = 3;  // between a name and the edge of its cap

class Painter {
public:
    explicit Painter(SDL_Surface* surface) : surface_(surface) {}
    // One row of pixels from x0 to x1 inclusive; the surface's clip rectangle cuts it.
    void Span(int x0, int x1, int y, COLORREF colour) const
    {
        if (!surface_ || x1 < x0) return;
        SDL_Rect row{x0, y, x1 - x0 + 1, 1};
        SDL_FillRect(surface_, &row, NearestIndex(surface_->format->palette, colour));
    }
    void Box(int x, int y, int w, int h, COLORREF colour) const
    {
        for (int row = 0; row < h; ++row) Span(x, x + w - 1, y + row, colour);
    }
    // A box with its corners cut by `round` pixels.
    void RoundBox(int x, int y, int w, int h, int round, COLORREF colour) const
    {
        for (int row = 0; row < h; ++row) {
            const int fromEdge = std::min(row, h - 1 - row);
            const int cut = std::max(0, round - fromEdge);
            Span(x + cut, x + w - 1 - cut, y + row, colour);
        }
    }
    void Disc(double cx, double cy, double r, COLORREF colour) const
    {
        for (int y = static_cast<int>(std::floor(cy - r)); y <= static_cast<int>(std::ceil(cy + r)); ++y) {
            const double dy = y + 0.5 - cy;
            if (dy * dy > r * r) continue;
            const double half = std::sqrt(r * r - dy * dy);
            Span(static_cast<int>(std::lround(cx - half)), static_cast<int>(std::lround(cx + half)) - 1, y, colour);
        }
    }
    // A triangle pointing up, its apex at (cx, top), its base `width` wide at `bottom`.
    void Triangle(double cx, double top, double bottom, double width, COLORREF colour) const
    {
        for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
            const double half = width / 2 * (y + 0.5 - top) / (bottom - top);
            Span(static_cast<int>(std::lround(cx - half)), static_cast<int>(std::lround(cx + half)) - 1, y, colour);
        }
    }
    // A diagonal stroke `thick` pixels across from (x0, y0) to (x1, y1).
    void Stroke(double x0, double y0, double x1, double y1, int thick, COLORREF colour) const
    {
        const int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)));
        for (int i = 0; i <= steps; ++i) {
            const double x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
            Box(static_cast<int>(x) - thick / 2, static_cast<int>(y) - thick / 2, thick, thick, colour);
        }
    }

private:
    SDL_Surface* surface_;
};

// Centred text inside a box of that size.
void CentredText(const char* text, int x, int y, int w, int h, int size, COLORREF colour, SDL_Surface* surface)
{
    if (!surface) return;
    const int width = OutlinedTextWidth(text, size);
    // The face's letters sit a fifth of the size below the top of its line; centre the capitals.
    DrawOutlinedText(text, x + (w - width) / 2 + 1, y + (h - size) / 2 - size / 5, colour, size, surface);
}

COLORREF XboxColour(PadButton button)
{
    switch (button) {
    case PadButton::A: return XboxGreen;
    case PadButton::B: return XboxRed;
    case PadButton::X: return XboxBlue;
    default: return XboxYellow;
    }
}

// PlayStation's four shapes, in their colours, on a dark round button.
int DrawShape(PadButton button, int x, int y, int h, SDL_Surface* surface)
{
    const Painter paint(surface);
    const double c = h / 2.0, cx = x + c, cy = y + c, s = h * 0.26;
    paint.Disc(cx, cy, c, ButtonFill);
    switch (button) {
    case PadButton::A:  // cross
        paint.Stroke(cx - s, cy - s, cx + s, cy + s, 3, PsBlue);
        paint.Stroke(cx - s, cy + s, cx + s, cy - s, 3, PsBlue);
        break;
    case PadButton::B:  // circle
        paint.Disc(cx, cy, s + 1.5, PsRed);
        paint.Disc(cx, cy, s - 1.5, ButtonFill);
        break;
    case PadButton::X: {  // square
        const int side = static_cast<int>(2 * s + 1);
        paint.Box(static_cast<int>(cx - s), static_cast<int>(cy - s), side, side, PsPink);
        paint.Box(static_cast<int>(cx - s) + 2, static_cast<int>(cy - s) + 2, side - 4, side - 4, ButtonFill);
        break;
    }
    default:  // triangle
        paint.Triangle(cx, cy - s - 1, cy + s * 0.8 + 1, 2.4 * s + 2, PsGreen);
        paint.Triangle(cx, cy - s + 3, cy + s * 0.8 - 1, 2.4 * s - 5, ButtonFill);
        break;
    }
    return h;
}

// The d-pad: a cross of four dark arms edged in light, with a light dot at each arm's end.
int DrawDpad(int x, int y, int h, SDL_Surface* surface)
{
    const Painter paint(surface);
    const int arm = h / 3, w = h - 2 * arm;
    paint.Box(x, y + arm, h, w, CapEdge);
    paint.Box(x + arm, y, w, h, CapEdge);
    paint.Box(x + 1, y + arm + 1, h - 2, w - 2, ButtonFill);
    paint.Box(x + arm + 1, y + 1, w - 2, h - 2, ButtonFill);
    const int dot = std::max(2, w / 3), mid = (w - dot) / 2;
    paint.Box(x + arm + mid, y + 2, dot, dot, Ink);
    paint.Box(x + arm + mid, y + h - 2 - dot, dot, dot, Ink);
    paint.Box(x + 2, y + arm + mid, dot, dot, Ink);
    paint.Box(x + h - 2 - dot, y + arm + mid, dot, dot, Ink);
    return h;
}

bool NintendoLabels()
{
    // With button labels on (SDL's default) SDL names a Nintendo pad's buttons by what is printed
    // on them; off, by their place, as on an Xbox pad.
    return SDL_GetHintBoolean(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, SDL_TRUE) == SDL_TRUE;
}

}  // namespace

const char* PadButtonName(InputDevice kind, PadButton button)
{
    const bool playStation = kind == InputDevice::PlayStation || kind == InputDevice::PlayStation5;
    switch (button) {
    case PadButton::A: return playStation ? "" : kind == InputDevice::Nintendo && !NintendoLabels() ? "B" : "A";
    case PadButton::B: return playStation ? "" : kind == InputDevice::Nintendo && !NintendoLabels() ? "A" : "B";
    case PadButton::X: return playStation ? "" : kind == InputDevice::Nintendo && !NintendoLabels() ? "Y" : "X";
    case PadButton::Y: return playStation ? "" : kind == InputDevice::Nintendo && !NintendoLabels() ? "X" : "Y";
    case PadButton::Back:
        switch (kind) {
        case InputDevice::PlayStation: return "SHARE";
        case InputDevice::PlayStation5: return "CREATE";
        case InputDevice::Nintendo: return "-";
        case InputDevice::Pad: return "BACK";
        default: return "VIEW";
        }
    case PadButton::Start:
        switch (kind) {
        case InputDevice::PlayStation:
        case InputDevice::PlayStation5: return "OPTIONS";
        case InputDevice::Nintendo: return "+";
        case InputDevice::Pad: return "START";
        default: return "MENU";
        }
    case PadButton::None:
    case PadButton::Dpad: return "";
    }
    return "";
}

int DrawKeyCap(const char* name, int x, int y, int height, SDL_Surface* surface)
{
    const int width = std::max(height, OutlinedTextWidth(name, CapTextSize) + 2 * Gap);
    const Painter paint(surface);
    paint.RoundBox(x, y, width, height, 2, CapEdge);
    paint.RoundBox(x + 1, y + 1, width - 2, height - 3, 2, CapFill);  // a deeper lower edge, as a key's
    CentredText(name, x, y, width, height - 1, CapTextSize, Ink, surface);
    return width;
}

int DrawPadButton(InputDevice kind, PadButton button, int x, int y, int height, SDL_Surface* surface)
{
    if (button == PadButton::None) return 0;
    if (button == PadButton::Dpad) return DrawDpad(x, y, height, surface);
    const bool face = button != PadButton::Back && button != PadButton::Start;
    const bool playStation = kind == InputDevice::PlayStation || kind == InputDevice::PlayStation5;
    if (face && playStation) return DrawShape(button, x, y, height, surface);
    const char* name = PadButtonName(kind, button);
    if (!face) {
        // The small buttons in the middle of the pad: a rounded pill with their name.
        const int width = std::max(height, OutlinedTextWidth(name, CapTextSize) + 4 * Gap);
        const Painter paint(surface);
        paint.RoundBox(x, y, width, height, height / 2 - 1, CapEdge);
        paint.RoundBox(x + 1, y + 1, width - 2, height - 2, height / 2 - 2, ButtonFill);
        CentredText(name, x, y, width, height, CapTextSize, Ink, surface);
        return width;
    }
    // A round face button; only Xbox colours its letters' buttons.
    const Painter paint(surface);
    const double r = height / 2.0;
    const COLORREF fill = kind == InputDevice::Xbox ? XboxColour(button) : ButtonFill;
    paint.Disc(x + r, y + r, r, kind == InputDevice::Xbox ? ButtonFill : CapEdge);
    paint.Disc(x + r, y + r, r - 1.5, fill);
    CentredText(name, x, y, height, height, CapTextSize, Ink, surface);
    return height;
}

int DrawPromptText(const char* text, int x, int y, unsigned colour, int size, SDL_Surface* surface)
{
    const int width = OutlinedTextWidth(text, size);
    CentredText(text, x - 1, y, width, PromptGlyphHeight, size, colour, surface);
    return width;
}

void DrawMenuRow(const char* name, const char* value, bool focused, int x, int y, int width, int height, int valueWidth,
                 SDL_Surface* surface)
{
    DrawChoiceButton("", focused, x, y, width, height, surface);
    // Light letters in their dark ring read on the gold of focus too.
    CentredText(name, x + 12, y, OutlinedTextWidth(name, ChoiceTextSize), height, ChoiceTextSize, Ink, surface);
    if (!*value) return;
    const int left = x + width - valueWidth, arrow = std::min(height, valueWidth / 4);
    CentredText("<", left, y, arrow, height, ChoiceTextSize, Ink, surface);
    CentredText(value, left + arrow, y, valueWidth - 2 * arrow, height, ChoiceTextSize, Ink, surface);
    CentredText(">", x + width - arrow, y, arrow, height, ChoiceTextSize, Ink, surface);
}

void DrawChoiceButton(const char* name, bool focused, int x, int y, int width, int height, SDL_Surface* surface)
{
    const Painter paint(surface);
    paint.RoundBox(x, y, width, height, 3, focused ? FocusEdge : FocusGold);
    paint.RoundBox(x + 2, y + 2, width - 4, height - 4, 2, focused ? FocusGold : ButtonFill);
    CentredText(name, x, y, width, height, ChoiceTextSize, focused ? FocusInk : Ink, surface);
}
