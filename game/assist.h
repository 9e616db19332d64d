#pragma once
// Assisted play, only while the player turns it on: the hero takes no damage, and a fall into a
// pit puts him back where he last stood instead of ending the game. Off, every rule is as ever.

extern bool Invincible;

// Where the hero last stood firm: what a fall puts him back to.
struct Footing {
    bool known = false;
    int worldPosition = 0;
    int viewOffsetY = 0;
    float heroY = 0;
};
extern Footing LastFooting;

// The hero stands on the ground at rest this frame: where a fall would put him back.
void NoteFooting();
// A death or a new game: no footing is known until he stands again.
void ForgetFooting();
// Instead of the fall: the world, the view and the hero where they were when he last stood;
// nothing else changes. With no footing known he stays where he is.
void PutHeroBack();
