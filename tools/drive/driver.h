#pragma once
/// Runs script commands against a headless game: input goes through the same path as a player's, frames run
/// as fast as they can, and drawing happens only for `shot` and after `draw on`.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/game.h"
#include "bot.h"
#include "script.h"

namespace drive {

class Driver {
public:
    explicit Driver(quorvane::Game& game, uint64_t seed);

    /// Runs one command; false with `error` set when it failed.
    bool Run(const Command& command, std::string& error);

private:
    void Frames(int count);
    bool Wait(const Command& c, std::string& error);
    bool KeyPress(const Command& c, std::string& error);
    bool Swipe(const Command& c, std::string& error);
    bool Tap(const Command& c, std::string& error);
    bool Drag(const Command& c, std::string& error);
    bool Until(const Command& c, std::string& error);
    bool Stats();
    bool Monkey(const Command& c, std::string& error);
    bool RunBot(const Command& c, std::string& error);
    /// `tour SECONDS`: the autopilot plays on through revives and new runs, then prints what it met (bot_tour.cpp).
    bool RunTour(const Command& c, std::string& error);
    /// Taps a visible button by its handler's name; false when none is shown.
    bool TapIfShown(const std::string& name);
    void DragPixels(engine::Vec2 from, engine::Vec2 to, int frames);
    engine::Vec2 ReferenceToPixels(engine::Vec2 reference) const;
    bool ReadField(const std::string& name, std::string& value, std::string& error);
    /// The pseudo-fields `loops` and `sounds`: the looping clips or the one-shots playing now, joined by "+", or
    /// "none".
    std::string ClipsPlaying(bool loops);
    uint64_t StateHash() const;

    quorvane::Game& game;
    bool drawEveryFrame = false;
    std::mt19937_64 monkeyRandom;
    std::vector<double> logicMs;
    std::vector<double> drawMs;
    int drawsMax = 0;
    int trianglesMax = 0;
    std::unique_ptr<Bot> bot;
};

/// Parses a number of seconds; false when it is not a non-negative number.
bool ParseSeconds(const std::string& text, double& seconds);

}  // namespace drive
