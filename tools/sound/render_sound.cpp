// quorvane-sound: renders sound scores to WAV files and prints what a listener would check by eye: length, peak,
// loudness, the step across a loop's join against the usual step, and where the energy sits in the spectrum.
//
//     quorvane-sound EatCoin menu                 # assets by name, written to ./EatCoin.wav, ./menu.wav
//     quorvane-sound --out /tmp/s my_score.txt    # a score file
//     quorvane-sound --all --out /tmp/s           # every asset
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/template.h"

namespace {

void WriteWav(const std::filesystem::path& path, const engine::SoundClip& clip) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Each sample is a 16-bit value, hence two bytes per sample, and Samples() counts every
    // channel's samples, so the channel count is not multiplied in again.
    const uint32_t bytes = static_cast<uint32_t>(clip.Samples().size() * 2);
    const uint16_t channels = static_cast<uint16_t>(clip.Channels());
    // The RIFF size counts everything after its own eight bytes: 4 for WAVE, 24 for the format
    // chunk, 8 for the data chunk's header and then the samples, which makes 36 + bytes. Format 1
    // is plain PCM.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(channels);
    u32(clip.SampleRate()), u32(clip.SampleRate() * channels * 2), u16(channels * 2), u16(16);
    out.write("data", 4), u32(bytes);
    out.write(reinterpret_cast<const char*>(clip.Samples().data()), bytes);
}

// Amplitude to decibels, where 1.0 is 0 dB. The floor of 1e-9 makes silence print as -180 dB
// instead of minus infinity.
double Db(double x) { return 20 * std::log10(std::max(x, 1e-9)); }

/// In-place radix-2 transform; the size is a power of two.
void Fft(std::vector<std::complex<double>>& x) {
    const size_t n = x.size();
    // Puts the input in bit-reversed order, which the in-place passes below rely on. j counts in
    // step with i but carries from the top bit down: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6.
    // Swapping only when i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    // Joins pairs of finished transforms of len / 2 into one of len, doubling until a single
    // transform covers the whole input.
    for (size_t len = 2; len <= n; len <<= 1) {
        const auto step = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= step) {
                // Both values are read before either slot is overwritten, since the result
                // replaces the input.
                const auto a = x[i + k], b = x[i + k + len / 2] * w;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
}

/// Share of energy below 250 Hz, 250..2k, 2k..6k and above, over windows spread through the sound.
std::vector<double> Bands(const engine::SoundClip& clip) {
    constexpr size_t kWindow = 4096;
    const auto& s = clip.Samples();
    const size_t ch = static_cast<size_t>(clip.Channels()), frames = clip.Frames();
    std::vector<double> bands(4, 0);
    // A sound shorter than one window gets four zeros, so its report shows 0 % in each band.
    if (frames < kWindow) return bands;
    const size_t windows = std::min<size_t>(200, frames / kWindow);
    for (size_t w = 0; w < windows; ++w) {
        // Spreads the windows evenly from the first frame to the last full window. With 12288
        // frames there are 3 windows, starting at 0, 4096 and 8192. A single window starts at 0,
        // and the max keeps its divisor from being zero.
        const size_t start = (frames - kWindow) * w / std::max<size_t>(1, windows - 1);
        std::vector<std::complex<double>> x(kWindow);
        for (size_t i = 0; i < kWindow; ++i) {
            double v = 0;
            for (size_t c = 0; c < ch; ++c) v += s[(start + i) * ch + c];
            // The Hann window fades both ends of the cut toward zero; otherwise the abrupt edges
            // would smear energy into bands where the sound has none.
            x[i] = v * (0.5 - 0.5 * std::cos(2 * M_PI * static_cast<double>(i) / kWindow));
        }
        Fft(x);
        // Bin 0 is the constant offset, not sound, and the upper half mirrors the lower for real
        // input, so both are left out.
        for (size_t k = 1; k < kWindow / 2; ++k) {
            // At a 44100 Hz rate, for example, bins are about 10.8 Hz apart: bin 23 is 248 Hz and
            // falls in the first band, bin 24 is 258 Hz and falls in the second.
            const double hz = static_cast<double>(k) * clip.SampleRate() / kWindow;
            bands[hz < 250 ? 0 : hz < 2000 ? 1 : hz < 6000 ? 2 : 3] += std::norm(x[k]);
        }
    }
    double total = 0;
    for (double b : bands) total += b;
    // Silence has no energy to share out, so its bands stay zero rather than dividing by zero.
    for (double& b : bands) b = total > 0 ? b / total : 0;
    return bands;
}

// Measures one clip and prints it as a single line; ms is the time main measured for getting the
// clip.
void Report(const engine::SoundClip& clip, double ms) {
    const auto& s = clip.Samples();
    const size_t ch = static_cast<size_t>(clip.Channels()), frames = clip.Frames();
    double peak = 0, sum = 0, steps = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        peak = std::max(peak, std::fabs(s[i] / 32768.0));
        sum += (s[i] / 32768.0) * (s[i] / 32768.0);
    }
    // Sums the change between neighbouring frames within each channel; the printed mean divides by
    // the number of those changes.
    for (size_t i = 1; i < frames; ++i)
        for (size_t c = 0; c < ch; ++c) steps += std::fabs(s[i * ch + c] - s[(i - 1) * ch + c]) / 32768.0;
    // A loop plays the first frame right after the last, so the jump between them is what is heard
    // at the join. The worst channel counts, and a value far above the mean step suggests a click.
    double join = 0;
    for (size_t c = 0; c < ch; ++c) join = std::max(join, std::fabs(s[c] - s[(frames - 1) * ch + c]) / 32768.0);
    const auto bands = Bands(clip);
    std::printf(
        "%-14s %d ch %7.2f s  peak %6.2f dB  rms %6.2f dB  join %.4f (mean step %.4f)  "
        "bands %2.0f/%2.0f/%2.0f/%2.0f %%  %6.1f ms\n",
        clip.Name().c_str(), clip.Channels(), clip.Duration(), Db(peak), Db(std::sqrt(sum / s.size())), join,
        steps / std::max<size_t>(1, (frames - 1) * ch), 100 * bands[0], 100 * bands[1], 100 * bands[2], 100 * bands[3],
        ms);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path outDir = ".";
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as the directory, and ++i keeps it from being read as a sound as
        // well.
        if (a == "--out" && i + 1 < argc)
            outDir = argv[++i];
        else if (a == "--all")
            for (auto& n : engine::SoundClip::AssetNames()) inputs.push_back(n);
        else if (a == "--help" || a == "-h") {
            std::puts("usage: quorvane-sound [--out DIR] [--all] NAME|SCORE.txt...");
            return 0;
        } else
            inputs.push_back(a);
    }
    if (inputs.empty()) {
        std::fputs("quorvane-sound: name a sound, a score file or --all\n", stderr);
        return 2;
    }
    std::filesystem::create_directories(outDir);
    try {
        for (const auto& input : inputs) {
            const auto begin = std::chrono::steady_clock::now();
            std::shared_ptr<const engine::SoundClip> clip;
            // The ending alone decides: a .txt argument is read as a score and named after its
            // stem, anything else is looked up as an asset.
            if (input.ends_with(".txt")) {
                std::ifstream in(input);
                const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                clip = engine::SoundClip::FromScore(std::filesystem::path(input).stem().string(), text, input);
            } else {
                clip = engine::SoundClip::Load(input);
            }
            // Taken before the WAV is written, so the figure covers loading or rendering but not
            // output.
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
            WriteWav(outDir / (clip->Name() + ".wav"), *clip);
            Report(*clip, ms);
        }
    } catch (const engine::LoadError& e) {
        // The first input that fails to load ends the run; WAV files already written for earlier
        // inputs stay.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
