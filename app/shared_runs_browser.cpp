// What the page asks the game when it shares a run as a link (packaging/web/index.html): the run
// the game has recorded so far, which screen is on show, and whether a link's run can be watched.
// The page starts the game with --record, so a run is kept from the first frame.
#include <emscripten.h>

#include <sstream>
#include <string>

#include "app/game_record.h"
#include "app/run_file.h"
#include "app/run_recorder.h"
#include "app/watch.h"
#include "game/game_state.h"
#include "sound/music.h"

namespace {

const char* ScreenName(int state) {
    switch (state) {
    case GameStateTitle: return "title";
    case GameStatePlay: return "play";
    case GameStateDeath: return "death";
    case GameStateWin: return "win";
    case GameStateStory: return "story";
    default: return "";
    }
}

}  // namespace

// The run so far as a run file, header and all; "" when the game records none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quorax_run_so_far() {
    static std::string text;
    std::ostringstream out;
    if (Recording()) WriteRun(out, RecordedRun());
    text = out.str();
    return text.c_str();
}

// "" when the file holds a run the game can watch (--watch FILE then plays it); otherwise the line
// that says why not, without the file's name. Asked before the game starts.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quorax_run_refused(const char* file) {
    static std::string why;
    Run run;
    why.clear();
    if (!ReadWatchableRun(file, &run, &why) && why.rfind(std::string(file) + ": ", 0) == 0)
        why.erase(0, std::string(file).size() + 2);
    return why.c_str();
}

// The screen on show, whether a run is being watched, the last game (its land, how it ended and its
// play frames) and the file of the piece of music sounding, as JSON: the page shows its offer to
// share on the win and death screens, and its tests see where a run ended and what plays.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quorax_screen_state() {
    static std::string json;
    const GameRecord& game = LastGame();
    json = std::string("{\"screen\":\"") + ScreenName(GameState) + "\",\"watching\":" + (Watching() ? "true" : "false") +
           ",\"land\":" + std::to_string(game.land) + ",\"end\":\"" +
           (game.end == GameEnd::None ? "" : GameEndName(game.end)) + "\",\"playFrames\":" +
           std::to_string(game.playFrames) + ",\"music\":\"" + (MusicFileName(ActiveMusicId) ? MusicFileName(ActiveMusicId) : "") +
           "\"}";
    return json.c_str();
}
