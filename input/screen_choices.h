#pragma once
// What a screen offers the player: its choices, each the key code it acts as (as if that key were
// pressed), its touch button and its name. The screens own their tables (app/); the pads'
// focus, the touch buttons and the prompts all read the one table, so they never disagree.
struct ScreenChoice {
    int key;           // the key code the choice presses
    int touchControl;  // its button among the touch controls (a TouchControl)
    const char* name;  // as the title shows it and the touch button reads
};

// A screen's choices; none (count 0) in play, where the pads and touch drive the hero.
// A menu over play has none either: it reads the arrow keys, Enter and Pause, which a pad's d-pad
// and stick, A, and B or Start then hold (`items` then only tells its presses from play's).
struct ScreenChoices {
    const ScreenChoice* items = nullptr;
    int count = 0;
    bool menu = false;
};
