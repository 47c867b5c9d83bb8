// The synthesizer's sources: note names, loop lengths and mistakes in the tracker format.
#include <gtest/gtest.h>

#include "Sound.h"
#include "TempDir.h"

using namespace contentgen;

namespace {

// Sample frames of a 16-bit WAV (one sample a channel).
size_t wavFrames(const std::string& wav, int channels) { return (wav.size() - 44) / 2 / size_t(channels); }

int16_t sampleAt(const std::string& wav, size_t index) {
    return int16_t(uint8_t(wav[44 + 2 * index]) | (uint8_t(wav[45 + 2 * index]) << 8));
}

}  // namespace

TEST(Sound, NoteNamesGiveEqualTemperedFrequencies) {
    struct Case {
        const char* note;
        double hz;
    } cases[] = {{"A4", 440.0}, {"A5", 880.0}, {"C4", 261.626}, {"F#3", 184.997}, {"Bb5", 932.328}, {"C0", 16.352}};
    for (const auto& c : cases) EXPECT_NEAR(noteFrequency(c.note), c.hz, 0.01) << c.note;
    for (const char* bad : {"H4", "C", "C#", "C44", "c4"}) EXPECT_THROW(noteFrequency(bad), std::invalid_argument) << bad;
}

TEST(Sound, AMusicLoopIsExactlyItsStepsLongEvenWhenNotesRingOn) {
    TempDir dir;
    // 120 beats a minute: a step is 0.125 s; two patterns of 8 steps are 2 s. The last note
    // rings past the end and must be folded into the start, not lengthen the loop.
    std::string path = dir.file("m.music",
                                "tempo 120\n"
                                "instrument lead square vol 0.3 release 0.5\n"
                                "pattern A\n  lead C4:4 E4:2 G4:2\nend\n"
                                "pattern B\n  lead G4:8\nend\n"
                                "song A B\n");
    Mixer m = readMusic(path, 8000);
    ASSERT_EQ(m.channels(), 2);
    EXPECT_EQ(wavFrames(m.wav(), 2), 16000u);
}

TEST(Sound, PanningPlacesAVoiceAndTranspositionMovesItsPitch) {
    TempDir dir;
    // A note panned hard left is silent on the right; the pattern played an octave up (+12)
    // crosses zero twice as often.
    std::string path = dir.file("m.music",
                                "tempo 120\n"
                                "instrument lead triangle vol 0.3 pan -1 attack 0.001 release 0.001\n"
                                "pattern A\n  lead A3:8\nend\n"
                                "song A A+12\n");
    const std::string wav = readMusic(path, 8000).wav();
    const size_t half = wavFrames(wav, 2) / 2;
    int right = 0;
    for (size_t i = 0; i < 2 * half; ++i) right = std::max(right, std::abs(int(sampleAt(wav, 2 * i + 1))));
    EXPECT_EQ(right, 0);
    int low = 0, high = 0;
    for (size_t i = 1; i < 2 * half; ++i) {
        const bool rising = sampleAt(wav, 2 * (i - 1)) < 0 && sampleAt(wav, 2 * i) >= 0;
        if (rising) ++(i < half ? low : high);
    }
    EXPECT_NEAR(low, 220, 2);
    EXPECT_NEAR(high, 440, 2);
}

TEST(Sound, EffectsAreLevelledToOneLoudnessAndNeverClip) {
    TempDir dir;
    // A whisper and a blast come out equally loud; a lone click in silence is held under the
    // peak cap rather than raised to the others' loudness.
    std::string path = dir.file("e.txt",
                                "effect quiet\n  square len 0.3 freq 440 440 vol 0.02\nend\n"
                                "effect loud\n  square len 0.3 freq 440 440 vol 3.0\n"
                                "  noise len 0.3 freq 5000 5000 vol 3.0\nend\n"
                                "effect click\n  square len 0.01 freq 440 440 vol 1.0\n"
                                "  square at 0.5 len 0.01 freq 440 440 vol 0.001\nend\n");
    auto effects = readEffects(path, 8000);
    EXPECT_NEAR(effects.at("quiet").rms(), effects.at("loud").rms(), 0.001);
    for (const auto& [name, mixer] : effects) EXPECT_LE(mixer.peak(), 0.9 + 1e-6) << name;
    EXPECT_LT(effects.at("click").rms(), effects.at("quiet").rms());
}

TEST(Sound, MistakesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"instrument a square\npattern A\n  a C4:4\n  drums k.\nend\nsong A\n", "m.music:4: unknown instrument 'k'"},
        {"instrument a square\ninstrument k noise\npattern A\n  a C4:4\n  drums k.\nend\nsong A\n",
         "m.music:5: track is 2 steps, the pattern's first 4"},
        {"instrument a square\npattern A\n  a Q4\nend\nsong A\n", "m.music:3: bad note 'Q4'"},
        {"instrument a wobble\n", "m.music:1: unknown wave 'wobble'"},
        {"pattern A\nend\nsong A Z\n", "m.music:3: unknown pattern 'Z'"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        try {
            readMusic(dir.file("m.music", c.text), 8000);
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
