#pragma once
/// The on-screen debug overlay: a label that collects debug lines and, with `checkFPS`, the frame rate once a
/// second. Every 3 s it drops all but its last 30 lines. It publishes its label as `Modules::textDebug` when it
/// wakes, so that any part of the game can append a line.
#include <chrono>
#include <string>

#include "engine/scene/component.h"

namespace quorvane {

class DebugController : public engine::Component {
public:
    static constexpr int kMostLines = 30;

    engine::Ref<engine::Node> textDebug;  ///< The label's node.
    bool checkFPS = true;

    static void Describe(engine::Fields<DebugController>& fields) {
        fields.Link("textDebug", &DebugController::textDebug);
        fields.Value("checkFPS", &DebugController::checkFPS);
        fields.Handler("ShowFPS", &DebugController::ShowFPS);
        fields.Handler("ClearText", &DebugController::ClearText);
    }

    /// Appends "\nFPS:" and the frame rate measured on the wall clock, smoothed over the last frames.
    void ShowFPS();
    /// Keeps the last 30 lines.
    void ClearText();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    std::chrono::steady_clock::time_point lastFrame{};
    double smoothedFrameSeconds = 1.0 / 60.0;
};

/// The last `count` lines of a text, joined by line feeds; the text itself when it has no more.
std::string LastLines(const std::string& text, int count);

}  // namespace quorvane
