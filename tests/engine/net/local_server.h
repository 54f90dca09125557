#pragma once
/// A web server on 127.0.0.1 at a free port, running on its own thread for one test, and a pump that polls a
/// client until its requests are done.
#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/net/http_client.h"

namespace engine::testing {

class LocalServer {
public:
    LocalServer() = default;
    ~LocalServer() {
        server.stop();
        if (thread.joinable()) thread.join();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Call after adding the routes to `server`.
    void Start() {
        server.set_keep_alive_max_count(1);  // a worker per kept connection would make parallel requests queue
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // Until it runs, `stop` would miss it and the thread would wait for connections forever.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

    httplib::Server server;

private:
    int port = 0;
    std::thread thread;
};

/// Polls until `done` holds or a few seconds pass; true when it held.
inline bool PumpUntil(HttpClient& client, const std::function<bool()>& done) {
    constexpr auto kPatience = std::chrono::seconds(10);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (client.Active() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        client.Wait(std::chrono::milliseconds(5));
    }
    return true;
}

inline bool Pump(HttpClient& client, const HttpHandle& request) {
    return PumpUntil(client, [&] { return request->Done(); });
}

}  // namespace engine::testing
