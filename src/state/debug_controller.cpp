/*
 * Averages the frame time on every frame, while two repeating timers work on the label's text: one
 * appends the average as a rate, the other trims old lines so that the text stays bounded. Without
 * a linked label both timers do nothing.
 */
#include "state/debug_controller.h"

#include <fmt/format.h>

#include <vector>

#include "engine/ui/label.h"
#include "state/modules.h"

namespace quorvane {
namespace {

constexpr float kFpsPeriod = 1;
constexpr float kTrimPeriod = 3;
/// Share of a new frame's time in the smoothed frame time.
constexpr double kSmoothing = 0.1;

}  // namespace

// Notes where each line begins and cuts at the `count`-th start from the end: "a\nb\nc" has the
// starts 0, 2 and 4, so a count of 2 returns "b\nc". A line feed at the end opens an empty last
// line, which counts too. `count` must be at least 1.
std::string LastLines(const std::string& text, int count) {
    std::vector<size_t> starts{0};
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') starts.push_back(i + 1);
    if (static_cast<int>(starts.size()) <= count) return text;
    return text.substr(starts[starts.size() - static_cast<size_t>(count)]);
}

void DebugController::OnCreate() { Modules::textDebug = textDebug; }

void DebugController::OnStart() {
    if (checkFPS) Every("ShowFPS", kFpsPeriod, kFpsPeriod, [this] { ShowFPS(); });
    Every("ClearText", kTrimPeriod, kTrimPeriod, [this] { ClearText(); });
}

void DebugController::OnFrame() {
    const auto now = std::chrono::steady_clock::now();
    // The default time point marks the first frame, which has no earlier one to measure from.
    if (lastFrame != std::chrono::steady_clock::time_point{}) {
        const double seconds = std::chrono::duration<double>(now - lastFrame).count();
        // After a steady 1/60 s, a single frame of 0.1 s lifts the average to 0.025 s, which shows
        // as 40.0.
        smoothedFrameSeconds += (seconds - smoothedFrameSeconds) * kSmoothing;
    }
    lastFrame = now;
}

void DebugController::ShowFPS() {
    auto* label = textDebug ? textDebug->Get<engine::Label>() : nullptr;
    if (!label || smoothedFrameSeconds <= 0) return;
    label->SetText(label->text + fmt::format("\nFPS:{:.1f}", 1.0 / smoothedFrameSeconds));
}

void DebugController::ClearText() {
    auto* label = textDebug ? textDebug->Get<engine::Label>() : nullptr;
    if (label) label->SetText(LastLines(label->text, kMostLines));
}

}  // namespace quorvane
