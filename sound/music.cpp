// The music service on SDL_mixer's music channel; pieces load from their files when first wanted.
#include "sound/music.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

#include "sound/sound.h"

MusicSlot MusicSlots[MaxMusicSlots];
int ActiveMusicId = -1;
bool MusicOn = true;

namespace {

constexpr const char* MusicFiles[MusicPieces] = {
    "MusicTitle.ogg", "MusicLand1.ogg", "MusicLand2.ogg", "MusicLand3.ogg",
    "MusicLand4.ogg", "MusicLand5.ogg", "MusicWin.ogg",
};

int WantedMusic = MusicNone;   // asked for during this pass
int StartedMusic = MusicNone;  // acted on last; a piece played once is not started again
bool mayArriveLate = false;

bool ValidPiece(int piece) { return piece >= 0 && piece < MusicPieces; }

int musicLevel = LoudestLevel;

void ApplyVolume() { Mix_VolumeMusic(MusicOn ? ScaledVolume(musicLevel, MusicVolume) : 0); }

int Loops(int piece) { return piece == MusicWin ? 0 : -1; }  // 0: the win fanfare plays once

void StartPiece(int piece)
{
    ActiveMusicId = -1;
    Mix_HaltMusic();
    if (!ValidPiece(piece)) return;
    MusicSlot& slot = MusicSlots[piece];
    if (slot.state == MUSIC_FREE || slot.state == MUSIC_AWAITED) LoadMusicFile(piece, MusicFiles[piece]);
    if (slot.state != MUSIC_LOADED) return;
    // A piece that starts while the game is paused waits for the pause to end like the rest.
    const bool paused = Mix_PausedMusic() != 0;
    if (Mix_PlayMusic(slot.segment, Loops(piece)) != 0) return;
    if (paused) Mix_PauseMusic();
    ApplyVolume();
    ActiveMusicId = piece;
}

}  // namespace

int InitMusic()
{
    UnloadAllMusic();
    for (int i = 0; i < MaxMusicSlots; ++i) MusicSlots[i] = MusicSlot{nullptr, MUSIC_FREE, i, {}};
    ActiveMusicId = -1;
    WantedMusic = MusicNone;
    StartedMusic = MusicNone;
    MusicOn = true;
    return 1;
}

int UnloadAllMusic()
{
    for (MusicSlot& slot : MusicSlots) {
        if (slot.segment) Mix_FreeMusic(slot.segment);  // halts it first when it is playing
        slot.segment = nullptr;
        slot.state = MUSIC_FREE;
    }
    ActiveMusicId = -1;
    return 1;
}

const char* MusicFileName(int piece) { return ValidPiece(piece) ? MusicFiles[piece] : nullptr; }

int LoadMusicFile(int slot, const char* fileName)
{
    if (slot < 0 || slot >= MaxMusicSlots || !fileName) return 0;
    MusicSlot& entry = MusicSlots[slot];
    if (entry.segment) Mix_FreeMusic(entry.segment);
    entry.segment = nullptr;
    entry.fileName = fileName;
    SDL_RWops* file = SDL_RWFromFile(fileName, "rb");
    if (!file && mayArriveLate) {
        entry.state = MUSIC_AWAITED;
        return 0;
    }
    if (file) entry.segment = Mix_LoadMUS_RW(file, 1);  // closes the file, also when it fails
    entry.state = entry.segment ? MUSIC_LOADED : MUSIC_FAILED;
    if (!entry.segment) {
        std::fprintf(stderr, "quorax: no music from \"%s\" (%s); the game goes on without that piece\n", fileName,
                     Mix_GetError());
    }
    return entry.segment ? 1 : 0;
}

void MusicMayArriveLate(bool late) { mayArriveLate = late; }

const char* AwaitedMusic()
{
    return ValidPiece(WantedMusic) && MusicSlots[WantedMusic].state == MUSIC_AWAITED ? MusicFiles[WantedMusic] : nullptr;
}

void MusicArrived()
{
    // The piece wanted now was started without its file: it is started again, from its beginning.
    if (AwaitedMusic() && StartedMusic == WantedMusic) StartedMusic = MusicNone;
    for (MusicSlot& slot : MusicSlots) {
        if (slot.state == MUSIC_AWAITED) slot.state = MUSIC_FREE;
    }
}

void PlayMusic(int piece) { WantedMusic = ValidPiece(piece) ? piece : MusicNone; }

void PlayLandMusic(int segment)
{
    if (segment >= 1 && segment <= 5) PlayMusic(MusicLand1 + segment - 1);
}

void UpdateMusic()
{
    if (WantedMusic != StartedMusic) {
        StartedMusic = WantedMusic;
        StartPiece(WantedMusic);
    }
    if (ActiveMusicId >= 0 && !Mix_PlayingMusic()) ActiveMusicId = -1;  // a piece played once has ended
}

void ToggleMusic()
{
    MusicOn = !MusicOn;
    ApplyVolume();
}

void SetMusicVolume(int level)
{
    musicLevel = level;
    ApplyVolume();
}

MusicPlace ReleaseMusic()
{
    MusicPlace place;
    if (ActiveMusicId >= 0 && Mix_PlayingMusic()) {
        place.piece = ActiveMusicId;
        // -1 where the format cannot tell: from the beginning then.
        place.seconds = std::max(0.0, Mix_GetMusicPosition(MusicSlots[ActiveMusicId].segment));
    }
    for (MusicSlot& slot : MusicSlots) {
        if (slot.segment) Mix_FreeMusic(slot.segment);
        slot.segment = nullptr;
    }
    ActiveMusicId = -1;
    return place;
}

void ReloadMusic(const MusicPlace& place)
{
    for (int i = 0; i < MaxMusicSlots; ++i) {
        if (MusicSlots[i].state != MUSIC_LOADED) continue;
        const std::string fileName = MusicSlots[i].fileName;  // a copy: loading sets the slot's own anew
        LoadMusicFile(i, fileName.c_str());
    }
    if (!ValidPiece(place.piece) || !MusicSlots[place.piece].segment) return;
    Mix_Music* segment = MusicSlots[place.piece].segment;
    // Started at its place rather than moved there once playing, so that its beginning never sounds.
    if (Mix_FadeInMusicPos(segment, Loops(place.piece), 0, place.seconds) != 0 &&
        Mix_PlayMusic(segment, Loops(place.piece)) != 0) {
        return;
    }
    ApplyVolume();
    ActiveMusicId = place.piece;
}
