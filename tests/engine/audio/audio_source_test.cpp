/*
 * Plays generated tones through AudioSource and AudioSystem without needing sound hardware, using
 * a device that failed to open, a silent one or a loopback whose output can be measured. A test
 * builds the system on the fixture's world before it calls Play, since a source without a system
 * stays silent. Time then moves on two paths: Render advances the device and returns its samples,
 * while Animate tells the system how much game and real time has passed. The last test instead
 * loads a source from a template.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_components.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// Half a second of A4 (440 Hz), held level: easy to measure.
std::shared_ptr<const SoundClip> Tone(float seconds = 0.5f) {
    // The release follows the note, so the default clip lasts about 0.502 s rather than 0.5 s. The
    // tests that count frames allow one either way.
    return SoundClip::FromScore("tone",
                                "instrument t sine attack=0.002 decay=0 sustain=1 release=0.002\n"
                                "play t at=0 note=A4 len=" +
                                    std::to_string(seconds) + "\n",
                                "tone.txt");
}

// Counted per channel: Render returns two floats for each of these, left then right.
constexpr int kFrameSamples = SoundClip::kSampleRate / 60;

/// Frames until a playing source reports that it is done, advancing only real time (dt 0: the game is paused),
/// and the device by as much.
int FramesUntilDone(AudioSystem& audio, World& world, const AudioSource& source) {
    int frames = 0;
    // The limit keeps a source that never ends, such as a looping one, from hanging the test; the
    // 1000 returned then fails the caller's expectation.
    while (source.IsPlaying() && frames < 1000) {
        audio.Device().Render(kFrameSamples);
        audio.Animate(world, 0, kFrame);
        ++frames;
    }
    return frames;
}

/// The frequency of the left channel of interleaved stereo, from the time between its first and last upward
/// zero crossings.
double Frequency(const std::vector<float>& stereo, int sampleRate) {
    int crossings = 0;
    double first = 0, last = 0;
    for (size_t i = 2; i < stereo.size(); i += 2) {
        const float a = stereo[i - 2], b = stereo[i];
        // Keeps only steps from below zero to zero or above, so each period is counted once.
        if (a >= 0 || b < 0) continue;
        // Places the crossing between the two samples along a straight line. With a = -0.1 and b =
        // 0.3 it lies 0.1 / 0.4 = 0.25 of a sample after the earlier one.
        const double at = static_cast<double>(i / 2 - 1) + a / (a - b);
        if (crossings++ == 0) first = at;
        last = at;
    }
    // The crossings enclose one period fewer than their number. Fewer than two enclose none, and 0
    // is returned instead of dividing by zero.
    return crossings > 1 ? (crossings - 1) * sampleRate / (last - first) : 0.0;
}

// Takes the absolute value, so a swing below zero counts as much as one above. An empty buffer
// gives 0, just as silence does.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The world belongs to the fixture, so it outlives the AudioSystem that a test builds on it as a
// local variable.
class AudioTest : public ::testing::Test {
protected:
    World world;
    AudioSource* NewSource(const std::shared_ptr<const SoundClip>& clip) {
        auto* source = world.CreateNode("Speaker")->Add<AudioSource>();
        source->clip = clip;
        return source;
    }
};

TEST_F(AudioTest, WithoutADeviceSourcesPlayAndEndOnTimeInSilence) {
    // Opening this device is expected to log a complaint. Quiet mode covers just that call, and
    // the line must still reach RecentLogLines, which is read below.
    SetLogQuiet(true);
    AudioSystem audio(world, AudioDevice::Open("no such device"));
    SetLogQuiet(false);
    ASSERT_FALSE(audio.Device().IsOpen());
    EXPECT_TRUE(RecentLogLines().back().find("silently") != std::string::npos);

    AudioSource* shot = NewSource(Tone(0.5f));
    AudioSource* music = NewSource(Tone(0.2f));
    music->loop = true;
    shot->Play();
    music->Play();
    EXPECT_TRUE(shot->IsPlaying());
    // 0.5 s at 60 frames a second is 30 frames. The looping 0.2 s clip has come round twice by
    // then and must still be playing.
    EXPECT_NEAR(FramesUntilDone(audio, world, *shot), 30, 1);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(audio.Device().Render(64) == std::vector<float>(128, 0.0f));
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(audio.PlayingCount(), 0u);
}

TEST_F(AudioTest, WithoutAnAudioSystemPlayDoesNothing) {
    AudioSource* source = NewSource(Tone());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, LoopbackRendersAPlayedClipAndSilenceAfterStop) {
    AudioSystem audio(world, AudioDevice::OpenLoopback(SoundClip::kSampleRate));
    ASSERT_TRUE(audio.Device().IsLoopback());
    AudioSource* source = NewSource(Tone());
    source->volume = 0.5f;
    source->Play();
    const auto playing = audio.Device().Render(4096);
    EXPECT_GT(Peak(playing), 0.1f);
    EXPECT_NEAR(Frequency(playing, SoundClip::kSampleRate), 440, 15);

    source->Stop();
    audio.Device().Render(1024);  // the device lets a stopped source fade out over a few samples
    EXPECT_EQ(Peak(audio.Device().Render(1024)), 0.0f);
}

TEST_F(AudioTest, PitchRaisesTheFrequencyAndShortensTheSound) {
    AudioSystem audio(world, AudioDevice::OpenLoopback(SoundClip::kSampleRate));
    // Pitch scales speed and frequency together: at 2 the half second takes 0.25 s, or 15 frames,
    // and 440 Hz becomes 880; at 0.5 it takes 1 s, or 60 frames, at 220 Hz.
    const struct {
        float pitch;
        double hz;
        int frames;  // at 60 a second, for a clip of half a second
    } cases[] = {{1.0f, 440, 30}, {2.0f, 880, 15}, {0.5f, 220, 60}};
    for (const auto& [pitch, hz, frames] : cases) {
        AudioSource* source = NewSource(Tone(0.5f));
        source->pitch = pitch;
        source->Play();
        audio.Animate(world, 0, kFrame);
        EXPECT_NEAR(Frequency(audio.Device().Render(kFrameSamples * 6), SoundClip::kSampleRate), hz, hz * 0.03)
            << pitch;
        // One frame was already animated above, hence the minus one. The six frames rendered for
        // the measurement aren't subtracted, because the source's end is expected to follow the
        // time given to Animate.
        EXPECT_NEAR(FramesUntilDone(audio, world, *source), frames - 1, 1) << pitch;
        audio.Device().Render(kFrameSamples);
        audio.Animate(world, 0, kFrame);  // the device has played it out: its voice is free again
    }
}

TEST_F(AudioTest, DeactivatingOrDestroyingTheNodeStopsTheSoundAndNothingResumesIt) {
    AudioSystem audio(world, AudioDevice::Silent());
    AudioSource* plain = NewSource(Tone());
    AudioSource* awake = NewSource(Tone());
    awake->playOnAwake = true;
    // Looping sounds don't run out, so when one stops, the change to its node must be the cause.
    plain->loop = awake->loop = true;
    plain->Play();
    awake->Play();

    for (AudioSource* s : {plain, awake}) s->GetNode().SetActive(false);
    EXPECT_FALSE(plain->IsPlaying());
    EXPECT_FALSE(awake->IsPlaying());
    plain->Play();  // an inactive source can't play
    EXPECT_FALSE(plain->IsPlaying());

    // Only the source with playOnAwake starts again, and it does so from being activated. The
    // other stays silent although it was playing before its node was switched off.
    for (AudioSource* s : {plain, awake}) s->GetNode().SetActive(true);
    EXPECT_FALSE(plain->IsPlaying());
    EXPECT_TRUE(awake->IsPlaying());

    // This source is the only one still playing, so a count of 0 shows that its sound ended with
    // its node.
    world.Destroy(&awake->GetNode());
    world.FinishFrame();
    audio.Animate(world, kFrame, kFrame);
    EXPECT_EQ(audio.PlayingCount(), 0u);
}

TEST_F(AudioTest, ReplayingRestartsAndAnotherClipStopsTheOldOne) {
    AudioSystem audio(world, AudioDevice::Silent());
    AudioSource* source = NewSource(Tone(0.5f));
    source->Play();
    // Uses up 20 of the 30 frames. If the second Play merely carried on, about 10 would be left
    // instead of the 30 expected below.
    for (int i = 0; i < 20; ++i) audio.Animate(world, kFrame, kFrame);
    source->Play();
    EXPECT_NEAR(FramesUntilDone(audio, world, *source), 30, 1);

    source->Play();
    // Goes through SetClip because changing the clip has to stop the sound already playing;
    // NewSource can set the field directly, as nothing plays yet.
    source->SetClip(Tone(0.25f));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(audio.PlayingCount(), 0u);
}

TEST(AudioTemplates, ClipFieldsNameSoundsAndAnUnknownOneFailsTheLoad) {
    // Has to come before Instantiate, since the template names its component type only as text.
    RegisterAudioComponents(Registry::Instance());
    World world;
    auto good = Template::FromText("test/speaker", R"({"node": {"name": "Speaker",
        "components": [{"type": "AudioSource", "clip": "EatCoin", "volume": 0.5, "loop": true}]}})");
    Node* node = Instantiate(world, *good, nullptr);
    auto* source = node->Get<AudioSource>();
    ASSERT_TRUE(source && source->clip);
    EXPECT_EQ(source->clip->Name(), "EatCoin");
    EXPECT_EQ(source->clip, SoundClip::Load("EatCoin"));  // loaded once, shared
    EXPECT_FLOAT_EQ(source->volume, 0.5f);

    auto bad = Template::FromText("test/bad_speaker", R"({"node": {"name": "Speaker",
        "components": [{"type": "AudioSource", "clip": "NoSuchSound"}]}})");
    try {
        // The template itself is built outside the try block, so the unknown sound is expected to
        // surface here, when the component's fields are read. The message must name both the
        // template and the sound.
        Instantiate(world, *bad, nullptr);
        FAIL() << "an unknown sound loaded";
    } catch (const LoadError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("test/bad_speaker"), std::string::npos) << what;
        EXPECT_NE(what.find("NoSuchSound"), std::string::npos) << what;
    }
}

}  // namespace
}  // namespace engine
