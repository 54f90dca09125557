// The game with a window: real-time frames of 1/60 s. The loop catches up a few frames at most after a stall
// and otherwise waits, so the game plays the same on any display.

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
        double backlog = 0;
        while (!game.Input().QuitRequested()) {
            engine::PumpSdlEvents(game.Input());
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
