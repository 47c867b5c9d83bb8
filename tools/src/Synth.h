#pragma once
// A small chip-style synthesizer: square, triangle, saw and noise voices with an ADSR
// envelope, an exponential pitch sweep and vibrato, mixed into a mono or a stereo track.
#include <cstdint>
#include <string>
#include <vector>

namespace contentgen {

enum class Wave { Square, Triangle, Saw, Noise };

struct Voice {
    Wave wave = Wave::Square;
    double start = 0;       // seconds
    double length = 0.1;    // seconds, release included
    double freqFrom = 440;  // Hz; noise: the rate its random level changes
    double freqTo = 440;    // the pitch sweeps exponentially from freqFrom to freqTo
    double duty = 0.5;      // square only
    double volume = 0.5;
    double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;  // seconds / level
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, fraction of the pitch
    double pan = 0;                            // -1 left .. 1 right (stereo mixers only)
};

class Mixer {
public:
    explicit Mixer(int sampleRate, int channels = 1) : rate_(sampleRate), channels_(channels) {}
    void add(const Voice& v);
    // Makes the track at least this long (silence at the end).
    void extendTo(double seconds);
    // Cuts the track to exactly this long, folding what rings on past the end into the
    // start, so that a looping track has no gap and no click at its seam.
    void loopTo(double seconds);
    // Scales the track to the given RMS level, or less where its peak would pass `peakCap`,
    // so effects and music play equally loud and none of them clips.
    void level(double targetRms, double peakCap);
    double rms() const;
    double peak() const;
    // 16-bit PCM WAV, softly limited so that loud mixes do not wrap.
    std::string wav() const;
    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }

private:
    int rate_;
    int channels_;
    std::vector<float> samples_;  // interleaved when stereo
};

// Frequency of a note name like "C4", "F#3" or "Bb5" (A4 = 440 Hz); throws when malformed.
double noteFrequency(const std::string& note);

}  // namespace contentgen
