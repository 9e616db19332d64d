#include "app/prompts.h"

#include <algorithm>
#include <string>

#include "app/screen_choices.h"
#include "display/display.h"
#include "display/prompt_glyphs.h"
#include "display/text.h"
#include "input/controls.h"
#include "input/input_device.h"
#include "input/key_names.h"

namespace {

// A control as each device names it: the keyboard's keys (several, split by '|'), a pad's
// button (or two pressed together), a touch button's name. nullptr or None: that device has none.
struct Control {
    const char* keys;
    PadButton pad;
    PadButton padWith;
    const char* touch;
};

struct Row {
    Control control;
    const char* what;
};

constexpr COLORREF Caption = 0xE0ECF0, Heading = 0x3090FF;
constexpr int HeadingSize = 13;
constexpr int PanelLeft = 224, WhatColumn = 392, PanelTop = 166, PanelWidth = 396;
constexpr int RowPitch = 21;
constexpr int PictureWidth = 640;

constexpr Control Quit{"ESC", PadButton::Back, PadButton::Start, nullptr};
constexpr Control Story{"F5", PadButton::Back, PadButton::None, "STORY"};
constexpr Control Take{"ENTER", PadButton::A, PadButton::None, "BACK"};
constexpr Control PauseKey{"P", PadButton::Start, PadButton::None, "PAUSE"};

// The title's first rows, for the keyboard and touch; a pad has the choices instead.
constexpr Row StartRows[] = {
    {{"F1|F2|F3|F4", PadButton::None, PadButton::None, "LAND 1-4"}, "Start in land 1-4"},
    {Story, "The story"},
    {Quit, "Quit"},
};
// The rows of play as the player's controls have them, for the device: the keys' names live in
// `text` until the next call.
int PlayRowsFor(InputDevice device, Row rows[8])
{
    static std::string text[PlayActionCount];
    const Controls& controls = ControlsInForce();
    for (int action = 0; action < PlayActionCount; ++action) text[action] = KeyCapText(controls.key[action]);
    text[ActionLeft] += "|" + text[ActionRight];
    auto key = [&](int action) { return text[action].c_str(); };
    auto button = [&](int action) { return PadButtonOfController(controls.button[action]); };
    constexpr Control PauseKeys{"P|PAUSE", PadButton::Start, PadButton::None, "PAUSE"};
    int count = 0;
    if (!IsPad(device)) {
        rows[count++] = {{key(ActionLeft), PadButton::None, PadButton::None, "D-PAD"},
                         device == InputDevice::Touch ? "Walk, crouch" : "Walk"};
        rows[count++] = {{key(ActionJump), PadButton::None, PadButton::None, "JUMP"}, "Jump"};
        rows[count++] = {{key(ActionCrouch), PadButton::None, PadButton::None, nullptr}, "Crouch"};
        rows[count++] = {{key(ActionFire), PadButton::None, PadButton::None, "FIRE"}, "Fire"};
        rows[count++] = {{key(ActionPunch), PadButton::None, PadButton::None, "PUNCH"}, "Punch"};
        rows[count++] = {PauseKeys, "Pause, go on"};
        return count;
    }
    // The d-pad is named once while it walks (and crouches) as it did at first.
    const bool dpadWalks = button(ActionLeft) == PadButton::DpadLeft && button(ActionRight) == PadButton::DpadRight;
    const bool dpadCrouches = dpadWalks && button(ActionCrouch) == PadButton::DpadDown;
    auto padRow = [&](PadButton pad, const char* what) { rows[count++] = {{nullptr, pad, PadButton::None, nullptr}, what}; };
    if (dpadWalks) {
        padRow(PadButton::Dpad, dpadCrouches ? "Walk, crouch" : "Walk");
    } else {
        padRow(button(ActionLeft), "Walk left");
        padRow(button(ActionRight), "Walk right");
    }
    padRow(button(ActionJump), "Jump");
    if (!dpadCrouches) padRow(button(ActionCrouch), "Crouch");
    padRow(button(ActionFire), "Fire");
    padRow(button(ActionPunch), "Punch");
    rows[count++] = {PauseKeys, "Pause, go on"};
    return count;
}

bool Has(const Control& control, InputDevice device)
{
    if (device == InputDevice::Keyboard) return control.keys != nullptr;
    if (device == InputDevice::Touch) return control.touch != nullptr;
    return control.pad != PadButton::None;
}

// Draws the control's glyphs from x (only measures without a surface); their width.
int DrawControl(const Control& control, InputDevice device, int x, int y, SDL_Surface* surface)
{
    const int h = PromptGlyphHeight;
    if (device == InputDevice::Touch) return DrawKeyCap(control.touch, x, y, h, surface);
    if (device == InputDevice::Keyboard) {
        int width = 0;
        const std::string keys = control.keys;
        for (std::size_t from = 0; from <= keys.size();) {
            const std::size_t bar = std::min(keys.find('|', from), keys.size());
            if (width) width += 4;
            width += DrawKeyCap(keys.substr(from, bar - from).c_str(), x + width, y, h, surface);
            from = bar + 1;
        }
        return width;
    }
    int width = DrawPadButton(device, control.pad, x, y, h, surface);
    if (control.padWith != PadButton::None) {
        width += DrawPromptText("+", x + width + 1, y, Caption, PromptTextSize, surface) + 2;
        width += DrawPadButton(device, control.padWith, x + width, y, h, surface);
    }
    return width;
}

// A line of controls, each followed by its caption, with room between the pairs.
struct Pair {
    const Control* control;
    const char* caption;
};

int DrawPairs(const Pair* pairs, int count, InputDevice device, int x, int y, SDL_Surface* surface)
{
    int width = 0;
    for (int i = 0; i < count; ++i) {
        if (!Has(*pairs[i].control, device)) continue;
        if (width) width += 20;
        width += DrawControl(*pairs[i].control, device, x + width, y, surface) + 6;
        width += DrawPromptText(pairs[i].caption, x + width, y, Caption, PromptTextSize, surface);
    }
    return width;
}

void DrawCentredPairs(const Pair* pairs, int count, int y, SDL_Surface* surface)
{
    const InputDevice device = DeviceInHand();
    const int width = DrawPairs(pairs, count, device, 0, y, nullptr);
    DrawPairs(pairs, count, device, (PictureWidth - width) / 2, y, surface);
}

int Widest(const Row* rows, int count, InputDevice device)
{
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        if (Has(rows[i].control, device)) widest = std::max(widest, DrawControl(rows[i].control, device, 0, 0, nullptr));
    }
    return widest;
}

// The captions of all the title's rows line up just right of the widest control the device
// shows there (a pad has the choices in place of the first rows); the keyboard's keys take a
// fixed column.
int CaptionColumn(InputDevice device)
{
    if (device == InputDevice::Keyboard) return WhatColumn;
    Row play[8];
    const int widest = std::max(IsPad(device) ? 0 : Widest(StartRows, 3, device), Widest(play, PlayRowsFor(device, play), device));
    return std::min(WhatColumn, PanelLeft + widest + 12);
}

int DrawRows(const Row* rows, int count, InputDevice device, int y, SDL_Surface* surface)
{
    const int column = CaptionColumn(device);
    for (int i = 0; i < count; ++i) {
        if (!Has(rows[i].control, device)) continue;
        DrawControl(rows[i].control, device, PanelLeft, y, surface);
        DrawPromptText(rows[i].what, column, y, Caption, PromptTextSize, surface);
        y += RowPitch;
    }
    return y;
}

int DrawHeading(const char* text, int y, SDL_Surface* surface)
{
    DrawPromptText(text, PanelLeft, y, Heading, HeadingSize, surface);
    return y + RowPitch - 2;
}

// The five choices across the panel, and how to take them.
int DrawChoices(int focus, InputDevice device, int y, SDL_Surface* surface)
{
    constexpr int Gap = 6, Height = 26;
    const int width = (PanelWidth - Gap * (TitleChoices.count - 1)) / TitleChoices.count;
    for (int i = 0; i < TitleChoices.count; ++i)
        DrawChoiceButton(TitleChoices.items[i].name, i == focus, PanelLeft + i * (width + Gap), y, width, Height, surface);
    y += Height + 8;
    static constexpr Control Choose{nullptr, PadButton::A, PadButton::None, nullptr};
    const Pair how[] = {{&Choose, "Choose"}, {&Story, "Story"}};
    DrawPairs(how, 2, device, PanelLeft, y, surface);
    const Pair quit[] = {{&Quit, "Quit"}};
    DrawPairs(quit, 1, device, PanelLeft, y + RowPitch, surface);
    return y + 2 * RowPitch + 6;
}

void DrawTitleLayer(int focus, SDL_Surface* surface)
{
    const InputDevice device = DeviceInHand();
    int y = PanelTop;
    if (IsPad(device))
        y = DrawChoices(focus, device, y, surface);
    else
        y = DrawRows(StartRows, 3, device, y, surface) + 4;
    y = DrawHeading("IN PLAY", y, surface);
    Row play[8];
    y = DrawRows(play, PlayRowsFor(device, play), device, y, surface);
    if (device != InputDevice::Keyboard) return;
    static constexpr Control FullScreen{"F11", PadButton::None, PadButton::None, nullptr};
    static constexpr Control Music{"M", PadButton::None, PadButton::None, nullptr};
    const Pair anywhere[] = {{&FullScreen, "Full screen"}, {&Music, "Music on/off"}};
    y = DrawHeading("ANYWHERE", y + 4, surface);
    DrawPairs(anywhere, 2, device, PanelLeft, y, surface);
}

void DrawBackLayer(int y, SDL_Surface* surface)
{
    const InputDevice device = DeviceInHand();
    const char* verb = device == InputDevice::Touch ? "Tap" : "Press";
    const int verbWidth = DrawPromptText(verb, 0, y, Caption, PromptTextSize, nullptr) + 8;
    const int x = (PictureWidth - verbWidth - DrawControl(Take, device, 0, y, nullptr)) / 2;
    DrawPromptText(verb, x, y, Caption, PromptTextSize, surface);
    DrawControl(Take, device, x + verbWidth, y, surface);
}

// A screen's prompts, drawn once into a surface of their own for what they show (the device,
// the focus, the palette) and blitted over the picture every frame: text rendering allocates,
// a frame should not.
struct Layer {
    SDL_Surface* surface = nullptr;
    int drawnFor = -1;
    int palette = -1;  // the palette it was drawn for: each land may bring its own
};

Layer titleLayer, backLayer;

template <typename Draw>
void ShowLayer(Layer& layer, int key, SDL_Surface* target, Draw draw)
{
    if (!target) return;
    if (!layer.surface) layer.surface = CreatePaletteSurface(TheDisplay.screenWidth, TheDisplay.screenHeight);
    if (!layer.surface) {
        draw(target);  // no room for the layer: straight onto the picture
        return;
    }
    if (layer.drawnFor != key || layer.palette != DisplayPaletteChanges()) {
        FillSurface(layer.surface, 0, nullptr);
        draw(layer.surface);
        layer.drawnFor = key;
        layer.palette = DisplayPaletteChanges();
    }
    const RECT whole{0, 0, TheDisplay.screenWidth, TheDisplay.screenHeight};
    BlitKeyed(layer.surface, whole, target, whole);
}

int DeviceKey() { return static_cast<int>(DeviceInHand()); }

}  // namespace

void DrawTitlePrompts(int focus, SDL_Surface* surface)
{
    // Drawn again for another device, another focus, or keys the player has changed.
    const int key = (ControlsChanges() * 8 + DeviceKey()) * 64 + focus;
    ShowLayer(titleLayer, key, surface, [&](SDL_Surface* into) { DrawTitleLayer(focus, into); });
}

void DrawBackPrompt(int y, SDL_Surface* surface)
{
    ShowLayer(backLayer, DeviceKey(), surface, [&](SDL_Surface* into) { DrawBackLayer(y, into); });
}

void ReleasePromptLayers()
{
    for (Layer* layer : {&titleLayer, &backLayer}) {
        FreePaletteSurface(layer->surface);
        *layer = Layer{};
    }
}

void DrawPausePrompt(int y, SDL_Surface* surface)
{
    const Pair line[] = {{&PauseKey, "Play on"}, {&Quit, "Quit"}};
    DrawCentredPairs(line, 2, y, surface);
}

void DrawMenuPrompt(int y, SDL_Surface* surface)
{
    static constexpr Control Choose{"UP|DOWN", PadButton::Dpad, PadButton::None, nullptr};
    static constexpr Control Change{"LEFT|RIGHT", PadButton::None, PadButton::None, nullptr};
    static constexpr Control Enter{"ENTER", PadButton::A, PadButton::None, nullptr};
    static constexpr Control Back{"P", PadButton::B, PadButton::None, "PAUSE"};
    const Pair back[] = {{&Back, "Play on"}, {&Quit, "Quit"}};
    DrawCentredPairs(back, 2, y + RowPitch + 4, surface);
    if (DeviceInHand() == InputDevice::Touch) {
        // Fingers tap the rows themselves.
        const char* tap = "Tap a choice, or the < > of its value";
        DrawPromptText(tap, (PictureWidth - DrawPromptText(tap, 0, y, Caption, PromptTextSize, nullptr)) / 2, y, Caption,
                       PromptTextSize, surface);
        return;
    }
    const Pair choose[] = {{&Choose, "Choose"}, {&Change, "Change"}, {&Enter, "Take"}};
    DrawCentredPairs(choose, 3, y, surface);
}

void DrawControlsPrompt(bool waiting, int y, SDL_Surface* surface)
{
    static constexpr Control Choose{"UP|DOWN", PadButton::Dpad, PadButton::None, nullptr};
    static constexpr Control Change{"ENTER", PadButton::A, PadButton::None, nullptr};
    static constexpr Control Back{"P", PadButton::B, PadButton::None, nullptr};
    if (waiting) {
        const Pair line[] = {{&Back, "Keep it as it was"}, {&Quit, "Quit"}};
        DrawCentredPairs(line, 2, y, surface);
        return;
    }
    const Pair line[] = {{&Choose, "Choose"}, {&Change, "Change"}, {&Back, "Back"}, {&Quit, "Quit"}};
    DrawCentredPairs(line, 4, y, surface);
}
