// The page fetches the music after the game has started, a file per piece (packaging/web/index.html):
// it asks which piece the game is waiting for, to fetch that one first, and says when a file has
// arrived in the game's folder.
#include <emscripten.h>

#include "sound/music.h"

// The file of the piece the game wants now and lacks, "" when none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quorax_music_awaited() {
    const char* file = AwaitedMusic();
    return file ? file : "";
}

extern "C" EMSCRIPTEN_KEEPALIVE void quorax_music_arrived() { MusicArrived(); }
