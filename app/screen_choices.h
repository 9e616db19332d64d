#pragma once
// What each screen offers: the title its five choices (lands 1 to 4 and the story), the story,
// death and win screens "back". A choice acts as its key does, so a pad's or a finger's choice
// does exactly what that key does. The pads, the touch buttons and the prompts read these tables.
#include "input/screen_choices.h"
#include "input/touch_layout.h"

enum TitleChoiceIndex { ChoiceLand1, ChoiceLand2, ChoiceLand3, ChoiceLand4, ChoiceStory, TitleChoiceCount };

extern const ScreenChoices TitleChoices;
extern const ScreenChoices BackChoices;

// The choices of the screen of that state: none in play (or for a state with no screen).
ScreenChoices ChoicesFor(int state);
// The touch controls that screen shows.
TouchSet TouchSetFor(int state);
// Where a pad's focus starts on that screen: on the title, the land last started.
int FirstFocus(int state);

// Play began in this land (1 to 4): the title's focus starts there from now on.
void NoteLandStarted(int segment);
// The land play last began in (1 before any).
int LastLandStarted();
// The title's choice in focus: on the title, where the pad moved it; elsewhere the one the title
// will start on.
int TitleChoice();
// "land1" .. "land4", "story": as tools and tests name a title choice.
const char* TitleChoiceName(int choice);
