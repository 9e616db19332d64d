#pragma once
// The title left alone plays a demo: after DemoAfterFrames title frames with no key, button or
// touch, while the window has the focus, a minute of one land played by the game's own winning
// runs (demo1.run to demo4.run among the data files, a land each time, in turn), marked "DEMO",
// with its music and sounds. Any key, button or touch ends it at once and brings the title back,
// that press doing nothing else until it is let go; Escape still quits, and M and F11 keep their
// meaning without ending it. The demo plays from the game's state at start-up, as a run does,
// and afterwards every game value is what it was before (a snapshot, taken and put back); nothing
// of it is recorded, nor counted as a game.
#include <cstdint>

constexpr int DemoAfterFrames = 2000;  // about a minute

// The game plays demos (--no-demo and quorax-sim, unless asked, do not).
void UseDemos(bool on);
// Start-up is over: the state every demo plays from.
void NoteFreshStart();
// The window lost the focus, was minimised or hidden (true), or is back (false): no demo then.
void NoteWindowAway(bool away);
// One pass's part, on the keys the player holds, before the pause and the frames see them: counts
// the title's quiet frames, starts a demo, ends one at the player's press, and lets go the keys of
// that press while it is held. Whether a demo plays this pass.
bool DemoStep(uint8_t keys[256]);
bool DemoPlaying();
