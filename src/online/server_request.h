#pragma once
/// The one way the game talks to its server: a resumable routine that sends a request, checks it every
/// `requestTime` seconds of game time for up to `maxTime`, then waits for it to end, and hands over the reply
/// text. Every request carries a time limit of its own, so the wait always ends. A reply whose status is outside
/// 2xx, a failed request and a missing client all read as the empty reply: the server's error pages are never
/// taken for data.
#include <chrono>
#include <cstddef>
#include <string>

#include "engine/net/http_client.h"
#include "engine/scene/routine.h"

namespace quorvane {

/// Limits of every server request: small replies, and an end well after the polling budget.
inline constexpr size_t kServerReplyMaxBytes = 256u << 10;
inline constexpr std::chrono::milliseconds kServerRequestTimeout{20'000};

/// One request to the game server: a form POST, or a GET when `post` is false.
struct ServerRequest {
    std::string url;
    engine::FormFields fields;
    bool post = true;
    std::chrono::milliseconds timeout = kServerRequestTimeout;  ///< The whole request ends by then.
};

/// The polling of a request: step and budget in seconds of game time.
struct PollSettings {
    float step = 0.1f;
    float budget = 10;
};

/// The reply text of a finished request: its body on success, empty otherwise.
std::string ReplyText(const engine::HttpRequest& request);

/// Starts `request` on `client` (nothing without one) with the server limits.
engine::HttpHandle SendServerRequest(engine::HttpClient* client, const ServerRequest& request);

/// Sends `request`, polls it as described above and writes the reply into `reply`, which must outlive the
/// routine (await it from the routine that owns `reply`).
engine::Routine Exchange(engine::HttpClient* client, ServerRequest request, PollSettings poll, std::string& reply);

}  // namespace quorvane
