#include "sound/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "sound/music.h"
#include "sound/wave_file.h"

SoundSlot SoundSlots[MaxSoundSlots];

namespace {

constexpr long MaxWaveFileSize = 4 << 20;  // 23 s of 16-bit stereo 44.1 kHz sound: far beyond any effect

char ErrorText[160] = "";
char SilentReason[160] = "";
bool SoundFirstInit = true;
bool deviceOpen = false;
bool soundsHeld = false;  // PauseSounds holds them until ResumeSounds
int soundLevel = LoudestLevel;
int deviceRate = 0;
Uint16 deviceFormat = 0;
int deviceChannels = 0;

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 512) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// A player without a sound device still gets the game, silent, through SDL's dummy driver, which
// the hint then keeps for the rest of the run.
bool OpenDevice() {
    if (!OpenMixer()) {
        std::snprintf(SilentReason, sizeof SilentReason, "%s", SDL_GetError());
        if (!SilentReason[0]) std::snprintf(SilentReason, sizeof SilentReason, "no driver could open one");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenMixer()) return false;
    }
    Mix_AllocateChannels(MaxSoundSlots);  // one channel per slot
    Mix_Volume(-1, ScaledVolume(soundLevel, MIX_MAX_VOLUME));
    return true;
}

bool ValidSlot(int slot) { return slot >= 0 && slot < MaxSoundSlots; }

bool Refuse(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(ErrorText, sizeof ErrorText, format, args);
    va_end(args);
    return false;
}

bool ReadFile(const char* name, std::vector<uint8_t>* bytes) {
    FILE* file = std::fopen(name, "rb");
    if (!file) return Refuse("cannot open the file (%s)", std::strerror(errno));
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long length = ok ? std::ftell(file) : -1;
    ok = length > 0 && length <= MaxWaveFileSize && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes->resize(static_cast<size_t>(length));
        ok = std::fread(bytes->data(), 1, bytes->size(), file) == bytes->size();
    }
    std::fclose(file);
    if (!ok) {
        return length > MaxWaveFileSize ? Refuse("the file is larger than %ld MB", MaxWaveFileSize >> 20)
                                        : Refuse("cannot read the file");
    }
    return true;
}

// What the file holds must be a format SDL can convert from: 8-bit unsigned or 16-bit signed
// samples, one or two channels, a rate above zero.
bool CheckSampleFormat(const WaveData& wave)
{
    if (wave.bits != 8 && wave.bits != 16) return Refuse("%d-bit samples are not supported", wave.bits);
    if (wave.channels != 1 && wave.channels != 2) return Refuse("%d channels are not supported", wave.channels);
    if (wave.rate <= 0) return Refuse("a sample rate of %d Hz is not supported", wave.rate);
    return true;
}

// The file's samples are converted from their own format to the device's and kept in the slot,
// which the chunk plays without owning.
bool MakeChunk(SoundSlot& slot)
{
    SDL_AudioCVT cvt;
    const SDL_AudioFormat format = slot.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    const int needed = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(slot.channels), slot.rate, deviceFormat,
                                         static_cast<Uint8>(deviceChannels), deviceRate);
    if (needed < 0) return Refuse("SDL cannot convert its samples (%s)", SDL_GetError());
    // Only whole sample frames can be converted; a torn last frame is dropped.
    const uint32_t frameBytes = static_cast<uint32_t>(slot.channels * slot.bits / 8);
    const uint32_t size = static_cast<uint32_t>(slot.size) - static_cast<uint32_t>(slot.size) % frameBytes;
    if (size == 0) return Refuse("its data chunk holds less than one sample");
    const size_t capacity = static_cast<size_t>(size) * static_cast<size_t>(cvt.len_mult);
    auto* samples = new (std::nothrow) uint8_t[capacity];
    if (!samples) return Refuse("there is not enough memory for its samples");
    std::memcpy(samples, slot.original, size);
    cvt.buf = samples;
    cvt.len = static_cast<int>(size);
    if (needed == 1 && SDL_ConvertAudio(&cvt) != 0) {
        delete[] samples;
        return Refuse("SDL cannot convert its samples (%s)", SDL_GetError());
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples, static_cast<Uint32>(needed ? cvt.len_cvt : cvt.len));
    if (!chunk) {
        delete[] samples;
        return Refuse("the mixer cannot take its samples (%s)", Mix_GetError());
    }
    slot.buffer = chunk;
    slot.samples = samples;
    return true;
}

void FreeChunk(SoundSlot& slot) {
    if (slot.buffer) Mix_FreeChunk(slot.buffer);
    delete[] slot.samples;  // the chunk only borrowed it
    slot.buffer = nullptr;
    slot.samples = nullptr;
}

}  // namespace

int InitSound() {
    if (SoundFirstInit) {
        for (SoundSlot& slot : SoundSlots) slot = SoundSlot{};
        SoundFirstInit = false;
        SilentReason[0] = '\0';
        deviceOpen = OpenDevice();
        if (!deviceOpen) return 0;
        Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels);
    }
    for (int i = 0; i < MaxSoundSlots; ++i) {
        DeleteSoundSlot(i);
        SoundSlots[i] = SoundSlot{};
        SoundSlots[i].id = i;
    }
    return 1;
}

const char* SilentSoundReason() { return SilentReason; }

int ReopenSound() {
    if (!deviceOpen) return 0;  // never opened, or shut down: nothing to go on with
    const bool wasSilent = SilentReason[0] != '\0';
    // A paused game's effects stay held, from their beginning: SDL_mixer tells no channel's place.
    bool held[MaxSoundSlots] = {};
    for (int i = 0; i < MaxSoundSlots && soundsHeld; ++i) held[i] = Mix_Playing(i) != 0;
    const MusicPlace music = ReleaseMusic();
    // No chunk outlives the mixer it was made under.
    for (SoundSlot& slot : SoundSlots) FreeChunk(slot);
    Mix_CloseAudio();
    // Audio started afresh: SDL looks for its drivers and devices again (a sound server restarted).
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = OpenDevice();
    if (deviceOpen) {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        if (!ConvertSoundsTo(rate, format, channels))
            std::fprintf(stderr, "quorax: a sound effect stays silent on the new sound device (%s)\n", ErrorText);
        ReloadMusic(music);
        for (int i = 0; i < MaxSoundSlots; ++i)
            if (held[i]) PlaySoundSlot(i, 0);
        if (soundsHeld) PauseSounds();
    }
    const bool silent = !deviceOpen || SilentReason[0] != '\0';
    // Once silent, the dummy device stays for the run and is never lost: this is said only once.
    if (silent && !wasSilent) {
        std::fprintf(stderr, "quorax: the sound device was lost and no other could be opened (%s): the game plays silent\n",
                     SilentReason[0] ? SilentReason : SDL_GetError());
    }
    return silent ? 0 : 1;
}

int ConvertSoundsTo(int rate, uint16_t format, int channels) {
    deviceRate = rate;
    deviceFormat = format;
    deviceChannels = channels;
    int converted = 1;
    for (SoundSlot& slot : SoundSlots) {
        if (!slot.original) continue;
        FreeChunk(slot);
        if (!MakeChunk(slot)) converted = 0;
    }
    return converted;
}

int LoadWaveFile(const char* fileName, int /*controlFlags: no volume, pan or frequency control is used*/) {
    int index = 0;
    while (index < MaxSoundSlots && SoundSlots[index].state != SOUND_FREE) ++index;
    if (index == MaxSoundSlots) {
        Refuse("every sound slot is taken");
        return -1;
    }
    if (!fileName) {
        Refuse("there is no file");
        return -1;
    }
    if (!deviceOpen) {
        Refuse("there is no sound device");
        return -1;
    }
    std::vector<uint8_t> bytes;
    WaveData wave;
    const char* fault = nullptr;
    if (!ReadFile(fileName, &bytes)) return -1;
    if (!ParseWave(bytes.data(), bytes.size(), &wave, &fault)) {
        Refuse("%s", fault);
        return -1;
    }
    if (!CheckSampleFormat(wave)) return -1;
    auto* original = new (std::nothrow) uint8_t[wave.size];
    if (!original) {
        Refuse("there is not enough memory for its samples");
        return -1;
    }
    std::memcpy(original, wave.data, wave.size);
    SoundSlot& slot = SoundSlots[index];
    slot.rate = wave.rate;
    slot.size = static_cast<int>(wave.size);
    slot.bits = wave.bits;
    slot.channels = wave.channels;
    slot.original = original;
    slot.state = SOUND_LOADED;
    if (!MakeChunk(slot)) {
        // A slot that holds no sound is given back.
        delete[] original;
        slot = SoundSlot{};
        slot.id = index;
        return -1;
    }
    ErrorText[0] = '\0';
    return index;
}

const char* SoundFileError() { return ErrorText; }

int PlaySoundSlot(int slot, int /*playFlags: every sound plays once*/) {
    if (!ValidSlot(slot)) return 0;
    if (!deviceOpen || !SoundSlots[slot].buffer) return 1;
    // On its own channel, playing again restarts the sound instead of layering a second copy.
    return Mix_PlayChannel(slot, SoundSlots[slot].buffer, 0) == slot ? 1 : 0;
}

int StopSoundSlot(int slot) {
    if (deviceOpen && ValidSlot(slot) && SoundSlots[slot].buffer) Mix_HaltChannel(slot);
    return 1;
}

int StopAllSounds() {
    for (int i = 0; i < MaxSoundSlots; ++i) StopSoundSlot(i);
    return 1;
}

int DeleteSoundSlot(int slot) {
    if (!ValidSlot(slot)) return 1;
    StopSoundSlot(slot);
    SoundSlot& entry = SoundSlots[slot];
    FreeChunk(entry);
    delete[] entry.original;
    entry.original = nullptr;
    return 1;
}

int DeleteAllSounds() {
    for (int i = 0; i < MaxSoundSlots; ++i) DeleteSoundSlot(i);
    return 1;
}

int ShutdownSound() {
    StopAllSounds();
    DeleteAllSounds();
    if (deviceOpen) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    deviceOpen = false;
    soundsHeld = false;
    SoundFirstInit = true;
    return 1;
}

// The music is held too, so that it keeps still with a paused game whatever plays it.
void PauseSounds() {
    soundsHeld = true;
    if (!deviceOpen) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void ResumeSounds() {
    soundsHeld = false;
    if (!deviceOpen) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

int ScaledVolume(int level, int full) {
    if (level <= 0) return 0;
    if (level >= LoudestLevel) return full;
    return static_cast<int>(std::lround(full * std::pow(10.0, -3.0 * (LoudestLevel - level) / 20)));
}

void SetSoundVolume(int level) {
    soundLevel = level;
    if (deviceOpen) Mix_Volume(-1, ScaledVolume(level, MIX_MAX_VOLUME));
}

int PlaySoundSlotWhileHeld(int slot) {
    if (!PlaySoundSlot(slot, 0)) return 0;
    if (deviceOpen) Mix_Resume(slot);
    return 1;
}

void HearMusicWhileHeld(bool hear) {
    if (!deviceOpen || !soundsHeld) return;
    if (hear)
        Mix_ResumeMusic();
    else
        Mix_PauseMusic();
}
