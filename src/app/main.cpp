// The game with a window: real-time frames of 1/60 s. The loop catches up a few frames at most after a stall
// and otherwise waits, so the game plays the same on any display. While the window is minimised the game stands
// still, as a phone's game does in the background, and goes on from where it was when the window comes back.

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/game.h"
#include "app/launch.h"
#include "engine/input/sdl_input.h"

int main(int argc, char** argv) {
    return quorvane::Launch(argc, argv, false, "quorvane", [](quorvane::GameOptions& options) {
        quorvane::Game game(options);
        using Clock = std::chrono::steady_clock;
        constexpr double kFrame = 1.0 / 60.0;
        constexpr int kMostCatchUp = 4;
        auto last = Clock::now();
        constexpr auto kMinimisedPoll = std::chrono::milliseconds(50);
        double backlog = 0;
        bool minimised = false;
        while (!game.Input().QuitRequested()) {
            const engine::WindowEvents events = engine::PumpSdlEvents(game.Input());
            if (events.minimised) minimised = true;
            if (events.restored) minimised = false;
            if (minimised) {
                std::this_thread::sleep_for(kMinimisedPoll);
                last = Clock::now();
                backlog = 0;
                continue;
            }
            const auto now = Clock::now();
            backlog += std::chrono::duration<double>(now - last).count();
            last = now;
            if (backlog < kFrame) {
                std::this_thread::sleep_for(std::chrono::duration<double>(kFrame - backlog));
                continue;
            }
            int frames = static_cast<int>(backlog / kFrame);
            if (frames > kMostCatchUp) {
                // A stall: play on from here rather than racing through the missed time.
                frames = kMostCatchUp;
                backlog = frames * kFrame;
            }
            for (int i = 0; i < frames; ++i) game.Frame(i == frames - 1);
            backlog -= frames * kFrame;
        }
        return 0;
    });
}
