#pragma once
// The player's controls: which physical key and which pad button feed each play action. The
// game reads its own key codes as ever (DIK_LEFT walks left whatever key the player walks with);
// this layer, under the key snapshot, decides which keys and buttons hold them.
//
// The keys that keep one meaning on every screen cannot be taken: Escape, Enter, F1 to F5, F11,
// M, P, Pause and Tab, and a pad's Start and Back (and its guide button). A pad's d-pad and left
// stick walk, jump and crouch in any direction no action has taken, so a pad always moves the hero.
#include <cstdint>
#include <string>

enum PlayAction { ActionLeft, ActionRight, ActionJump, ActionCrouch, ActionFire, ActionPunch, PlayActionCount };

struct Controls {
    int key[PlayActionCount];     // the physical key's code (input/key_names.h)
    int button[PlayActionCount];  // SDL's number of the pad's button
    bool operator==(const Controls&) const = default;
};

// The arrows, Space and right Alt; the d-pad, A, X and B.
Controls DefaultControls();

// "left", "right", "jump", "crouch", "fire", "punch": as scripts and the settings file name them.
const char* ActionName(int action);
int ActionNamed(const std::string& name);  // -1 for no such action
// The key code the game reads for the action.
int ActionKeyCode(int action);

// Why the key or button cannot be bound, to follow its name ("keeps its meaning on every
// screen", "is no key the game knows"); "" when it can.
std::string WhyKeyIsKept(int code);
std::string WhyButtonIsKept(int button);
// The action takes the key (or button). An action that had it before takes this one's old key:
// the two swap, and every action keeps one. false, changing nothing, for one that cannot be bound.
bool BindKey(Controls* controls, int action, int code);
bool BindButton(Controls* controls, int action, int button);

// The controls the keyboard and the pads read from now on.
void UseControls(const Controls& controls);
const Controls& ControlsInForce();
// How often the controls in force have changed: a prompt drawn once redraws when it moves.
int ControlsChanges();

// The game's keys (256 bytes by key code) from the physical keys held (the same), through
// `controls`. The keys of one meaning pass as they are. In a menu the arrow keys are themselves
// too, and the keys that walk, jump and crouch are the arrows they stand for.
void KeysThroughControls(const uint8_t physical[256], const Controls& controls, bool menu, uint8_t keys[256]);
