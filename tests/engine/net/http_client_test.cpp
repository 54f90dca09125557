/*
 * Drives `HttpClient` against a `LocalServer` and checks what a request's handle reports once it
 * is done, fails, is cancelled or loses its client. The fixture sets up the routes, which answer
 * off the test's thread, while each test polls the client itself, mostly through `Pump` and
 * `PumpUntil`. What `/form` receives goes back to the test through fields guarded by `mutex`.
 */
#include "engine/net/http_client.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "engine/net/net_system.h"
#include "engine/scene/world.h"
#include "local_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::LocalServer;
using testing::Pump;
using testing::PumpUntil;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server.Get("/hello", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content("version: 7", "text/plain");
        });
        server.server.Get("/echo", [](const httplib::Request& request, httplib::Response& reply) {
            reply.set_content(request.get_param_value("n"), "text/plain");
        });
        server.server.Post("/form", [this](const httplib::Request& request, httplib::Response& reply) {
            // The test takes the same lock before it reads these fields.
            const std::lock_guard lock(mutex);
            postedBody = request.body;
            postedType = request.get_header_value("Content-Type");
            postedName = request.get_param_value("name");
            reply.set_content("Done", "text/plain");
        });
        // A redirect out of the web: the client has to refuse the scheme even when a server sends
        // it there.
        server.server.Get("/to-file", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_redirect("file:///etc/hostname");
        });
        server.server.Get("/to-hello",
                          [](const httplib::Request&, httplib::Response& reply) { reply.set_redirect("/hello"); });
        server.server.Get("/broken", [](const httplib::Request&, httplib::Response& reply) {
            reply.status = 500;
            reply.set_content("oops", "text/plain");
        });
        server.server.Get("/slow", [](const httplib::Request&, httplib::Response& reply) {
            // Lies between the two limits of the slow reply test, 100 ms and 5 s, and keeps a
            // request pending long enough to be cancelled or closed under way.
            std::this_thread::sleep_for(400ms);
            reply.set_content("late but here", "text/plain");
        });
        server.server.Get("/big", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_content(std::string(100'000, 'b'), "application/octet-stream");
        });
        // Same size as `/big`, but a chunked reply declares no length, so a client can only find
        // it too large by counting what arrives.
        server.server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& reply) {
            reply.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                // Called again after each chunk: offsets 0 to 90'000 send 10'000 bytes each, and
                // at 100'000 the reply ends.
                if (offset >= 100'000) {
                    sink.done();
                    return true;
                }
                const std::string chunk(10'000, 'c');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server.Start();
    }

    LocalServer server;
    HttpClient client;
    std::mutex mutex;
    std::string postedBody, postedType, postedName;
};

TEST_F(HttpClientTest, GetsTextThroughTheFrameLoop) {
    World world;
    NetSystem net(world);
    // The system puts its own client into the world as a service; the fixture's client plays no
    // part in this test.
    ASSERT_EQ(world.Service<HttpClient>(), &net.Client());
    const HttpHandle request = net.Client().Get(server.Url("/hello"));
    EXPECT_FALSE(request->Done());
    // Keeps a request that never finishes from hanging the test; the check for success after the
    // loop then fails.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!request->Done() && std::chrono::steady_clock::now() < deadline) {
        net.LateFrame(world);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Text(), "version: 7");
    EXPECT_EQ(request->Progress(), 1.0f);
}

TEST_F(HttpClientTest, PostsFormFieldsEncodedAndInOrder) {
    // The name holds what a form could garble: a bare `&` would start a new field and a bare `+`
    // would be read as a space. The ë is two bytes in UTF-8.
    const HttpHandle request =
        client.PostForm(server.Url("/form"), {{"table", "useKestavo"}, {"name", "Zoë & co=1;+%"}, {"score", "1200"}});
    ASSERT_TRUE(Pump(client, request));
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Text(), "Done");
    const std::lock_guard lock(mutex);
    // The name as the server decoded it, then the raw body: ë became %C3%AB, and a space is sent
    // as %20, not as a plus sign.
    EXPECT_EQ(postedName, "Zoë & co=1;+%");
    EXPECT_EQ(postedBody, "table=useKestavo&name=Zo%C3%AB%20%26%20co%3D1%3B%2B%25&score=1200");
    EXPECT_EQ(postedType, "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, FailuresCarryAReason) {
    // `/missing` has no route, so the server itself answers 404. The file scheme is tried both
    // through a redirect and as the first address, since a client could check one and miss the
    // other.
    const struct {
        std::string url;
        const char* reason;
    } cases[] = {
        {server.Url("/broken"), "HTTP 500"},
        {server.Url("/missing"), "HTTP 404"},
        {server.Url("/to-file"), "Protocol \"file\" not supported"},
        {"file:///etc/hostname", "Protocol \"file\" not supported"},
    };
    for (const auto& [url, reason] : cases) {
        const HttpHandle request = client.Get(url);
        ASSERT_TRUE(Pump(client, request)) << url;
        EXPECT_FALSE(request->Succeeded()) << url;
        // Looks for a part of the text only, so the message may say more around the reason.
        EXPECT_THAT(request->Error(), ::testing::HasSubstr(reason)) << url;
    }
    const HttpHandle broken = client.Get(server.Url("/broken"));
    ASSERT_TRUE(Pump(client, broken));
    EXPECT_EQ(broken->Text(), "oops") << "a failure status keeps its body";
}

TEST_F(HttpClientTest, FollowsRedirectsWithinTheWeb) {
    const HttpHandle request = client.Get(server.Url("/to-hello"));
    ASSERT_TRUE(Pump(client, request));
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Text(), "version: 7");
}

TEST_F(HttpClientTest, ASlowReplyCountsWithinTheTimeLimitAndFailsPastIt) {
    // Both wait for the same 400 ms reply side by side, so the short limit of one must not end the
    // other.
    const HttpHandle patient = client.Get(server.Url("/slow"), {HttpLimits::kDefaultMaxBytes, 5s});
    const HttpHandle hasty = client.Get(server.Url("/slow"), {HttpLimits::kDefaultMaxBytes, 100ms});
    ASSERT_TRUE(PumpUntil(client, [&] { return patient->Done() && hasty->Done(); }));
    EXPECT_TRUE(patient->Succeeded()) << patient->Error();
    EXPECT_EQ(patient->Text(), "late but here");
    EXPECT_FALSE(hasty->Succeeded());
}

TEST_F(HttpClientTest, AReplyOverTheSizeLimitFails) {
    // Holds for requests that bring no limits of their own, as the two in the loop.
    client.SetDefaultLimits({50'000, 10s});
    for (const char* path : {"/big", "/big-chunked"}) {
        const HttpHandle request = client.Get(server.Url(path));
        ASSERT_TRUE(Pump(client, request)) << path;
        EXPECT_EQ(request->Error(), "reply larger than 50000 bytes") << path;
        // Bytes that came in before the failure may stay, but never more than the limit.
        EXPECT_LE(request->Text().size(), 50'000u) << path;
    }
    // Its own limits win over the default set above: 100'000 bytes fit into 200'000.
    const HttpHandle roomy = client.Get(server.Url("/big-chunked"), {200'000, 10s});
    ASSERT_TRUE(Pump(client, roomy));
    EXPECT_TRUE(roomy->Succeeded()) << roomy->Error();
    EXPECT_EQ(roomy->Bytes().size(), 100'000u);
}

TEST_F(HttpClientTest, ManyRequestsRunSideBySide) {
    constexpr int kRequests = 40;
    std::vector<HttpHandle> requests;
    // Each request asks for its own number back, so replies handed to the wrong request would
    // show.
    for (int i = 0; i < kRequests; ++i) requests.push_back(client.Get(server.Url("/echo?n=" + std::to_string(i))));
    ASSERT_TRUE(PumpUntil(client, [&] {
        return std::all_of(requests.begin(), requests.end(), [](const auto& r) { return r->Done(); });
    }));
    for (int i = 0; i < kRequests; ++i) {
        EXPECT_TRUE(requests[i]->Succeeded()) << i << ": " << requests[i]->Error();
        EXPECT_EQ(requests[i]->Text(), std::to_string(i));
    }
    // Finished requests have left the client, although the test still holds their handles.
    EXPECT_EQ(client.Active(), 0u);
}

TEST_F(HttpClientTest, CancelledAndDroppedRequestsLeaveAtTheNextPoll) {
    HttpHandle cancelled = client.Get(server.Url("/slow"));
    HttpHandle dropped = client.Get(server.Url("/slow"));
    // Gives the client a turn with both requests first, so that they are ended after their start
    // and not before it.
    client.Poll();
    cancelled->Cancel();
    // `Cancel` shows on the handle at once, with no poll in between.
    EXPECT_TRUE(cancelled->Done());
    EXPECT_EQ(cancelled->Error(), "cancelled");
    // The test's only handle to this request; letting go of it must end the request just as
    // cancelling does.
    dropped.reset();
    client.Poll();
    EXPECT_EQ(client.Active(), 0u);
    // The poll that removes the request must leave its reason as it was.
    EXPECT_EQ(cancelled->Error(), "cancelled");
}

TEST_F(HttpClientTest, RequestsOutliveTheirClient) {
    HttpHandle request;
    {
        // Goes away at the end of the block while `/slow` is still holding back its reply. The
        // handle must stay readable and be done with a reason, or code waiting on it would wait
        // forever.
        HttpClient shortLived;
        request = shortLived.Get(server.Url("/slow"));
        shortLived.Poll();
    }
    EXPECT_TRUE(request->Done());
    EXPECT_EQ(request->Error(), "closed");
}

}  // namespace
}  // namespace engine
