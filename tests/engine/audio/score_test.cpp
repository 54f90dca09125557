#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_clip.h"
#include "engine/audio/synth/score.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

constexpr double kBarsAtLeast = 16;

float Sample(const SoundClip& clip, size_t frame, size_t channel) {
    return clip.Samples()[frame * static_cast<size_t>(clip.Channels()) + channel] / 32768.0f;
}

float Peak(const SoundClip& clip) {
    float peak = 0;
    for (int16_t s : clip.Samples()) peak = std::max(peak, std::fabs(s / 32768.0f));
    return peak;
}

/// The largest step between neighbouring samples among the `span` frames on either side of `frame`
/// (wrapping around), leaving out the step into `frame` itself.
float LargestStepNear(const SoundClip& clip, size_t frame, size_t span) {
    const size_t n = clip.Frames();
    float largest = 0;
    for (size_t c = 0; c < static_cast<size_t>(clip.Channels()); ++c)
        for (size_t k = 1; k <= span; ++k) {
            const size_t before = (frame + n - k) % n, after = (frame + k) % n;
            largest = std::max(largest, std::fabs(Sample(clip, before, c) - Sample(clip, (before + n - 1) % n, c)));
            largest = std::max(largest, std::fabs(Sample(clip, after, c) - Sample(clip, after - 1, c)));
        }
    return largest;
}

/// The step from the last sample round to the first.
float JoinStep(const SoundClip& clip) {
    float step = 0;
    for (size_t c = 0; c < static_cast<size_t>(clip.Channels()); ++c)
        step = std::max(step, std::fabs(Sample(clip, 0, c) - Sample(clip, clip.Frames() - 1, c)));
    return step;
}

float Rms(const SoundClip& clip, double from, double to) {
    const size_t a = static_cast<size_t>(from * clip.SampleRate());
    const size_t b = std::min(clip.Frames(), static_cast<size_t>(to * clip.SampleRate()));
    if (b <= a) return 0;
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += Sample(clip, i, 0) * Sample(clip, i, 0);
    return static_cast<float>(std::sqrt(sum / static_cast<double>(b - a)));
}

/// Samples at the very ends of the 16-bit range: where the synthesis clipped.
size_t ClippedSamples(const SoundClip& clip) {
    return static_cast<size_t>(std::count_if(clip.Samples().begin(), clip.Samples().end(),
                                             [](int16_t s) { return s >= 32767 || s <= -32767; }));
}

/// Mean level over [from, to) seconds of frames, both channels, wrapping round the end.
float RmsAround(const SoundClip& clip, double from, double to) {
    const auto n = static_cast<long>(clip.Frames());
    const auto a = static_cast<long>(from * clip.SampleRate()), b = static_cast<long>(to * clip.SampleRate());
    double sum = 0;
    for (long i = a; i < b; ++i)
        for (size_t c = 0; c < static_cast<size_t>(clip.Channels()); ++c) {
            const float v = Sample(clip, static_cast<size_t>(((i % n) + n) % n), c);
            sum += v * v;
        }
    return static_cast<float>(std::sqrt(sum / static_cast<double>((b - a) * clip.Channels())));
}

TEST(SoundAssets, EverySoundIsHeardAndNoneClips) {
    const auto names = SoundClip::AssetNames();
    ASSERT_GE(names.size(), 40u);
    ASSERT_NO_THROW(SoundClip::Preload(names));
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        std::shared_ptr<const SoundClip> clip;
        ASSERT_NO_THROW(clip = SoundClip::Load(name));
        EXPECT_EQ(clip->Name(), name);
        EXPECT_LT(Peak(*clip), 0.9f);  // headroom under full scale for the mix
        EXPECT_EQ(ClippedSamples(*clip), 0u);
        EXPECT_GT(Peak(*clip), 0.1f);
        EXPECT_GT(RmsAround(*clip, 0, clip->Duration()), 0.01f) << "a sound that is barely there";
    }
}

TEST(SoundAssets, EffectsAreShortMonoAndEndInSilence) {
    for (const auto& name : SoundClip::AssetNames()) {
        const auto clip = SoundClip::Load(name);
        if (clip->Channels() != 1) continue;
        SCOPED_TRACE(name);
        EXPECT_GT(clip->Duration(), 0.02);
        EXPECT_LT(clip->Duration(), 3.0);
        EXPECT_LT(std::fabs(Sample(*clip, 0, 0)), 0.02f);
        EXPECT_LT(std::fabs(Sample(*clip, clip->Frames() - 1, 0)), 0.001f);
    }
}

TEST(SoundAssets, EveryLoopIsLongAndJoinsWithoutAClickOrAJumpInLevel) {
    int loops = 0;
    for (const auto& name : SoundClip::AssetNames()) {
        const auto clip = SoundClip::Load(name);
        if (clip->Channels() != 2) continue;  // loops come out in stereo
        SCOPED_TRACE(name);
        ++loops;
        EXPECT_GE(clip->Duration(), 1.0);
        if (name != "boat_engine") {  // music: 16 bars even at a brisk 140 beats a minute
            EXPECT_GE(clip->Duration(), kBarsAtLeast * 4 * 60 / 140);
        }
        // No click: the step round the join is no larger than the steps just around it.
        EXPECT_LE(JoinStep(*clip), LargestStepNear(*clip, 0, 32));
        // No jump in level: the second before the join is about as loud as the second after it.
        const double end = clip->Duration();
        const float before = RmsAround(*clip, end - 1, end), after = RmsAround(*clip, end, end + 1);
        EXPECT_GT(after, 0.01f);
        EXPECT_LT(std::fabs(20 * std::log10(after / before)), 6.0f) << before << " then " << after;
    }
    EXPECT_GE(loops, 9);  // eight pieces of music and the boat's engine
}

TEST(SoundScores, StepsFollowTheTempoAndHoldsLengthenNotes) {
    // At 120 beats a minute a step is 0.125 s: a note held four steps, a rest of four, a note of one step; then
    // the sound ends, as an effect does, when the note's release is over.
    const auto clip = SoundClip::FromScore("steps", R"(
        tempo 120
        instrument t sine attack=0.002 decay=0 sustain=1 release=0.005
        section p
          t | A4 - - - . . . . A4 . . . . . . . |
        song p
    )",
                                           "steps.txt");
    const struct {
        double from, to;
        bool sounding;
    } windows[] = {{0.02, 0.48, true}, {0.52, 0.98, false}, {1.01, 1.11, true}};
    for (const auto& [from, to, sounding] : windows) {
        if (sounding)
            EXPECT_GT(Rms(*clip, from, to), 0.3f) << from;
        else
            EXPECT_LT(Rms(*clip, from, to), 0.001f) << from;
    }
    EXPECT_NEAR(clip->Duration(), 1.13, 0.01);
}

TEST(SoundScores, ALoopCarriesWhatRingsPastItsEndRoundToItsStart) {
    // One bar; the only note starts on the last step and rings on for half a second.
    const auto clip = SoundClip::FromScore("ring", R"(
        tempo 120
        loop
        instrument t sine attack=0.002 decay=0 sustain=1 release=0.5
        section p
          t | ............... A4 |
        song p
    )",
                                           "ring.txt");
    EXPECT_NEAR(clip->Duration(), 2.0, 1e-3);
    EXPECT_GT(Rms(*clip, 0.0, 0.2), 0.05f);
    EXPECT_LT(Rms(*clip, 0.8, 1.8), 0.001f);
    EXPECT_LE(JoinStep(*clip), LargestStepNear(*clip, 0, 32));
}

TEST(SoundScores, NotesChordsAndRepeatsBecomeTheRightPitches) {
    const auto score = synth::ParseScore(R"(
        instrument keys saw octave=4
        instrument drum kick
        section p
          keys | [Am] ------- [G/B] ------- | C4+E4 ------- F#3 --- Bb5 --- |
          drum | x............... |
        song p
    )",
                                         "notes.txt");
    std::vector<float> keys;
    int hits = 0;
    for (const auto& n : score.notes) {
        if (score.instruments[n.instrument].name == "keys")
            keys.push_back(n.pitchFrom);
        else
            ++hits;
    }
    // Chords sit close in the octave from G3: A3 C4 E4, then G3 B3 D4 over a B2 bass.
    EXPECT_EQ(keys, (std::vector<float>{57, 60, 64, 55, 59, 62, 47, 60, 64, 54, 82}));
    EXPECT_EQ(hits, 2);  // the one-bar beat repeats under the two bars of keys
}

TEST(SoundScores, AVowelGivesTheToneItsResonances) {
    // "ee" rings high in the throat, "oo" low: the same buzz sung through each.
    auto sung = [](const char* vowel) {
        return SoundClip::FromScore(vowel,
                                    fmt::format(R"(
            instrument v saw vowel={} attack=0.01 decay=0 sustain=1 release=0.01
            play v at=0 note=A2 len=0.5
        )",
                                                vowel),
                                    "vowel.txt");
    };
    const auto ee = sung("i"), oo = sung("u");
    // The share of the sound in its 21st harmonic (2.31 kHz), where "ee" has its second resonance and "oo" none.
    auto high = [](const SoundClip& clip) {
        const double w = 2 * M_PI * 21 * 110 / clip.SampleRate();
        double re = 0, im = 0, all = 0;
        for (size_t i = 0; i < clip.Frames(); ++i) {
            const double x = Sample(clip, i, 0);
            re += x * std::cos(w * static_cast<double>(i));
            im += x * std::sin(w * static_cast<double>(i));
            all += x * x;
        }
        return (re * re + im * im) / (all * static_cast<double>(clip.Frames()));
    };
    EXPECT_GT(high(*ee), 4 * high(*oo));
}

TEST(SoundScores, ABadLineIsAnErrorNamingTheFileAndLine) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"instrument a sine\nplay b at=0", "bad.txt:2: unknown instrument 'b'"},
        {"instrument a sine\nplay a at=zero", "bad.txt:2: at should be a number"},
        {"\n\ninstrument a violin", "bad.txt:3: unknown kind of instrument 'violin'"},
        {"instrument a sine wobble=3", "bad.txt:1: unknown instrument setting 'wobble'"},
        {"instrument a sine\nsection p\n  a | A4 . . |\nsong p", "bad.txt:3: a bar of 'a' has 3 steps"},
        {"instrument a sine\nsection p\n  a | H4 |", "bad.txt:3: 'H4' is not a step"},
        {"instrument a sine\nsection p\n  a | [Axyz] |", "bad.txt:3: unknown chord quality 'xyz'"},
        {"instrument a sine\nsong verse", "bad.txt:2: unknown section 'verse'"},
        {"hum 3", "bad.txt:1: unknown statement 'hum'"},
        {"instrument a saw vowel=y", "bad.txt:1: unknown vowel 'y'"},
        {"instrument a sine", "bad.txt:0: the score plays nothing"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            synth::ParseScore(text, "bad.txt");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
