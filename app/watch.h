#pragma once
// Watching a run (--watch): its frames read the run's keys, one after another, at the game's own
// pace, with "REPLAY" and the game time over the picture. The watcher's own keys do only this:
// Tab (a pad's right shoulder) held runs four frames a pass, presenting the last; P pauses; M is
// the music as ever; Escape quits. The run's own Escape, or its end, brings the title back (or,
// where the run ended on a game's death or win screen, leaves that on show until Enter), and play
// goes on from there as after any game.
#include <cstdint>
#include <string>

#include "app/run_file.h"

// Whether the file holds a run the game can watch: false with *error as StartWatching says it.
// Nothing changes: a watch under way goes on.
bool ReadWatchableRun(const std::string& file, Run* run, std::string* error);
// Reads the run to watch from the first frame on. false with *error (the file and the line)
// when it cannot be read or holds what only quorax-sim plays (a pad plugged in, a choice).
// A demo is marked "DEMO", and its end leaves the game where it is: the demo puts it back.
bool StartWatching(const std::string& file, std::string* error, bool demo = false);
bool Watching();
// Ends the watching at once (a demo the player ended).
void StopWatching();
// How many frames this pass runs, by the watcher's keys as they are now.
int WatchedFramesThisPass();
// The keys of the run's next frame into keys (256 bytes). false when the run is over, or its next
// frame holds Escape: the watching has then ended and the title is back.
bool NextWatchedKeys(uint8_t keys[256]);
// The title again, with no key pressed: where a watched run ends. A recording keeps it.
void BackToTitle();
