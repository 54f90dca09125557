#include "engine/audio/sound_clip.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/audio/synth/render.h"
#include "engine/audio/synth/score.h"
#include "engine/scene/template.h"

namespace engine {

static_assert(SoundClip::kSampleRate == synth::kSampleRate);

namespace {
constexpr std::string_view kFolder = "sounds";
constexpr std::string_view kExtension = ".txt";
/// Clips synthesised side by side at start-up.
constexpr size_t kMostClipsInFlight = 6;

std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> cache;
    return cache;
}

std::string FileOf(std::string_view name) {
    return std::string(kFolder) + "/" + std::string(name) + std::string(kExtension);
}
}  // namespace

std::shared_ptr<const SoundClip> SoundClip::Load(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string file = FileOf(name);
    auto clip = FromScore(std::string(name), ReadAssetText(file), file);
    cache.emplace(std::string(name), clip);
    return clip;
}

void SoundClip::Preload(const std::vector<std::string>& names) {
    // Synthesis touches nothing shared; the files are read and the cache filled here, on the calling thread. A few
    // clips at a time: each one's working buffers are many times the clip, and all of them at once would double
    // the game's memory for a moment.
    const size_t inFlight = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostClipsInFlight);
    std::vector<std::pair<std::string, std::future<std::shared_ptr<const SoundClip>>>> jobs;
    auto finishOldest = [&jobs] {
        Cache().emplace(jobs.front().first, jobs.front().second.get());
        jobs.erase(jobs.begin());
    };
    for (const auto& name : names) {
        if (Cache().count(name)) continue;
        if (jobs.size() >= inFlight) finishOldest();
        const std::string file = FileOf(name);
        jobs.emplace_back(name, std::async(std::launch::async, [name, file, text = ReadAssetText(file)] {
                              return FromScore(name, text, file);
                          }));
    }
    while (!jobs.empty()) finishOldest();
#ifdef __GLIBC__
    // The working buffers were freed on the synthesis threads, whose heaps keep the pages otherwise.
    malloc_trim(0);
#endif
}

std::shared_ptr<const SoundClip> SoundClip::FromScore(std::string name, std::string_view score,
                                                      const std::string& file) {
    synth::Pcm pcm = synth::RenderScore(synth::ParseScore(score, file));
    return FromSamples(std::move(name), pcm.channels, std::move(pcm.samples));
}

std::shared_ptr<const SoundClip> SoundClip::FromSamples(std::string name, int channels, std::vector<int16_t> samples) {
    return std::make_shared<const SoundClip>(std::move(name), channels, std::move(samples));
}

std::vector<std::string> SoundClip::AssetNames() {
    std::vector<std::string> names;
    const auto folder = std::filesystem::path(AssetRoot()) / kFolder;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == kExtension)
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

void ValueCodec<SoundRef>::Read(const Json& j, SoundRef& v, LoadContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string()) ThrowFieldError(ctx, "expected the name of a sound");
    try {
        v = SoundClip::Load(j.get<std::string>());
    } catch (const LoadError& e) {
        ThrowFieldError(ctx, e.what());
    }
}

}  // namespace engine
