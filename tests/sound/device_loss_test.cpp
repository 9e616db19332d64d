// The sound device going away while the game runs (a sound server restarting, a handheld waking):
// SDL's removal event goes through the game's own message pump and window procedure, and the
// effects and the music go on on the device opened in its place, or silent where none opens.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/main_loop.h"
#include "sound/music.h"
#include "sound/sound.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/wait_for.h"
#include "stereo_device.h"
#include "wave_bytes.h"

namespace {

namespace fs = std::filesystem;

// Each test opens the device itself, on the driver it names (ctest asks for the dummy one).
struct DeviceLoss : ::testing::Test {
    ScratchFolder folder;
    fs::path data = fs::current_path();  // the build's folder of game files

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);  // in the game the window holds them
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        InitMusic();
    }
    void TearDown() override {
        Mix_SetPostMix(nullptr, nullptr);
        UnloadAllMusic();
        DeleteAllSounds();
        ShutdownSound();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the fall back to the dummy driver overrides it
    }
    void Open(const char* driver) {
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        ASSERT_EQ(InitSound(), 1);
        ASSERT_STREQ(SilentSoundReason(), "");
    }
    int LoadLoud(double seconds) {
        WaveSpec spec;
        spec.data = std::vector<uint8_t>(static_cast<size_t>(seconds * spec.rate), 240);
        WriteBytes(folder / "loud.wav", Wave(spec));
        return LoadWaveFile((folder / "loud.wav").string().c_str(), 0);
    }
    void PlayTitleMusic() {
        Mirror(data / "MusicTitle.ogg", folder / "MusicTitle.ogg");
        folder.Enter();
        PlayMusic(MusicTitle);
        UpdateMusic();
        ASSERT_EQ(ActiveMusicId, MusicTitle);
    }
};

// Pushes SDL's removal event and hands every message to the window procedure, as the main loop
// does. The number of "sound device lost" messages seen.
int LoseDevice(bool capture = false) {
    SDL_Event event{};
    event.type = SDL_AUDIODEVICEREMOVED;
    event.adevice.which = 2;
    event.adevice.iscapture = capture ? 1 : 0;
    EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    int lost = 0;
    WindowMessage msg;
    while (PeekWindowMessage(&msg)) {
        if (msg.message == WM_AUDIOGONE) ++lost;
        MainWindowProc(msg);
    }
    return lost;
}

// Whether the disk driver's file holds a sample other than silence (signed 16-bit).
bool Heard(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        if (bytes[i] != 0 || bytes[i + 1] != 0) return true;
    return false;
}

double MusicSeconds() { return Mix_GetMusicPosition(MusicSlots[MusicTitle].segment); }

std::atomic<int> blocks{0};
void CountBlock(void*, Uint8*, int) { blocks.fetch_add(1); }

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

// The disk driver's file is read once the device that writes it has closed: Windows lets no one
// else open a file SDL writes.
TEST_F(DeviceLoss, EffectsAreHeardOnTheDeviceOpenedInItsPlace) {
    const fs::path before = folder / "before.raw", after = folder / "after.raw";
    SDL_setenv("SDL_DISKAUDIOFILE", before.string().c_str(), 1);
    Open("disk");
    const int slot = LoadLoud(0.3);
    ASSERT_GE(slot, 0) << SoundFileError();
    ASSERT_EQ(PlaySoundSlot(slot, 0), 1);
    ASSERT_TRUE(WaitFor([&] { return Mix_Playing(slot) == 0; })) << "the sound never ended";

    // A microphone going is no loss to the game.
    EXPECT_EQ(LoseDevice(true), 0);
    // The next device the disk driver opens writes another file: whatever it holds came after the loss.
    SDL_setenv("SDL_DISKAUDIOFILE", after.string().c_str(), 1);
    EXPECT_EQ(LoseDevice(), 1);
    EXPECT_TRUE(Heard(before)) << "the first device never played the sound";
    EXPECT_STREQ(SilentSoundReason(), "");
    ASSERT_TRUE(fs::exists(after)) << "no device was opened again";
    ASSERT_EQ(PlaySoundSlot(slot, 0), 1);
    EXPECT_EQ(Mix_Playing(slot), 1);
    ASSERT_TRUE(WaitFor([&] { return Mix_Playing(slot) == 0; })) << "the sound never ended on the new device";
    ShutdownSound();
    EXPECT_TRUE(Heard(after)) << "the sound was not heard on the new device";
}

TEST_F(DeviceLoss, MusicGoesOnFromItsPlaceAndOtherLoadedPiecesComeBack) {
    Open("dummy");
    Mirror(data / "MusicLand1.ogg", folder / "MusicLand1.ogg");
    PlayTitleMusic();
    ASSERT_EQ(LoadMusicFile(MusicLand1, "MusicLand1.ogg"), 1);
    ToggleMusic();  // M: off, the piece still running
    ASSERT_TRUE(WaitFor([] { return MusicSeconds() > 0.5; })) << "at " << MusicSeconds() << " s";
    const double place = MusicSeconds();

    EXPECT_EQ(LoseDevice(), 1);
    EXPECT_STREQ(SilentSoundReason(), "");
    EXPECT_EQ(ActiveMusicId, MusicTitle);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_GE(MusicSeconds(), place) << "the piece started again from its beginning";
    EXPECT_LT(MusicSeconds(), place + 5);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0) << "the music came back on by itself";
    EXPECT_EQ(MusicSlots[MusicLand1].state, MUSIC_LOADED);
    EXPECT_NE(MusicSlots[MusicLand1].segment, nullptr);
    EXPECT_EQ(MusicSlots[MusicLand1 + 1].state, MUSIC_FREE);  // never wanted: still loads when first wanted
    const double reopened = MusicSeconds();
    EXPECT_TRUE(WaitFor([reopened] { return MusicSeconds() > reopened + 0.2; })) << "the music stands still";
    // Nothing asked for changed: the main loop's next pass leaves the piece where it is.
    UpdateMusic();
    EXPECT_EQ(ActiveMusicId, MusicTitle);
    EXPECT_GE(MusicSeconds(), reopened);
}

TEST_F(DeviceLoss, APausedGameStaysPausedAndGoesOnWhenResumed) {
    Open("dummy");
    const int slot = LoadLoud(2);
    ASSERT_GE(slot, 0) << SoundFileError();
    PlayTitleMusic();
    ASSERT_EQ(PlaySoundSlot(slot, 0), 1);
    ASSERT_TRUE(WaitFor([] { return MusicSeconds() > 0.2; })) << "at " << MusicSeconds() << " s";
    PauseSounds();

    EXPECT_EQ(LoseDevice(), 1);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(Mix_Playing(slot), 1) << "the held effect was lost";
    EXPECT_EQ(Mix_Paused(slot), 1);
    // The new device takes block after block while the music keeps its place.
    const double held = MusicSeconds();
    blocks.store(0);
    Mix_SetPostMix(CountBlock, nullptr);
    ASSERT_TRUE(WaitFor([] { return blocks.load() >= 20; }));
    EXPECT_EQ(MusicSeconds(), held);
    EXPECT_EQ(Mix_Paused(slot), 1);

    ResumeSounds();
    EXPECT_EQ(Mix_Paused(slot), 0);
    EXPECT_TRUE(WaitFor([held] { return MusicSeconds() > held + 0.1; })) << "the music did not go on";
}

TEST_F(DeviceLoss, WithNoDeviceToOpenTheGameGoesOnSilentAndSaysSoOnce) {
    Open("dummy");
    const int slot = LoadLoud(2);
    ASSERT_GE(slot, 0) << SoundFileError();
    PlayTitleMusic();

    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoseDevice(), 1);
    EXPECT_EQ(LoseDevice(), 1);
    EXPECT_EQ(ReopenSound(), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_EQ(said.rfind("quorax: ", 0), 0u) << said;
    EXPECT_NE(std::string(SilentSoundReason()).find("no-such-driver"), std::string::npos) << SilentSoundReason();
    // Silent, but everything goes on as before.
    EXPECT_EQ(ActiveMusicId, MusicTitle);
    EXPECT_TRUE(Mix_PlayingMusic());
    ASSERT_EQ(PlaySoundSlot(slot, 0), 1);
    EXPECT_EQ(Mix_Playing(slot), 1);
    EXPECT_GE(LoadLoud(0.1), 0) << SoundFileError();
}

namespace {

// Effects of three forms as a device of another format gets them, converted in turn for each.
struct NewDeviceFormat : StereoDevice {
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        StereoDevice::SetUp();
    }
};

std::vector<uint8_t> Repeat16(int16_t value, size_t count) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < count; ++i) Append16(bytes, uint16_t(value));
    return bytes;
}

// The middle sample of a slot's chunk, read as `format`, scaled to -1..1.
double MiddleLevel(int slot, Uint16 format) {
    const Mix_Chunk* chunk = SoundSlots[slot].buffer;
    const Uint32 bytes = SDL_AUDIO_BITSIZE(format) / 8;
    const Uint8* at = chunk->abuf + (chunk->alen / 2) / bytes * bytes;
    if (format == AUDIO_U8) return (*at - 128) / 128.0;
    if (format == AUDIO_F32SYS) return *reinterpret_cast<const float*>(at);
    return *reinterpret_cast<const int16_t*>(at) / 32768.0;
}

}  // namespace

TEST_F(NewDeviceFormat, EffectsKeepTheirLengthAndLevelConvertedFromTheirOwnSamples) {
    WaveSpec eightBit;  // 0.2 s half way up
    eightBit.data = std::vector<uint8_t>(2205, 192);
    WaveSpec faint;  // 0.1 s of 16-bit stereo too faint for 8 bits
    faint.bits = 16;
    faint.channels = 2;
    faint.rate = 44100;
    faint.data = Repeat16(100, 2 * 4410);
    WaveSpec mono16;  // 0.3 s a quarter down
    mono16.bits = 16;
    mono16.rate = 22050;
    mono16.data = Repeat16(-8000, 6615);
    const struct {
        int slot;
        double seconds;
        double level;
    } sounds[] = {{Load(eightBit), 0.2, 0.5}, {Load(faint), 0.1, 100 / 32768.0}, {Load(mono16), 0.3, -8000 / 32768.0}};
    for (const auto& sound : sounds) ASSERT_GE(sound.slot, 0) << SoundFileError();
    const Mix_Chunk* first = SoundSlots[sounds[1].slot].buffer;
    const std::vector<uint8_t> asFirstConverted(first->abuf, first->abuf + first->alen);

    const struct {
        int rate;
        Uint16 format;
        int channels;
        double levelTolerance;
    } devices[] = {{8000, AUDIO_U8, 1, 0.02}, {48000, AUDIO_F32SYS, 2, 0.0005}, {22050, AUDIO_S16SYS, 1, 0.0005}};
    for (const auto& device : devices) {
        ASSERT_EQ(ConvertSoundsTo(device.rate, device.format, device.channels), 1) << SoundFileError();
        const double bytesPerSecond = device.rate * device.channels * SDL_AUDIO_BITSIZE(device.format) / 8.0;
        for (const auto& sound : sounds) {
            SCOPED_TRACE(testing::Message() << "slot " << sound.slot << " at " << device.rate << " Hz");
            ASSERT_NE(SoundSlots[sound.slot].buffer, nullptr);
            EXPECT_NEAR(SoundSlots[sound.slot].buffer->alen / bytesPerSecond, sound.seconds, 0.002);
            // Resampling ripples by a few parts in a thousand.
            const double tolerance = std::max(device.levelTolerance, 0.005 * std::abs(sound.level));
            EXPECT_NEAR(MiddleLevel(sound.slot, device.format), sound.level, tolerance);
        }
    }

    // Back on a device like the first: the same samples as then, and they play.
    ASSERT_EQ(ConvertSoundsTo(rate, format, channels), 1);
    const Mix_Chunk* again = SoundSlots[sounds[1].slot].buffer;
    EXPECT_EQ(std::vector<uint8_t>(again->abuf, again->abuf + again->alen), asFirstConverted);
    ASSERT_EQ(PlaySoundSlot(sounds[0].slot, 0), 1);
    EXPECT_EQ(Mix_Playing(sounds[0].slot), 1);
}
