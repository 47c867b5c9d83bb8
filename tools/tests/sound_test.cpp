// The synthesizer's sources: note names, loop lengths and mistakes in the tracker format.
#include <gtest/gtest.h>

#include "Sound.h"
#include "TempDir.h"

using namespace contentgen;

namespace {

size_t wavSamples(const std::string& wav) { return (wav.size() - 44) / 2; }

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
    EXPECT_EQ(wavSamples(m.wav()), 16000u);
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
