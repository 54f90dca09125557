// The shared sound helpers: one-shots from the registry's pool of sources, with the rising coin pitch, and loops
// that live on the node that carries them.
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "state/modules.h"

namespace quorvane {
namespace {

/// Coin sounds closer together than this are dropped, so that a coin trail cannot flood the pool.
constexpr double kCoinSoundGap = 0.1;
/// Coins following each other within this climb in pitch; a longer pause starts again at the bottom.
constexpr double kCoinRunGap = 0.5;

/// The first source of the pool whose node is still there, which also tells the game clock.
engine::AudioSource* FirstSource() {
    for (const NodeRef& node : Modules::audioSource)
        if (node)
            if (auto* source = node->Get<engine::AudioSource>()) return source;
    return nullptr;
}

engine::AudioSource* FirstIdleSource() {
    for (const NodeRef& node : Modules::audioSource) {
        if (!node) continue;
        auto* source = node->Get<engine::AudioSource>();
        if (source && !source->IsPlaying()) return source;
    }
    return nullptr;
}

/// Moves the coin pitch on for a coin sound at `now`; false when the sound comes too soon after the last one.
bool AdvanceCoinPitch(float now) {
    if (now - Modules::oldTimePlayCoin < kCoinSoundGap) return false;
    const bool inRun = Modules::oldTime != 0 && now - Modules::oldTime < kCoinRunGap;
    Modules::oldTime = now;
    Modules::pitchCoin =
        inRun ? std::min(Modules::pitchCoin + Modules::numChangePith, Modules::maxPitchCoin) : Modules::minPitchCoin;
    return true;
}

}  // namespace

void Modules::PlayAudioClipFree(const ClipRef& audio, bool typeCoin) {
    if (!audio || volumeAction <= 0) return;
    // Without a pool there is no sound to play and no clock to time coins by.
    engine::AudioSource* any = FirstSource();
    if (!any) return;
    const auto now = static_cast<float>(any->GetWorld().GetTime().gameTime);
    if (typeCoin && !AdvanceCoinPitch(now)) return;
    engine::AudioSource* source = FirstIdleSource();
    if (!source) return;
    source->SetClip(audio);
    source->pitch = typeCoin ? pitchCoin : 1.0f;
    if (typeCoin) oldTimePlayCoin = now;
    source->Play();
}

void Modules::PlayAudioClipLoop(const ClipRef& audio, engine::Node* tran, bool typeBackground, bool playAwake) {
    if (!tran) return;
    auto* source = tran->Get<engine::AudioSource>();
    if (!source) source = tran->Add<engine::AudioSource>();
    source->SetClip(audio);
    source->volume = static_cast<float>(typeBackground ? volumeBackground : volumeAction);
    source->loop = true;
    source->playOnAwake = playAwake;
    source->Play();
}

void Modules::StopAudioClipLoop(engine::Node* tran) {
    if (!tran) return;
    if (auto* source = tran->Get<engine::AudioSource>()) source->Stop();
}

}  // namespace quorvane
