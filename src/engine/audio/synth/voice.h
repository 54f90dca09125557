#pragma once
/// Renders single notes: the oscillators, envelope, pitch movement, modulation and filters of a tonal instrument,
/// or one of the drum voices. A note is rendered on its own into a fresh buffer that starts at its note-on; the
/// mixer places it in time.
#include <cstdint>
#include <vector>

#include "engine/audio/synth/score.h"

namespace engine::synth {

/// Seconds a note sounds in all: its gate plus the release (a drum's own length).
double NoteLength(const Instrument& instrument, const NoteEvent& note);

/// The note as mono samples at kSampleRate, scaled by the instrument's gain and the note's velocity. The same
/// inputs give the same samples; `seed` starts the noise and the phases of unison voices.
std::vector<float> RenderNote(const Instrument& instrument, const NoteEvent& note, uint32_t seed);

}  // namespace engine::synth
