/*
 * Drives a particle system through simulated time in a bare world and checks how many particles
 * are alive at chosen moments. The fixture builds the effect on an inactive node, each test sets
 * its values and then activates the node, and Run steps whole frames.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

namespace {

class Particles : public ::testing::Test {
protected:
    engine::ParticleSystem& Make(int maxParticles = 100) {
        engine::Node* node = world.CreateNode("Effect");
        // Kept inactive while the settings are made, since activation starts playback and would
        // use the defaults.
        node->SetActive(false);
        auto* p = node->Add<engine::ParticleSystem>();
        p->maxParticles = maxParticles;
        p->rate = 0;
        p->speed = {0, 0};
        return *p;
    }
    void Run(float seconds) {
        // Sixty frames to a second, rounded to the nearest: 0.1 gives 6 frames, 0.5 gives 30.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            world.BeginFrame();
            world.RunStarts();
            world.RunFrame();
            world.FinishFrame();
        }
    }
    engine::World world;
};

TEST_F(Particles, BurstsRepeatEachCycleAndParticlesDieAtTheEndOfTheirLives) {
    auto& p = Make();
    p.bursts = {{0, 10}};
    p.lifetime = {0.5f, 0.5f};
    p.duration = 1;
    p.GetNode().SetActive(true);  // plays on activation
    Run(0.1f);
    EXPECT_EQ(p.LiveCount(), 10);
    Run(0.5f);
    EXPECT_EQ(p.LiveCount(), 0);
    Run(0.5f);  // the second cycle's burst
    EXPECT_EQ(p.LiveCount(), 10);
    EXPECT_TRUE(p.IsPlaying());

    p.looping = false;
    Run(1.0f);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_FALSE(p.IsAlive());
}

TEST_F(Particles, EmissionIsCappedAndStopLetsParticlesFinishUnlessCleared) {
    auto& p = Make(20);
    p.rate = 1000;
    p.lifetime = {2, 2};
    p.gravity = {0, -10, 0};
    p.GetNode().SetActive(true);
    Run(0.5f);
    EXPECT_EQ(p.LiveCount(), 20);
    for (const auto& particle : p.Particles()) EXPECT_LT(particle.position.y, 0.0f);

    p.Stop();
    // Now 1.5 s in, within the 2 s lifetime; the next run ends at 2.6 s, past it.
    Run(1.0f);
    EXPECT_EQ(p.LiveCount(), 20);
    Run(1.1f);
    EXPECT_EQ(p.LiveCount(), 0);

    p.Play();
    Run(0.1f);
    p.Stop(true);
    EXPECT_EQ(p.LiveCount(), 0);

    // A pooled effect starts afresh at each activation.
    p.GetNode().SetActive(false);
    p.GetNode().SetActive(true);
    EXPECT_TRUE(p.IsPlaying());
}

}  // namespace
