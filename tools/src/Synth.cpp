/*
 * Turns voices into samples and the samples into a WAV byte string. Voices are summed into one
 * shared float buffer, which may pass full scale while the mix is being built. Fitting the track's
 * length comes after the last voice, levelling after that because it measures the whole buffer,
 * and the WAV export last, as it only reads.
 */
#include "Synth.h"

#include <cmath>
#include <stdexcept>

namespace contentgen {
namespace {

// The release lies inside the length. With the default voice at t = 0.075, 0.025 s of the 0.05 s
// release remain, so sustain 0.7 is halved to 0.35. A zero attack or decay skips its branch and is
// never divided by.
double envelope(const Voice& v, double t) {
    double rel = std::min(v.release, v.length);
    double level;
    if (t < v.attack) level = t / v.attack;
    else if (t < v.attack + v.decay) level = 1.0 - (1.0 - v.sustain) * (t - v.attack) / v.decay;
    else level = v.sustain;
    double untilEnd = v.length - t;
    if (untilEnd < rel) level *= std::max(0.0, untilEnd / rel);
    return level;
}

void putU16(std::string& s, uint16_t v) {
    s.push_back(char(v & 0xff));
    s.push_back(char(v >> 8));
}
void putU32(std::string& s, uint32_t v) {
    putU16(s, uint16_t(v & 0xffff));
    putU16(s, uint16_t(v >> 16));
}

}  // namespace

void Mixer::add(const Voice& v) {
    size_t first = size_t(std::llround(v.start * rate_));
    size_t count = size_t(std::llround(v.length * rate_));
    const size_t ch = size_t(channels_);
    // The buffer only grows and new samples start at zero, so voices can be added in any order of
    // start time.
    if (samples_.size() < (first + count) * ch) samples_.resize((first + count) * ch, 0.f);
    // Linear balance: the centre keeps full level in both channels.
    const double gains[2] = {channels_ == 2 ? std::min(1.0, 1.0 - v.pan) : 1.0, std::min(1.0, 1.0 + v.pan)};
    // Summing the phase step by step, instead of computing f * t, lets sweep and vibrato bend the
    // pitch without a jump in the waveform.
    double phase = 0;
    // The noise voice is a 15-bit shift register, as in the old sound chips; fixed seed.
    uint16_t lfsr = 0x4a5b;
    double noiseLevel = 1;
    for (size_t i = 0; i < count; ++i) {
        double t = double(i) / rate_;
        double k = v.length > 0 ? t / v.length : 0;
        // A held note (most of the music) needs no sweep; pow(1, k) is exactly 1 anyway.
        double f = v.freqFrom == v.freqTo ? v.freqFrom : v.freqFrom * std::pow(v.freqTo / v.freqFrom, k);
        if (v.vibratoDepth > 0) f *= 1.0 + v.vibratoDepth * std::sin(2 * M_PI * v.vibratoRate * t);
        double before = phase;
        phase += f / rate_;
        double p = phase - std::floor(phase);
        double s = 0;
        switch (v.wave) {
            case Wave::Square: s = p < v.duty ? 1.0 : -1.0; break;
            case Wave::Triangle: s = p < 0.5 ? 4 * p - 1 : 3 - 4 * p; break;
            case Wave::Saw: s = 2 * p - 1; break;
            case Wave::Noise:
                // The register steps when the phase enters a new cycle, so 4410 Hz at a rate of
                // 44100 holds each level for about ten samples.
                if (std::floor(phase) != std::floor(before)) {
                    // The XOR of the two lowest bits enters at bit 14. A register of zero would
                    // stay zero, so the seed must not be 0.
                    uint16_t bit = uint16_t((lfsr ^ (lfsr >> 1)) & 1);
                    lfsr = uint16_t((lfsr >> 1) | (bit << 14));
                    noiseLevel = (lfsr & 1) ? 1.0 : -1.0;
                }
                s = noiseLevel;
                break;
        }
        const double value = s * v.volume * envelope(v, t);
        for (size_t c = 0; c < ch; ++c) samples_[(first + i) * ch + c] += float(value * gains[c]);
    }
}

void Mixer::extendTo(double seconds) {
    size_t n = size_t(std::llround(seconds * rate_)) * size_t(channels_);
    if (samples_.size() < n) samples_.resize(n, 0.f);
}

void Mixer::loopTo(double seconds) {
    size_t n = size_t(std::llround(seconds * rate_)) * size_t(channels_);
    extendTo(seconds);
    // n counts whole frames, so i % n keeps left samples on the left, and a tail longer than the
    // loop wraps more than once.
    for (size_t i = n; i < samples_.size(); ++i) samples_[i % n] += samples_[i];
    samples_.resize(n);
}

double Mixer::rms() const {
    double sum = 0;
    for (float x : samples_) sum += double(x) * x;
    return samples_.empty() ? 0 : std::sqrt(sum / double(samples_.size()));
}

double Mixer::peak() const {
    double top = 0;
    for (float x : samples_) top = std::max(top, std::fabs(double(x)));
    return top;
}

void Mixer::level(double targetRms, double peakCap) {
    const double now = rms(), top = peak();
    // Silence stays as it is, which also keeps zero out of both divisions. With RMS 0.1, peak 0.8,
    // target 0.2 and cap 0.9, the gains are 2 and 1.125, and the smaller wins.
    if (now <= 0) return;
    const double gain = std::min(targetRms / now, peakCap / top);
    for (float& x : samples_) x = float(x * gain);
}

std::string Mixer::wav() const {
    std::string data;
    data.reserve(samples_.size() * 2);
    for (float x : samples_) {
        // tanh stays within -1 and 1, so the result never leaves -32000 to 32000 and fits 16 bits.
        double y = std::tanh(double(x) * 1.1);
        putU16(data, uint16_t(int16_t(std::lround(y * 32000))));
    }
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data header make 36.
    putU32(out, uint32_t(36 + data.size()));
    out += "WAVEfmt ";
    putU32(out, 16);
    putU16(out, 1);  // PCM
    putU16(out, uint16_t(channels_));
    putU32(out, uint32_t(rate_));
    putU32(out, uint32_t(rate_ * 2 * channels_));
    putU16(out, uint16_t(2 * channels_));
    putU16(out, 16);
    out += "data";
    putU32(out, uint32_t(data.size()));
    return out + data;
}

double noteFrequency(const std::string& note) {
    static const int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') throw std::invalid_argument("bad note '" + note + "'");
    int semi = kSemis[note[0] - 'A'];
    size_t i = 1;
    if (note[i] == '#') semi += 1, ++i;
    else if (note[i] == 'b') semi -= 1, ++i;
    // Exactly one octave digit must end the name, so "C#", "C10" and "C-1" all throw.
    if (i >= note.size() || !std::isdigit(static_cast<unsigned char>(note[i])) || i + 1 != note.size())
        throw std::invalid_argument("bad note '" + note + "'");
    int octave = note[i] - '0';
    // A4 gives (4 + 1) * 12 + 9 = 69, hence 440 Hz. "Cb4" has semitone -1 and gives 59, the same
    // as "B3".
    int midi = (octave + 1) * 12 + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace contentgen
