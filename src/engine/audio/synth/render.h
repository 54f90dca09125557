#pragma once
/// Turns a parsed score into finished PCM: renders every note, mixes them in place with their pans, echoes and the
/// shared room, joins a loop's end onto its start, and scales the whole to the score's peak level.
#include <cstdint>
#include <vector>

#include "engine/audio/synth/score.h"

namespace engine::synth {

/// 16-bit samples at kSampleRate, interleaved when there are two channels.
struct Pcm {
    int channels = 1;
    std::vector<int16_t> samples;

    size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
};

/// Effects come out mono, trimmed where their tail has died away and faded over the last few milliseconds.
/// Music (a loop) comes out in stereo and exactly one pass long: whatever rings on past the end (releases,
/// echoes, the room) is folded onto the start, so that playing it round and round is seamless.
Pcm RenderScore(const Score& score);

}  // namespace engine::synth
