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
constexpr COLORREF StickRim = 0x686060;
constexpr int CapTextSize = 13;
constexpr int StickTextSize = 11;  // two letters inside a round top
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
    // A box whose top corners are rounded, by `leftRound` and `rightRound` pixels, and whose
    // bottom corners are only nicked.
    void Tab(int x, int y, int w, int h, int leftRound, int rightRound, COLORREF colour) const
    {
        const auto cut = [](int round, int row) {
            if (row >= round) return 0;
            const double up = round - row - 0.5;
            return static_cast<int>(std::lround(round - std::sqrt(round * round - up * up)));
        };
        for (int row = 0; row < h; ++row) {
            const int bottom = row == h - 1 ? 1 : 0;
            Span(x + std::max(cut(leftRound, row), bottom), x + w - 1 - std::max(cut(rightRound, row), bottom), y + row,
                 colour);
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

// The d-pad: a cross of four dark arms edged in light, with a light dot at each arm's end. The
// arm of the direction `lit` (if it is one) is cream, its dot dark, so it stands out of the cross
// on a dark row and on the gold of a focused one alike.
int DrawDpad(PadButton lit, int x, int y, int h, SDL_Surface* surface)
{
    const Painter paint(surface);
    const int arm = h / 3, w = h - 2 * arm;
    paint.Box(x, y + arm, h, w, CapEdge);
    paint.Box(x + arm, y, w, h, CapEdge);
    paint.Box(x + 1, y + arm + 1, h - 2, w - 2, ButtonFill);
    paint.Box(x + arm + 1, y + 1, w - 2, h - 2, ButtonFill);
    const int dot = std::max(2, w / 3), across = x + arm + (w - dot) / 2, down = y + arm + (w - dot) / 2;
    struct Arm {
        PadButton direction;
        int x, y, w, h, dotX, dotY;
    };
    const Arm arms[] = {
        {PadButton::DpadUp, x + arm + 1, y + 1, w - 2, arm, across, y + 2},
        {PadButton::DpadDown, x + arm + 1, y + h - 1 - arm, w - 2, arm, across, y + h - 2 - dot},
        {PadButton::DpadLeft, x + 1, y + arm + 1, arm, w - 2, x + 2, down},
        {PadButton::DpadRight, x + h - 1 - arm, y + arm + 1, arm, w - 2, x + h - 2 - dot, down},
    };
    for (const Arm& a : arms) {
        if (a.direction == lit) paint.Box(a.x, a.y, a.w, a.h, FocusEdge);
        paint.Box(a.dotX, a.dotY, dot, dot, a.direction == lit ? FocusInk : Ink);
    }
    return h;
}

// The small buttons in the middle of the pad, and the paddles behind it: a rounded pill with
// their name.
int DrawPill(const char* name, int x, int y, int h, SDL_Surface* surface)
{
    const int width = std::max(h, OutlinedTextWidth(name, CapTextSize) + 4 * Gap);
    const Painter paint(surface);
    paint.RoundBox(x, y, width, h, h / 2 - 1, CapEdge);
    paint.RoundBox(x + 1, y + 1, width - 2, h - 2, h / 2 - 2, ButtonFill);
    CentredText(name, x, y, width, h, CapTextSize, Ink, surface);
    return width;
}

// A shoulder button: a wide tab, its top swept round on the pad's outer side, flat below.
int DrawShoulder(const char* name, bool left, int x, int y, int h, SDL_Surface* surface)
{
    const int width = std::max(h * 3 / 2, OutlinedTextWidth(name, CapTextSize) + 4 * Gap);
    const int outer = h * 3 / 4, inner = 3;
    const Painter paint(surface);
    paint.Tab(x, y, width, h, left ? outer : inner, left ? inner : outer, CapEdge);
    paint.Tab(x + 1, y + 1, width - 2, h - 2, (left ? outer : inner) - 1, (left ? inner : outer) - 1, ButtonFill);
    CentredText(name, x, y + 1, width, h - 1, CapTextSize, Ink, surface);
    return width;
}

// A stick pressed in: its round top seen from above, a grey rubber rim round a dark dished middle.
int DrawStick(const char* name, int x, int y, int h, SDL_Surface* surface)
{
    const Painter paint(surface);
    const double r = h / 2.0;
    paint.Disc(x + r, y + r, r, CapEdge);
    paint.Disc(x + r, y + r, r - 1, StickRim);
    paint.Disc(x + r, y + r, r - 3, ButtonFill);
    CentredText(name, x, y, h, h, StickTextSize, Ink, surface);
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
    case PadButton::LeftShoulder: return playStation ? "L1" : kind == InputDevice::Nintendo ? "L" : "LB";
    case PadButton::RightShoulder: return playStation ? "R1" : kind == InputDevice::Nintendo ? "R" : "RB";
    case PadButton::LeftStick: return playStation ? "L3" : "LS";
    case PadButton::RightStick: return playStation ? "R3" : "RS";
    case PadButton::Misc:
        switch (kind) {
        case InputDevice::Xbox: return "SHARE";
        case InputDevice::PlayStation5: return "MIC";
        case InputDevice::Nintendo: return "CAPTURE";
        default: return "MISC";
        }
    // SDL numbers the paddles by place: upper right, upper left, lower right, lower left. The
    // Xbox Elite, which marks them, calls those P1, P3, P2, P4.
    case PadButton::Paddle1: return "P1";
    case PadButton::Paddle2: return "P3";
    case PadButton::Paddle3: return "P2";
    case PadButton::Paddle4: return "P4";
    case PadButton::None:
    case PadButton::Dpad:
    case PadButton::DpadUp:
    case PadButton::DpadDown:
    case PadButton::DpadLeft:
    case PadButton::DpadRight: return "";
    }
    return "";
}

PadButton PadButtonOfController(int button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_MISC1: return PadButton::Misc;
    case SDL_CONTROLLER_BUTTON_PADDLE1: return PadButton::Paddle1;
    case SDL_CONTROLLER_BUTTON_PADDLE2: return PadButton::Paddle2;
    case SDL_CONTROLLER_BUTTON_PADDLE3: return PadButton::Paddle3;
    case SDL_CONTROLLER_BUTTON_PADDLE4: return PadButton::Paddle4;
    default: return PadButton::None;  // the guide, the touchpad, or no button at all
    }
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
    const char* name = PadButtonName(kind, button);
    switch (button) {
    case PadButton::None: return 0;
    case PadButton::Dpad:
    case PadButton::DpadUp:
    case PadButton::DpadDown:
    case PadButton::DpadLeft:
    case PadButton::DpadRight: return DrawDpad(button, x, y, height, surface);
    case PadButton::LeftShoulder:
    case PadButton::RightShoulder:
        return DrawShoulder(name, button == PadButton::LeftShoulder, x, y, height, surface);
    case PadButton::LeftStick:
    case PadButton::RightStick: return DrawStick(name, x, y, height, surface);
    case PadButton::Back:
    case PadButton::Start:
    case PadButton::Misc:
    case PadButton::Paddle1:
    case PadButton::Paddle2:
    case PadButton::Paddle3:
    case PadButton::Paddle4: return DrawPill(name, x, y, height, surface);
    case PadButton::A:
    case PadButton::B:
    case PadButton::X:
    case PadButton::Y: break;
    }
    if (kind == InputDevice::PlayStation || kind == InputDevice::PlayStation5)
        return DrawShape(button, x, y, height, surface);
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
