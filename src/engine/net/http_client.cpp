/*
 * Runs HTTP requests side by side on one curl multi handle, without threads of its own. Start sets
 * up a Transfer and hands the caller a shared HttpRequest; from then on progress is made only
 * inside Poll, or Wait, which calls it. During Poll, curl's callbacks fill the request's body and
 * progress, Complete records the outcome, and Remove drops the transfer. The caller's handle stays
 * usable after that, as the request is shared.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
/// Connections at once; further requests queue inside curl and start as others end.
constexpr long kMaxConnections = 16;

void InitCurlOnce() {
    // A function-local static is set up once, on first use. As that happens inside the client's
    // constructor, even a static client is destroyed before curl's global cleanup runs.
    struct Global {
        Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Global() { curl_global_cleanup(); }
    };
    static Global global;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void AppendEncoded(std::string& out, std::string_view text) {
    for (const unsigned char c : text) {
        if (IsUnreserved(c))
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
}

}  // namespace

void HttpRequest::Cancel() {
    // Only marks the request. Its transfer stays on the multi handle until the next Poll removes
    // it. A request that has already ended keeps its result.
    if (!done) Finish("cancelled");
}

void HttpRequest::Finish(std::string reason) {
    error = std::move(reason);
    done = true;
}

struct HttpClient::Multi {
    CURLM* handle = curl_multi_init();
    ~Multi() { curl_multi_cleanup(handle); }
};

/// One request on the multi handle: the easy handle and everything it points into.
struct HttpClient::Transfer {
    HttpHandle request;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string postBody;
    size_t maxBytes = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first, because it still refers to the header list.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    size_t Append(const char* data, size_t size) {
        std::string& body = request->body;
        // A chunk that would cross the limit is refused whole: with a limit of 100 and 90 bytes
        // held, 20 more leave the body at 90.
        if (body.size() + size > maxBytes) {
            tooLarge = true;
            return 0;  // anything short of `size` makes curl abort the transfer
        }
        body.append(data, size);
        return size;
    }

    void Progress(curl_off_t total, curl_off_t received) {
        // Curl reports a total of 0 while the length is unknown; progress then keeps its last
        // value.
        if (total > 0)
            request->progress = std::clamp(static_cast<float>(received) / static_cast<float>(total), 0.0f, 1.0f);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        return static_cast<Transfer*>(self)->Append(data, size * count);
    }
    static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        static_cast<Transfer*>(self)->Progress(total, received);
        return 0;
    }
};

HttpClient::HttpClient() {
    InitCurlOnce();
    // Created here and not in an initialiser, so that curl's global setup comes first.
    multi = std::make_unique<Multi>();
    curl_multi_setopt(multi->handle, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
}

HttpClient::~HttpClient() {
    while (!transfers.empty()) {
        // Ends open requests with an error, so that whoever still holds one doesn't wait for it
        // forever.
        if (!transfers.back()->request->done) transfers.back()->request->Finish("closed");
        Remove(transfers.size() - 1);
    }
}

HttpHandle HttpClient::Get(std::string url, const HttpLimits& limits) {
    return Start(std::move(url), {}, false, limits);
}

HttpHandle HttpClient::PostForm(std::string url, const FormFields& fields, const HttpLimits& limits) {
    return Start(std::move(url), EncodeForm(fields), true, limits);
}

std::string HttpClient::EncodeForm(const FormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        // Works even for an empty first name, since each field adds at least "=". The fields q =
        // "a b" and n = "1" give "q=a%20b&n=1".
        if (!encoded.empty()) encoded += '&';
        AppendEncoded(encoded, name);
        encoded += '=';
        AppendEncoded(encoded, value);
    }
    return encoded;
}

HttpHandle HttpClient::Start(std::string url, std::string postBody, bool post, const HttpLimits& limits) {
    auto request = std::make_shared<HttpRequest>(std::move(url));
    auto transfer = std::make_unique<Transfer>();
    if (!transfer->easy || !multi->handle) {
        // Setup failures come back as a request that has already ended, so callers handle them
        // like any other failed request.
        request->Finish("no connection could be set up");
        return request;
    }
    transfer->request = request;
    transfer->postBody = std::move(postBody);
    transfer->maxBytes = limits.maxBytes;

    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects are held to the same protocols, so a reply can't send the client to a file:
    // address.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    // Lets curl refuse a reply by its announced size before the body arrives; Append enforces the
    // limit on what is actually received.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Curl leaves the progress callback off unless this is set to 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (post) {
        // A form is small: waiting for "100 Continue" would only add a second to it.
        transfer->headers = curl_slist_append(nullptr, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
        // Curl does not copy this data, which is why the body lives in the transfer and not in a
        // local.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postBody.size()));
    }
    if (curl_multi_add_handle(multi->handle, easy) != CURLM_OK) {
        request->Finish("the request could not be started");
        return request;
    }
    transfers.push_back(std::move(transfer));
    return request;
}

void HttpClient::Poll() {
    // A cancelled request, or one that nobody holds any more, goes before curl can write into it again.
    for (size_t i = transfers.size(); i-- > 0;) {
        const auto& request = transfers[i]->request;
        if (request->done || request.use_count() == 1) Remove(i);
    }
    if (transfers.empty()) return;

    int running = 0;
    curl_multi_perform(multi->handle, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi->handle, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it = std::find_if(transfers.begin(), transfers.end(),
                                     [&](const auto& transfer) { return transfer->easy == message->easy_handle; });
        if (it == transfers.end()) continue;
        // The message is read before Remove, because taking the handle off the multi handle
        // invalidates it.
        Complete(**it, message->data.result);
        Remove(static_cast<size_t>(it - transfers.begin()));
    }
}

void HttpClient::Wait(std::chrono::milliseconds timeout) {
    // Returns at once when nothing is in flight, so it can't serve as a plain delay.
    if (transfers.empty()) return;
    curl_multi_poll(multi->handle, nullptr, 0, static_cast<int>(timeout.count()), nullptr);
    Poll();
}

void HttpClient::Complete(Transfer& transfer, int code) {
    HttpRequest& request = *transfer.request;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    request.status = static_cast<int>(status);

    const auto result = static_cast<CURLcode>(code);
    // Tested first, since a refused chunk reaches here as a general write error whose text would
    // hide the real reason.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        request.Finish(fmt::format("reply larger than {} bytes", transfer.maxBytes));
    else if (result != CURLE_OK)
        request.Finish(transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result));
    else if (status < 200 || status > 299)
        request.Finish(fmt::format("HTTP {}", status));
    else
        request.Finish({});
}

void HttpClient::Remove(size_t index) {
    // Must come before the erase, which destroys the easy handle. Transfers after `index` move
    // down by one.
    curl_multi_remove_handle(multi->handle, transfers[index]->easy);
    transfers.erase(transfers.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace engine
