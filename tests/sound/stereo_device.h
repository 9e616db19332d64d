#pragma once
// A fixture for the tests that read converted samples: the sound device opened in a scratch
// folder, skipped unless it is the 16-bit stereo 44.1 kHz device the game asks for.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "sound/sound.h"
#include "tests/support/scratch_folder.h"
#include "wave_bytes.h"

struct StereoDevice : ::testing::Test {
    ScratchFolder folder;
    void SetUp() override {
        folder.Enter();
        ASSERT_EQ(InitSound(), 1);
        Mix_QuerySpec(&rate, &format, &channels);
        if (rate != 44100 || format != AUDIO_S16SYS || channels != 2) GTEST_SKIP() << "not a 16-bit stereo 44.1 kHz device";
    }
    void TearDown() override {
        DeleteAllSounds();
        ShutdownSound();
    }
    static int Load(const WaveSpec& spec) {
        WriteBytes("s.wav", Wave(spec));
        return LoadWaveFile("s.wav", 0);
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
};
