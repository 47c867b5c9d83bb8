/*
 * Reads text descriptions of sound effects and music and turns them into voices added to a Mixer.
 * Both readers share parseVoice for the voice settings and addEchoed for placing a voice with its
 * repeats. An effect is a list of voices with their own start times; music is parsed completely
 * into instruments, patterns and a song order, and only then laid out along a running time.
 * Levelling comes last in both, once all voices are in the mixer. Bad input is reported through
 * failAt with the file and line, and the code relies on that call not returning.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Text.h"

namespace contentgen {
namespace {

// Levels every effect and every track is brought to; the peak cap keeps them from clipping.
constexpr double EFFECT_RMS = 0.17, MUSIC_RMS = 0.12, PEAK_CAP = 0.9;

// A voice plus its repeats: echoes counts the extra copies, echoGap is the time between them and
// echoFactor scales the volume from one copy to the next.
struct EchoedVoice {
    Voice voice;
    int echoes = 0;
    double echoGap = 0, echoFactor = 0.5;
};

Wave waveNamed(const std::string& w, const std::string& path, int line) {
    if (w == "square") return Wave::Square;
    if (w == "triangle") return Wave::Triangle;
    if (w == "saw") return Wave::Saw;
    if (w == "noise") return Wave::Noise;
    failAt(path, line, "unknown wave '" + w + "'");
}

// The word at first is the wave and the rest are keys with their values. An effect line starts
// with the wave, so it passes 0; an instrument line has its command and name ahead of it and
// passes 2.
EchoedVoice parseVoice(const std::vector<std::string>& w, size_t first, const std::string& path, int line) {
    EchoedVoice s;
    s.voice.wave = waveNamed(w[first], path, line);
    // Index i may lie past the end, when a key is the last word or lacks a second value; the
    // message then names the word before it.
    auto num = [&](size_t i) {
        if (i >= w.size()) failAt(path, line, "missing value after '" + w[i - 1] + "'");
        try {
            return std::stod(w[i]);
        } catch (const std::exception&) {
            failAt(path, line, "not a number: '" + w[i] + "'");
        }
    };
    Voice& v = s.voice;
    for (size_t i = first + 1; i < w.size(); ++i) {
        const std::string& k = w[i];
        // Each ++i consumes a value, so the loop's own step lands on the next key. Keys with
        // several values read them in the order written: "freq 440 220" goes from 440 to 220, and
        // echo takes count, gap and factor.
        if (k == "at") v.start = num(++i);
        else if (k == "len") v.length = num(++i);
        else if (k == "freq") v.freqFrom = num(++i), v.freqTo = num(++i);
        else if (k == "duty") v.duty = num(++i);
        else if (k == "vol") v.volume = num(++i);
        else if (k == "attack") v.attack = num(++i);
        else if (k == "decay") v.decay = num(++i);
        else if (k == "sustain") v.sustain = num(++i);
        else if (k == "release") v.release = num(++i);
        else if (k == "vibrato") v.vibratoRate = num(++i), v.vibratoDepth = num(++i);
        else if (k == "pan") v.pan = std::clamp(num(++i), -1.0, 1.0);
        else if (k == "echo") s.echoes = int(num(++i)), s.echoGap = num(++i), s.echoFactor = num(++i);
        else failAt(path, line, "unknown voice key '" + k + "'");
    }
    return s;
}

void addEchoed(Mixer& m, const EchoedVoice& s) {
    Voice v = s.voice;
    // The first pass is the voice itself, so 0 echoes still adds it once. Two echoes with gap 0.1
    // and factor 0.5 start at 0, 0.1 and 0.2 after the voice's start, with 1, 0.5 and 0.25 of its
    // volume.
    for (int e = 0; e <= s.echoes; ++e) {
        m.add(v);
        v.start += s.echoGap;
        v.volume *= s.echoFactor;
    }
}

}  // namespace

std::map<std::string, Mixer> readEffects(const std::string& path, int rate) {
    std::map<std::string, Mixer> out;
    auto lines = readSourceLines(path);
    for (size_t i = 0; i < lines.size(); ++i) {
        auto w = splitWords(lines[i].text);
        if (w[0] != "effect" || w.size() != 2) failAt(path, lines[i].number, "expected 'effect NAME'");
        Mixer m(rate);
        // Keeps the header's index for the messages below, because the inner loop moves i on to
        // the "end" line.
        size_t start = i;
        for (++i; i < lines.size() && lines[i].text != "end"; ++i)
            addEchoed(m, parseVoice(splitWords(lines[i].text), 0, path, lines[i].number));
        if (i >= lines.size()) failAt(path, lines[start].number, "effect without 'end'");
        m.level(EFFECT_RMS, PEAK_CAP);
        // A repeated name is refused here, unlike instruments and patterns in readMusic, where the
        // later definition replaces the earlier.
        if (!out.emplace(w[1], std::move(m)).second) failAt(path, lines[start].number, "effect defined twice");
    }
    return out;
}

// The whole file is read before anything is played, so the order of the commands is free: a song
// may name patterns defined further down. The tempo and the song line that come last win, and the
// tempo holds for the entire piece.
Mixer readMusic(const std::string& path, int rate) {
    auto lines = readSourceLines(path);
    double bpm = 120;
    std::map<std::string, EchoedVoice> instruments;
    struct Pattern {
        int steps = 0;
        // Tracks stay as plain words until they are played, since their instruments may not be
        // known yet. The line number is kept for error messages at that point.
        std::vector<std::pair<int, std::vector<std::string>>> tracks;  // line, words
    };
    std::map<std::string, Pattern> patterns;
    std::vector<std::string> song;
    int songLine = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto w = splitWords(lines[i].text);
        int ln = lines[i].number;
        if (w[0] == "tempo" && w.size() == 2) {
            try {
                bpm = std::stod(w[1]);
            } catch (const std::exception&) {
                failAt(path, ln, "not a tempo: '" + w[1] + "'");
            }
            if (bpm <= 0) failAt(path, ln, "the tempo must be above 0");
        } else if (w[0] == "instrument" && w.size() >= 3) {
            instruments[w[1]] = parseVoice(w, 2, path, ln);
        } else if (w[0] == "pattern" && w.size() == 2) {
            Pattern p;
            for (++i; i < lines.size() && lines[i].text != "end"; ++i)
                p.tracks.push_back({lines[i].number, splitWords(lines[i].text)});
            if (i >= lines.size()) failAt(path, ln, "pattern without 'end'");
            patterns[w[1]] = std::move(p);
        } else if (w[0] == "song") {
            song.assign(w.begin() + 1, w.end());
            songLine = ln;
        } else {
            failAt(path, ln, "unknown command '" + lines[i].text + "'");
        }
    }
    // Four steps make a beat: at 120 beats a minute a step lasts 60 / 120 / 4 = 0.125 seconds.
    const double step = 60.0 / bpm / 4.0;
    Mixer m(rate, 2);
    // Start time of the current song entry; it grows by the length of each pattern played.
    double t0 = 0;
    auto instrument = [&](const std::string& name, int ln) -> const EchoedVoice& {
        auto it = instruments.find(name);
        if (it == instruments.end()) failAt(path, ln, "unknown instrument '" + name + "'");
        return it->second;
    };
    for (const auto& entry : song) {
        // "NAME+N" / "NAME-N" plays a pattern N semitones up or down (drums as they are).
        const size_t sign = entry.find_first_of("+-");
        // Without a sign this takes the whole entry. Pattern names used in a song therefore cannot
        // contain + or -.
        const std::string pname = entry.substr(0, sign);
        int semitones = 0;
        if (sign != std::string::npos) {
            try {
                semitones = std::stoi(entry.substr(sign));
            } catch (const std::exception&) {
                failAt(path, songLine, "not a transposition: '" + entry + "'");
            }
        }
        // Twelve semitones double the frequency: +12 gives 2, -12 gives 0.5.
        const double pitch = std::pow(2.0, semitones / 12.0);
        auto pit = patterns.find(pname);
        if (pit == patterns.end()) failAt(path, songLine, "unknown pattern '" + pname + "'");
        // -1 means that no track of this pattern has been measured yet.
        int patternSteps = -1;
        for (const auto& [ln, w] : pit->second.tracks) {
            int pos = 0;
            if (w[0] == "drums") {
                // Every character is one step and a dot is a rest. Spaces between words only help
                // reading: "k..k h.h." is 8 steps. Each character names an instrument, which keeps
                // its own length and frequency.
                for (size_t k = 1; k < w.size(); ++k)
                    for (char c : w[k]) {
                        if (c != '.') {
                            EchoedVoice s = instrument(std::string(1, c), ln);
                            s.voice.start = t0 + pos * step;
                            addEchoed(m, s);
                        }
                        ++pos;
                    }
            } else {
                const EchoedVoice& ins = instrument(w[0], ln);
                for (size_t k = 1; k < w.size(); ++k) {
                    std::string tok = w[k];
                    // A token without a colon lasts one step; one ending in ":4" lasts four, rests
                    // included.
                    int len = 1;
                    if (auto c = tok.find(':'); c != std::string::npos) {
                        try {
                            len = std::stoi(tok.substr(c + 1));
                        } catch (const std::exception&) {
                            failAt(path, ln, "not a length: '" + tok + "'");
                        }
                        if (len < 1) failAt(path, ln, "a length must be 1 or more: '" + tok + "'");
                        tok = tok.substr(0, c);
                    }
                    if (tok != ".") {
                        std::vector<std::string> notes;
                        // Splits at each slash. For "x/y" it takes "x", then "y", and stops once
                        // the start has passed the end; a token without a slash gives one piece.
                        for (size_t a = 0, b; a <= tok.size(); a = b + 1) {
                            b = tok.find('/', a);
                            if (b == std::string::npos) b = tok.size();
                            notes.push_back(tok.substr(a, b - a));
                        }
                        // The std::invalid_argument caught below is reported again with the
                        // track's line, which the note lookup is not given.
                        try {
                            if (notes.size() == 1) {
                                // A copy, so that the shared instrument keeps its settings for the
                                // next note. The note's length replaces the instrument's own.
                                EchoedVoice s = ins;
                                s.voice.start = t0 + pos * step;
                                s.voice.length = len * step;
                                s.voice.freqFrom = s.voice.freqTo = noteFrequency(notes[0]) * pitch;
                                addEchoed(m, s);
                            } else {
                                // Arpeggio: two notes a step, cycling through the chord.
                                for (int h = 0; h < len * 2; ++h) {
                                    EchoedVoice s = ins;
                                    // Each slot is half a step. Three notes held for 2 steps fill
                                    // 4 slots, in the order first, second, third, first.
                                    s.voice.start = t0 + pos * step + h * step / 2;
                                    s.voice.length = step / 2;
                                    s.voice.freqFrom = s.voice.freqTo =
                                        noteFrequency(notes[h % notes.size()]) * pitch;
                                    addEchoed(m, s);
                                }
                            }
                        } catch (const std::invalid_argument& e) {
                            failAt(path, ln, e.what());
                        }
                    }
                    pos += len;
                }
            }
            // All tracks of a pattern start together at t0, so they must be equally long;
            // otherwise the start of the next pattern would be ambiguous.
            if (patternSteps >= 0 && pos != patternSteps)
                failAt(path, ln, "track is " + std::to_string(pos) + " steps, the pattern's first " +
                                     std::to_string(patternSteps));
            patternSteps = pos;
        }
        // A pattern without tracks leaves patternSteps at -1 and takes no time.
        t0 += std::max(patternSteps, 0) * step;
    }
    // By now t0 is the length of the whole song, without the echoes or releases that may run past
    // it.
    m.loopTo(t0);
    m.level(MUSIC_RMS, PEAK_CAP);
    return m;
}

}  // namespace contentgen
