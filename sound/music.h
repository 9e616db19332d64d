#pragma once
// The music service: 64 slots of pieces loaded from Ogg Vorbis files and the one playing, on
// SDL_mixer's music channel. Screens and the land switch name the piece that should sound; the
// main loop starts it once a pass, so several requests in one frame (a jump over three lands)
// cost one start, and a request repeated every frame changes nothing.

#include <string>

typedef struct _Mix_Music Mix_Music;  // as SDL_mixer declares it

constexpr int MaxMusicSlots = 64;

constexpr int MUSIC_FREE = 0;
constexpr int MUSIC_LOADED = 1;
constexpr int MUSIC_FAILED = 2;  // its file was missing or unreadable: the piece stays silent
constexpr int MUSIC_AWAITED = 3;  // its file has not arrived yet (see MusicMayArriveLate)

// Pieces, each in the slot of its number.
constexpr int MusicNone = -1;
constexpr int MusicTitle = 0;  // the title and the story
constexpr int MusicLand1 = 1;  // lands 1 to 5: MusicLand1 .. MusicLand1 + 4
constexpr int MusicWin = 6;    // played once
constexpr int MusicPieces = 7;

// Music level of MIX_MAX_VOLUME (128): the pieces are rendered at -20 dB RMS, so the music
// sounds at -26 dB, more than 6 dB under the quietest effect, the hero's voice (-17.6 dB).
constexpr int MusicVolume = 64;

struct MusicSlot {
    Mix_Music* segment = nullptr;
    int state = MUSIC_FREE;
    int id = 0;
    std::string fileName;  // what it was loaded from, to load again for another sound device
};

extern MusicSlot MusicSlots[MaxMusicSlots];
extern int ActiveMusicId;  // the piece playing; -1 = none (also once a piece played once has ended)
extern bool MusicOn;       // M switches it; off keeps the piece running unheard

int InitMusic();       // an empty table, music on; always 1: the game plays without music too
int UnloadAllMusic();  // frees every loaded piece; always 1

// "MusicTitle.ogg", "MusicLand1.ogg" .. "MusicLand5.ogg", "MusicWin.ogg"; nullptr for no piece.
const char* MusicFileName(int piece);
// Loads the file into the slot: 1, or 0 with one line on stderr and the slot marked failed (or,
// where music may arrive late and the file is not there yet, marked awaited and nothing said).
int LoadMusicFile(int slot, const char* fileName);

// A browser's page fetches the music after start-up, a file per piece: a piece whose file is not
// there yet is awaited rather than failed. Off by default: elsewhere a missing file is a fault.
void MusicMayArriveLate(bool late);
// The file of the piece wanted now whose file has not arrived (nullptr: none), for the page to
// fetch first.
const char* AwaitedMusic();
// A music file has arrived. The pieces awaited load when next wanted; the one wanted now starts
// from its beginning at the next pass. One whose moment has passed waits for its next one.
void MusicArrived();

// The piece that sounds from the end of this main-loop pass on (MusicNone: silence).
void PlayMusic(int piece);
// The theme of land 1 to 5, from the frame its tile set comes on screen.
void PlayLandMusic(int segment);
// Once a pass: starts the requested piece when it differs from the one last started.
void UpdateMusic();
// M: music off (silent, still running, so switching on again goes on where it was) or on.
void ToggleMusic();
// The player's music volume, 0 to LoudestLevel (sound/sound.h): MusicVolume at the loudest.
void SetMusicVolume(int level);

// Where the music was when the sound device went away.
struct MusicPlace {
    int piece = MusicNone;  // the piece that played
    double seconds = 0;     // its place in it
};
// A piece is decoded for the sound device it was loaded under. Before that device closes: frees
// every loaded piece (its slot stays marked loaded) and tells where the playing one was.
MusicPlace ReleaseMusic();
// Once another device is open: loads those pieces again, and the one that played goes on from its
// place (from its beginning where its format cannot tell the place).
void ReloadMusic(const MusicPlace& place);
