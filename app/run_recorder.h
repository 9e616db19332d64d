#pragma once
// Recording a run: the keys of every frame the main loop runs from the start, with the header
// that says what they give (app/run_file.h). Pauses leave nothing: their passes run no frame, and
// P and Pause are never written (nor Tab, which only speeds a watched run). The run ends at the
// first frame that holds Escape, or at the last frame.
#include <cstdint>
#include <string>

#include "app/run_file.h"

// Records from the next frame on; WriteRecording puts the run in `file`.
void StartRecording(const std::string& file);
bool Recording();
// While held, nothing is kept: frames, choices and the title's return belong to something
// that plays the game for its own ends (the title's demo), after which the game is as before.
void HoldRecording(bool hold);
// The frame that has just run read these keys (256 bytes indexed by key code).
void RecordFrame(const uint8_t keys[256]);
// The title came back with no key (a watched run ended, or the player chose it in the menu).
void RecordBackToTitle();
// A choice that changes play was made between two frames: a `set NAME VALUE` line.
void RecordChoice(const std::string& name, const std::string& value);
// The run so far, header and all; asking changes nothing of what is recorded after.
Run RecordedRun();
// Writes the run so far, whole: a file that is there is complete. true when written (or nothing
// is recorded); false with *error saying why not.
bool WriteRecording(std::string* error);
