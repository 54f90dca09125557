// quorvane-server: a small stand-in for the game server, on 127.0.0.1 only, for tests and for playing without a
// real one. Stops cleanly on SIGINT or SIGTERM.
#include <fmt/format.h>
#include <pthread.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "game_server.h"

namespace {

constexpr int kDefaultPort = 8470;
constexpr int kMaxPort = 65535;

// An empty variable counts as unset: with XDG_DATA_HOME empty and HOME set to /home/u, the folder
// is /home/u/.local/share/quorvane/server. With neither set it is relative to the working
// directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/quorvane/server";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/quorvane/server";
    return "quorvane-server-data";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quorvane::server;
    ServerOptions options;
    // The default has to be in place before the options are added, because capture_default_str
    // takes the variable's value at that moment for the help text.
    std::string dataDir = DefaultDataDir(), now;
    int port = kDefaultPort;

    CLI::App app{"A stand-in for Quorvane's game server, listening on 127.0.0.1"};
    app.add_option("--port", port, "Port on 127.0.0.1; 0 picks a free one")
        ->capture_default_str()
        ->check(CLI::Range(0, kMaxPort));
    app.add_option("--data-dir", dataDir, "Folder of the rows and of the track-piece bundle")->capture_default_str();
    app.add_option("--now", now, "Stop the clock at this UTC time, e.g. 2026-01-05T12:00:00");
    app.add_flag("--test-mode", options.testMode, fmt::format("Let the request header {} move the clock", kNowHeader));
    app.add_option("--store-link", options.storeLinks, "The store link for index 0, 1, ... (repeatable)");
    app.add_flag("--verbose", options.verbose, "Log every request");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help also arrives as a ParseError, with exit code 0, and app.exit prints
        // the text. Mistakes on the command line end with 2, which sets them apart from the 1 of a
        // server that could not start or serve.
        if (e.get_exit_code() == 0) return app.exit(e);
        std::fprintf(stderr, "quorvane-server: %s\n", e.what());
        return 2;
    }
    if (!now.empty()) {
        options.now = ParseUtcDate(now);
        if (!options.now) {
            std::fprintf(stderr, "quorvane-server: --now takes a time such as 2026-01-05T12:00:00\n");
            return 2;
        }
    }
    options.dataDir = dataDir;

    // The signals are taken by a thread of their own, which may stop the server safely.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits the signal mask of its creator, so the block comes before the server
    // and the stopper exist; a thread without it could take the signal and end the process at
    // once. A signal that arrives early stays pending until sigwait picks it up.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        GameServer server(options);
        const auto bound = server.Bind(port);
        if (!bound) {
            std::fprintf(stderr, "quorvane-server: can't listen on 127.0.0.1:%d (in use?)\n", port);
            return 1;
        }
        std::printf("quorvane-server: listening on http://127.0.0.1:%d, rows in %s\n", *bound, dataDir.c_str());
        // Output to a pipe is buffered, and a program that started the server with port 0 learns
        // the real port from this line.
        std::fflush(stdout);
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            server.Stop();
        });
        const bool served = server.Serve();
        pthread_kill(stopper.native_handle(), SIGTERM);  // wakes the thread when serving ended by itself
        // The stopper holds references to the server and the signal set, so it must end before
        // they go out of scope.
        stopper.join();
        return served ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvane-server: %s\n", e.what());
        return 1;
    }
}
