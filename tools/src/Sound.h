#pragma once
// Sound sources, read into synthesizer voices.
//
// Effects (content/audio/effects.txt):
//   effect NAME
//     WAVE key value...     one voice; WAVE is square, triangle, saw or noise; keys:
//                           at S, len S, freq A B, duty D, vol V, attack S, decay S,
//                           sustain L, release S, vibrato RATE DEPTH, echo N GAP FACTOR,
//                           pan P (-1 left .. 1 right; music only, effects are mono)
//   end
//
// Music (content/audio/music_*.txt), a small tracker:
//   tempo BPM                            four steps to a beat
//   instrument NAME WAVE key value...    a voice template (as above, without at/len)
//   pattern NAME                         one line per instrument, until "end":
//     INSTRUMENT token...                C4 a note, C4:3 held three steps, . a rest,
//                                        .:4 four steps of rest, C4/E4/G4:8 an arpeggio
//     drums k.h.s.h.                     one character a step, each the name of an instrument
//   end
//   song PATTERN...                      the loop, in order; PATTERN+N / PATTERN-N plays it
//                                        N semitones up / down
//
// Both are levelled to one loudness (RMS) under a common peak; music is stereo.
#include <map>
#include <string>
#include <vector>

#include "Synth.h"

namespace contentgen {

// All effects of the file, by name, each rendered into its own mixer.
std::map<std::string, Mixer> readEffects(const std::string& path, int sampleRate);

// The whole loop of a music file, in stereo.
Mixer readMusic(const std::string& path, int sampleRate);

}  // namespace contentgen
