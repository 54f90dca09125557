/*
 * Carries out script commands one at a time by turning each into input events, frames to play and
 * a printed answer. `Run` picks a handler by the command's name; the handlers feed keys or pointer
 * events to the game's input and then call `Frames`, which advances the game and records its
 * timings. Script seconds become frames at 60 to the second, so a command plays the same number of
 * frames however fast the machine is. Timings and draw maxima pile up across commands until
 * `Stats` prints and clears them, while the autopilot and the monkey's random stream last as long
 * as the driver.
 */
#include "driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "bot.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "measure.h"
#include "state/modules.h"
#include "state/modules_reflection.h"

namespace drive {

namespace {

// Mixes a node and then its children, depth first, into `h` by xor and multiply, so the order of
// siblings counts. Only the name, the node's own active flag and its local position take part; a
// change in anything else leaves the hash as it was.
void HashNode(const engine::Node& node, uint64_t& h) {
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    // The cast keeps a byte above 127 from being sign-extended where `char` is signed, which would
    // change the hash between platforms.
    for (char ch : node.name) mix(static_cast<unsigned char>(ch));
    mix(node.ActiveSelf() ? 1 : 2);
    const engine::Vec3 p = node.LocalPosition();
    // Positions count in whole thousandths: 1.2341 and 1.2344 both mix as 1234, so smaller
    // differences don't show.
    for (int i = 0; i < 3; ++i) mix(static_cast<uint64_t>(static_cast<int64_t>(std::llround(p[i] * 1000))));
    for (auto& child : node.Children()) HashNode(*child, h);
}
}  // namespace

// `seconds` is written even when the result is false. "1.5s" fails because parsing stops at the
// "s"; empty text needs its own test since `end` then points at the terminator; "inf" parses as a
// number and is turned down by `isfinite`.
bool ParseSeconds(const std::string& text, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(text.c_str(), &end);
    return end && *end == 0 && !text.empty() && seconds >= 0 && std::isfinite(seconds);
}

// The monkey's stream depends on the seed alone, so the same seed gives the same rolls again.
Driver::Driver(quorvane::Game& game, uint64_t seed) : game(game), monkeyRandom(seed ^ 0x6d6f6e6b6579ull) {}

// Every frame adds a logic time, but a draw time is added only when the frame was drawn, so
// undrawn frames don't pull the draw percentiles down.
void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        const auto t = game.Frame(drawEveryFrame);
        logicMs.push_back(t.logicMs);
        if (t.drawn) {
            drawMs.push_back(t.drawMs);
            const auto& stats = game.Renderer().Stats();
            drawsMax = std::max(drawsMax, stats.drawCalls);
            trianglesMax = std::max(trianglesMax, stats.triangles);
        }
    }
}

engine::Vec2 Driver::ReferenceToPixels(engine::Vec2 reference) const { return game.Ui().ReferenceToPixels(reference); }

// Handlers index `c.args` mostly without looking at its size, so the number of arguments has to be
// settled before a command gets here.
bool Driver::Run(const Command& c, std::string& error) {
    if (c.name == "wait") return Wait(c, error);
    if (c.name == "key") return KeyPress(c, error);
    if (c.name == "swipe") return Swipe(c, error);
    if (c.name == "tap") return Tap(c, error);
    if (c.name == "drag") return Drag(c, error);
    if (c.name == "until") return Until(c, error);
    if (c.name == "stats") return Stats();
    if (c.name == "monkey") return Monkey(c, error);
    if (c.name == "bot") return RunBot(c, error);
    if (c.name == "tour") return RunTour(c, error);
    if (c.name == "draw") {
        if (c.args[0] != "on" && c.args[0] != "off") {
            error = "draw takes on or off";
            return false;
        }
        drawEveryFrame = c.args[0] == "on";
        return true;
    }
    if (c.name == "screen") {
        for (const auto& line : game.Ui().ScreenListing()) std::printf("%s\n", line.c_str());
        // Output to a pipe is buffered in blocks; the flush lets a tool that reads along see the
        // answer before the next command runs.
        std::fflush(stdout);
        return true;
    }
    if (c.name == "fit") {
        // Labels that overflow their rect, lack a font or leave the screen; WHERE names the screen in the report.
        const std::string where = c.args.empty() ? std::string() : c.args[0] + ": ";
        for (const auto& line : game.Ui().FitProblems()) std::printf("%s%s\n", where.c_str(), line.c_str());
        std::fflush(stdout);
        return true;
    }
    if (c.name == "shot") {
        if (!game.DrawNow(c.args[0])) {
            error = "can't write " + c.args[0];
            return false;
        }
        // A shot counts towards the maxima but adds no draw time, so after shots alone `stats`
        // reports draw times of 0 beside real draw counts.
        drawsMax = std::max(drawsMax, game.Renderer().Stats().drawCalls);
        trianglesMax = std::max(trianglesMax, game.Renderer().Stats().triangles);
        return true;
    }
    if (c.name == "get") {
        std::string value;
        if (!ReadField(c.args[0], value, error)) return false;
        std::printf("%s\n", value.c_str());
        std::fflush(stdout);
        return true;
    }
    if (c.name == "expect") {
        std::string value;
        if (!ReadField(c.args[0], value, error)) return false;
        // The comparison is of text, not numbers: "1" and "1.0" differ.
        if (value != c.args[1]) {
            error = fmt::format("{} is {}, not {}", c.args[0], value, c.args[1]);
            return false;
        }
        return true;
    }
    if (c.name == "set") {
        if (!quorvane::SetModulesField(c.args[0], c.args[1])) {
            std::string ignored;
            // The read serves only to tell a bad value from an unknown field; what it returns is
            // dropped.
            error = quorvane::GetModulesField(c.args[0], ignored) ? "'" + c.args[1] + "' is not a value of " + c.args[0]
                                                                  : "no field '" + c.args[0] + "'";
            return false;
        }
        return true;
    }
    error = "'" + c.name + "' needs a part of the game that this build does not have yet";
    return false;
}

// The names handled here come first and would hide a module field of the same name.
bool Driver::ReadField(const std::string& name, std::string& value, std::string& error) {
    if (name == "scene") {
        value = game.World().SceneName();
        return true;
    }
    if (name == "misfits") {  // labels on screen now that overflow, lack a font or leave the screen
        value = std::to_string(game.Ui().FitProblems().size());
        return true;
    }
    if (name == "loops" || name == "sounds") {
        value = ClipsPlaying(name == "loops");
        return true;
    }
    if (quorvane::GetModulesField(name, value)) return true;
    error = "no field '" + name + "'";
    return false;
}

std::string Driver::ClipsPlaying(bool loops) {
    auto* audio = game.World().Service<engine::AudioSystem>();
    // Without an audio system the list is empty and reads as "none", so scripts can still compare
    // it.
    const auto names = audio ? audio->ClipsPlaying(loops) : std::vector<std::string>{};
    if (names.empty()) return "none";
    std::string joined;
    for (const auto& n : names) joined += (joined.empty() ? "" : "+") + n;
    return joined;
}

bool Driver::Wait(const Command& c, std::string& error) {
    double seconds = 0;
    if (!ParseSeconds(c.args[0], seconds)) {
        error = "wait takes a number of seconds";
        return false;
    }
    // Rounds to the nearest frame: 0.5 s is 30 frames, and 0.008 s is 0.48 of a frame and plays
    // none.
    Frames(static_cast<int>(std::lround(seconds * 60)));
    return true;
}

bool Driver::KeyPress(const Command& c, std::string& error) {
    static const std::pair<const char*, engine::Key> keys[] = {
        {"up", engine::Key::Up},        {"down", engine::Key::Down}, {"left", engine::Key::Left},
        {"right", engine::Key::Right},  {"w", engine::Key::W},       {"a", engine::Key::A},
        {"s", engine::Key::S},          {"d", engine::Key::D},       {"space", engine::Key::Space},
        {"escape", engine::Key::Escape}};
    for (const auto& [name, key] : keys) {
        if (c.args[0] != name) continue;
        game.Input().PressKey(key);
        // The key is down for one whole frame, and the second frame lets the game see it released
        // before the next command.
        Frames(1);
        game.Input().ReleaseKey(key);
        Frames(1);
        return true;
    }
    error = "unknown key '" + c.args[0] + "'";
    return false;
}

// Plays `frames` + 2 frames: one for the press, one for each move and one for the release.
void Driver::DragPixels(engine::Vec2 from, engine::Vec2 to, int frames) {
    auto& input = game.Input();
    input.Pointer({engine::PointerEvent::Kind::Down, from});
    Frames(1);
    // Counting from 1 puts the last move exactly on `to`, so the release happens without a jump.
    // With 4 frames the pointer stands at 0.25, 0.5, 0.75 and 1 of the way.
    for (int i = 1; i <= frames; ++i) {
        input.Pointer({engine::PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / frames)});
        Frames(1);
    }
    input.Pointer({engine::PointerEvent::Kind::Up, to});
    Frames(1);
}

bool Driver::Swipe(const Command& c, std::string& error) {
    // Reference units have y up from the bottom of the canvas; a swipe crosses the middle of the play area.
    const engine::Vec2 centre = game.Ui().CanvasSize() * engine::Vec2(0.5f, 0.45f);
    const float reach = 140;
    engine::Vec2 direction;
    if (c.args[0] == "up")
        direction = {0, 1};
    else if (c.args[0] == "down")
        direction = {0, -1};
    else if (c.args[0] == "left")
        direction = {-1, 0};
    else if (c.args[0] == "right")
        direction = {1, 0};
    else {
        error = "swipe takes up, down, left or right";
        return false;
    }
    // Three moves of 140 / 3, about 47 reference units each; with press and release a swipe takes
    // five frames.
    DragPixels(ReferenceToPixels(centre), ReferenceToPixels(centre + direction * reach), 3);
    return true;
}

bool Driver::Tap(const Command& c, std::string& error) {
    if (c.args.size() == 2) {
        char* end1 = nullptr;
        char* end2 = nullptr;
        const float x = std::strtof(c.args[0].c_str(), &end1);
        const float y = std::strtof(c.args[1].c_str(), &end2);
        // Text left after the number, as in "12px", fails the command before any input is sent.
        if (*end1 || *end2) {
            error = "tap takes a name or X Y in reference units";
            return false;
        }
        const engine::Vec2 p = ReferenceToPixels({x, y});
        game.Input().Pointer({engine::PointerEvent::Kind::Down, p});
        Frames(1);
        game.Input().Pointer({engine::PointerEvent::Kind::Up, p});
        Frames(1);
        return true;
    }
    engine::Vec2 point;
    std::string whyNot;
    // The point comes back in reference units and still has to be converted; on failure `whyNot`
    // becomes the command's error.
    if (!game.Ui().TapPoint(c.args[0], point, whyNot)) {
        error = whyNot;
        return false;
    }
    const engine::Vec2 p = ReferenceToPixels(point);
    game.Input().Pointer({engine::PointerEvent::Kind::Down, p});
    Frames(1);
    game.Input().Pointer({engine::PointerEvent::Kind::Up, p});
    Frames(1);
    return true;
}

bool Driver::Drag(const Command& c, std::string& error) {
    float v[4];
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        v[i] = std::strtof(c.args[i].c_str(), &end);
        if (*end) {
            error = "drag takes X1 Y1 X2 Y2 in reference units";
            return false;
        }
    }
    // Eight moves, ten frames in all.
    DragPixels(ReferenceToPixels({v[0], v[1]}), ReferenceToPixels({v[2], v[3]}), 8);
    return true;
}

bool Driver::Until(const Command& c, std::string& error) {
    double seconds = 0;
    if (!ParseSeconds(c.args[2], seconds)) {
        error = "until takes FIELD VALUE SECONDS";
        return false;
    }
    const int limit = static_cast<int>(std::lround(seconds * 60));
    std::string value;
    // The field is read before a frame is played, so a condition that already holds costs no time.
    // One second gives 61 looks, at frames 0 to 60.
    for (int frame = 0; frame <= limit; ++frame) {
        if (!ReadField(c.args[0], value, error)) return false;
        if (value == c.args[1]) return true;
        Frames(1);
    }
    error = fmt::format("{} is still {} after {} s, not {}", c.args[0], value, c.args[2], c.args[1]);
    return false;
}

uint64_t Driver::StateHash() const {
    uint64_t h = 1469598103934665603ull;
    for (auto& root : game.World().Roots()) HashNode(*root, h);
    return h;
}

// Prints one line of JSON. The hash goes out as a string because many JSON readers hold numbers as
// doubles, which can't keep all 64 bits.
bool Driver::Stats() {
    std::printf(
        "{\"frames\": %zu, \"logic_ms_p50\": %.4f, \"logic_ms_p99\": %.4f, \"draw_ms_p50\": %.3f, "
        "\"draw_ms_p99\": %.3f, \"draws_max\": %d, \"triangles_max\": %d, \"nodes\": %zu, \"rss_mb\": %.1f, "
        "\"state_hash\": \"%016llx\"}\n",
        logicMs.size(), Percentile(logicMs, 0.5), Percentile(logicMs, 0.99), Percentile(drawMs, 0.5),
        Percentile(drawMs, 0.99), drawsMax, trianglesMax, game.World().NodeCount(), ResidentMegabytes(),
        static_cast<unsigned long long>(StateHash()));
    std::fflush(stdout);
    // Each `stats` thus covers the frames since the one before; node count, memory and hash
    // describe the present moment.
    logicMs.clear();
    drawMs.clear();
    drawsMax = trianglesMax = 0;
    return true;
}

bool Driver::RunBot(const Command& c, std::string& error) {
    double seconds = 0;
    if (!ParseSeconds(c.args[0], seconds)) {
        error = "bot takes a number of seconds";
        return false;
    }
    // One autopilot for the whole script: a second `bot` goes on with what the first one has seen and done.
    if (!bot) bot = std::make_unique<Bot>(game);
    const int total = static_cast<int>(std::lround(seconds * 60));
    int frame = 0;
    // Each pass plays exactly one frame, so `frame` also measures time: a run found over at frame
    // 90 of 600 prints 1.50 s.
    for (; frame < total; ++frame) {
        // The run is over once the hero has crashed for good: the game leaves the play state.
        if (quorvane::Modules::statusGame == quorvane::StatusGame::over) break;
        if (auto key = bot->Step()) {
            game.Input().PressKey(*key);
            Frames(1);
            // Unlike `KeyPress`, the release gets no frame of its own; it goes in ahead of the
            // bot's next step, which keeps a key press to one pass.
            game.Input().ReleaseKey(*key);
            continue;
        }
        Frames(1);
    }
    // How long the hero lasted, for the tools that tally runs.
    std::printf("bot: %.2f s, %s\n", frame / 60.0, frame < total ? "crashed" : "still running");
    std::fflush(stdout);
    return true;
}

bool Driver::Monkey(const Command& c, std::string& error) {
    double seconds = 0;
    if (!ParseSeconds(c.args[0], seconds)) {
        error = "monkey takes a number of seconds";
        return false;
    }
    const int total = static_cast<int>(std::lround(seconds * 60));
    int ran = 0;
    // Gives 0 to n - 1; `n` must be at least 1.
    auto roll = [this](int n) { return static_cast<int>(monkeyRandom() % static_cast<uint64_t>(n)); };
    static const engine::Key keys[] = {engine::Key::Up,    engine::Key::Down,  engine::Key::Left,
                                       engine::Key::Right, engine::Key::Space, engine::Key::Escape};
    // Half the rounds tap, a fifth drag and the rest press a key. The last round is played out, so
    // the command can run up to 49 frames over.
    while (ran < total) {
        const int pick = roll(10);
        const engine::Vec2 canvas = game.Ui().CanvasSize();
        const auto inside = [&] {
            return engine::Vec2(static_cast<float>(roll(static_cast<int>(canvas.x))),
                                static_cast<float>(roll(static_cast<int>(canvas.y))));
        };
        // Rolled even when a key is picked. Adding, dropping or moving a roll changes everything
        // the monkey does afterwards for a given seed.
        const engine::Vec2 p = inside();
        if (pick < 5) {
            game.Input().Pointer({engine::PointerEvent::Kind::Down, ReferenceToPixels(p)});
            Frames(1);
            game.Input().Pointer({engine::PointerEvent::Kind::Up, ReferenceToPixels(p)});
            Frames(1);
        } else if (pick < 7) {
            const engine::Vec2 q = inside();
            DragPixels(ReferenceToPixels(p), ReferenceToPixels(q), 4);
            // With the 2 added below this makes 6, the frames a four-move drag plays.
            ran += 4;
        } else {
            const engine::Key k = keys[roll(6)];
            game.Input().PressKey(k);
            Frames(1);
            game.Input().ReleaseKey(k);
            Frames(1);
        }
        ran += 2;
        const int pause = 5 + roll(40);
        Frames(pause);
        ran += pause;
    }
    return true;
}

}  // namespace drive
