#include "online/server_request.h"

namespace quorvane {

std::string ReplyText(const engine::HttpRequest& request) {
    return request.Succeeded() ? request.Text() : std::string();
}

engine::HttpHandle SendServerRequest(engine::HttpClient* client, const ServerRequest& request) {
    if (!client) return nullptr;
    const engine::HttpLimits limits{kServerReplyMaxBytes, request.timeout};
    return request.post ? client->PostForm(request.url, request.fields, limits) : client->Get(request.url, limits);
}

engine::Routine Exchange(engine::HttpClient* client, ServerRequest request, PollSettings poll, std::string& reply) {
    reply.clear();
    const engine::HttpHandle handle = SendServerRequest(client, request);
    if (!handle) co_return;
    const float step = poll.step > 0 ? poll.step : PollSettings{}.step;
    // Summed in single precision, like the budget it is compared with.
    for (float waited = 0; !handle->Done() && waited < poll.budget;) {
        waited += step;
        co_await engine::Seconds(step);
    }
    // Then the request's own time limit ends the wait. (A loop of plain waits: a predicate awaited as a temporary
    // has been seen to outlive its closure with this compiler.)
    while (!handle->Done()) co_await engine::Seconds(step);
    reply = ReplyText(*handle);
}

}  // namespace quorvane
