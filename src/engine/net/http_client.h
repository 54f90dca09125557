#pragma once
/// HTTP GET and form POST that never hold up a frame. The client runs every request on one libcurl multi handle and
/// advances them all in `Poll`, which the NetSystem calls once a frame and which never waits. A request is a shared
/// handle that its owner polls (`Done`, `Error`, `Text`, ...) whenever it likes; dropping every handle to it, at any
/// moment, abandons the transfer at the next poll.
///
/// Only http and https are spoken, also after redirects. A reply larger than its byte limit, slower than its time
/// limit, or with a status outside 2xx is a failure. Nothing here is logged: links may carry what a log must not.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpLimits {
    static constexpr size_t kDefaultMaxBytes = 4u << 20;
    static constexpr std::chrono::milliseconds kDefaultTimeout{60'000};

    size_t maxBytes = kDefaultMaxBytes;                   ///< Largest reply body accepted.
    std::chrono::milliseconds timeout = kDefaultTimeout;  ///< Whole request, connection included.
};

/// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// One request's state, shared by the client and whoever asked for it.
class HttpRequest {
public:
    /// Finished: succeeded, failed or cancelled. Never goes back.
    bool Done() const { return done; }
    bool Succeeded() const { return done && error.empty(); }
    /// Why it failed, in a few words ("HTTP 500", "cancelled", curl's reason); empty while running and on success.
    const std::string& Error() const { return error; }
    /// Status of the last reply (after redirects); 0 before one arrived.
    int Status() const { return status; }
    /// The reply body so far; the whole body once done (also for a failure status, which may carry one).
    const std::string& Text() const { return body; }
    std::span<const uint8_t> Bytes() const { return {reinterpret_cast<const uint8_t*>(body.data()), body.size()}; }
    /// Share of the body received, 0..1; 0 while the size is unknown, 1 once done.
    float Progress() const { return done ? 1.0f : progress; }
    const std::string& Url() const { return url; }

    /// Stops the request: it is done at once with the error "cancelled". Does nothing once done.
    void Cancel();

    explicit HttpRequest(std::string url) : url(std::move(url)) {}

private:
    friend class HttpClient;
    void Finish(std::string reason);

    std::string url;
    std::string body;
    std::string error;
    int status = 0;
    float progress = 0;
    bool done = false;
};

using HttpHandle = std::shared_ptr<HttpRequest>;

class HttpClient {
public:
    HttpClient();
    /// Every unfinished request ends with the error "closed"; handles stay valid.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpHandle Get(std::string url) { return Get(std::move(url), defaults); }
    HttpHandle Get(std::string url, const HttpLimits& limits);
    /// POSTs the fields URL-encoded (application/x-www-form-urlencoded), in their order.
    HttpHandle PostForm(std::string url, const FormFields& fields) {
        return PostForm(std::move(url), fields, defaults);
    }
    HttpHandle PostForm(std::string url, const FormFields& fields, const HttpLimits& limits);

    /// Moves every request on as far as it can without waiting; finished ones become Done.
    void Poll();
    /// Waits until a request has something to do, at most `timeout`, then polls. For a driver with nothing else to
    /// do while replies are on their way; never call it from a frame.
    void Wait(std::chrono::milliseconds timeout);
    /// Requests under way.
    size_t Active() const { return transfers.size(); }

    void SetDefaultLimits(const HttpLimits& limits) { defaults = limits; }
    const HttpLimits& DefaultLimits() const { return defaults; }

    static std::string EncodeForm(const FormFields& fields);

private:
    struct Transfer;
    struct Multi;

    HttpHandle Start(std::string url, std::string postBody, bool post, const HttpLimits& limits);
    void Complete(Transfer& transfer, int code);
    void Remove(size_t index);

    std::unique_ptr<Multi> multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
    HttpLimits defaults;
};

}  // namespace engine
