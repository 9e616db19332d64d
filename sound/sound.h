#pragma once
// Sound effects: a table of 256 slots, each one loaded WAVE sound on a mixer channel of its own,
// so playing a slot again restarts it while different slots mix.
#include <cstdint>

struct Mix_Chunk;

constexpr int SOUND_FREE = 0;
constexpr int SOUND_LOADED = 1;
constexpr int MaxSoundSlots = 256;

constexpr int DSBCAPS_CTRLFREQUENCY = 0x20;
constexpr int DSBCAPS_CTRLPAN = 0x40;
constexpr int DSBCAPS_CTRLVOLUME = 0x80;

struct SoundSlot {
    Mix_Chunk* buffer = nullptr;
    int state = SOUND_FREE;
    int rate = 0;
    int size = 0;
    int id = 0;
    uint8_t* samples = nullptr;  // the converted samples the chunk plays; owned by the slot
    // The file's own samples (`size` bytes of `bits`-bit, `channels`-channel sound at `rate`), kept
    // to convert again for a device of another format; owned by the slot.
    uint8_t* original = nullptr;
    int bits = 0;
    int channels = 0;
};

extern SoundSlot SoundSlots[MaxSoundSlots];

int InitSound();
// Empty while a real sound device plays; otherwise why none could be opened, the game then playing
// silent on SDL's dummy device.
const char* SilentSoundReason();
// After the sound device went away: opens one again (SDL's dummy device when none can be opened,
// said once on stderr) and lets the effects and the music go on there, held while the game is
// paused. 1 when a real device plays again, 0 when the game plays silent.
int ReopenSound();
// Converts every loaded effect again, from its file's own samples, for a device of this format.
// 1, or 0 when one could not be converted and stays silent (SoundFileError says why).
int ConvertSoundsTo(int rate, uint16_t format, int channels);
// Loads an 8- or 16-bit PCM WAVE file of one or two channels at any rate, converted to the
// device's format; `rate` keeps the file's own. The slot number, or -1 (SoundFileError says why).
int LoadWaveFile(const char* fileName, int controlFlags);
const char* SoundFileError();
int PlaySoundSlot(int slot, int playFlags);
int StopSoundSlot(int slot);
int StopAllSounds();
int DeleteSoundSlot(int slot);
int DeleteAllSounds();
int ShutdownSound();

// Holds every playing sound effect and the music where they are, and lets them go on.
void PauseSounds();
void ResumeSounds();

// The player's volumes run from 0 (silent) to 10 (as the sounds were made), 3 dB a step: this
// share of `full`, a mixer volume (0 for level 0).
constexpr int LoudestLevel = 10;
int ScaledVolume(int level, int full);
// The effects' volume, from now on and on every device opened later.
void SetSoundVolume(int level);
// Plays the slot while the others are held (the sample a player hears when choosing the volume).
int PlaySoundSlotWhileHeld(int slot);
// While the sounds are held: lets the music alone play on (the player chooses its volume) or
// holds it again.
void HearMusicWhileHeld(bool hear);
