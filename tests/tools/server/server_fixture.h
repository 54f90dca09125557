#pragma once
/// The stand-in server running in-process on a free loopback port with a fresh data folder, and plain-HTTP
/// calls that post what the game posts.
#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game_server.h"

namespace quorvane::server::testing {

struct Reply {
    int status = 0;  ///< 0 when no reply came
    std::string body;
};

/// What a player's game would post about them.
struct Player {
    std::string device;
    std::string name;
    std::string country = "DE";
    int64_t best = 0;
    int64_t week = 0;  ///< The week's best, or the contest best for a contest post.
};

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string folder = (std::filesystem::temp_directory_path() / "quorvane-server-XXXXXX").string();
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        dataDir = folder;
        options.dataDir = dataDir;
        options.now = ParseUtcDate("2026-01-07T10:00:00");  // a Wednesday of week 2
    }
    void TearDown() override {
        if (server) server->Stop();
        if (thread.joinable()) thread.join();
        std::filesystem::remove_all(dataDir);
    }

    /// Starts the server with `options`; call once a test has adjusted them.
    void Start() {
        server = std::make_unique<GameServer>(options);
        const auto bound = server->Bind(0);
        ASSERT_TRUE(bound);
        port = *bound;
        thread = std::thread([this] { server->Serve(); });
        while (!server->Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void SetNow(const char* date) { server->Clock().Pin(*ParseUtcDate(date)); }

    Reply Post(const char* path, const httplib::Params& form, const httplib::Headers& headers = {}) {
        httplib::Client client("127.0.0.1", port);
        const auto result = client.Post(path, headers, form);
        return result ? Reply{result->status, result->body} : Reply{};
    }
    Reply Get(const std::string& path) {
        httplib::Client client("127.0.0.1", port);
        const auto result = client.Get(path);
        return result ? Reply{result->status, result->body} : Reply{};
    }

    /// The score post, field for field as the game sends it.
    Reply PostScore(const Player& p, const char* path = path::kPost, const char* scoreField = "scoreWeek") {
        return Post(path, {{"table", "useKestavo"},
                           {"idUser", p.device},
                           {"name", p.name},
                           {"avatar", "Null"},
                           {"score", std::to_string(p.best)},
                           {scoreField, std::to_string(p.week)},
                           {"country", p.country},
                           {"win", "0"},
                           {"lose", "0"},
                           {"fail", "0"}});
    }
    std::string Board(const char* path, const char* order, httplib::Params more = {}) {
        more.emplace("table", "useKestavo");
        more.emplace("limit", "15");
        more.emplace("order", order);
        return Post(path, more).body;
    }

    ServerOptions options;
    std::filesystem::path dataDir;
    std::unique_ptr<GameServer> server;
    int port = 0;

private:
    std::thread thread;
};

/// Splits at every separator, keeping empty parts.
inline std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

/// A board reply as lines of columns; a "null" reply has none.
inline std::vector<std::vector<std::string>> Rows(const std::string& reply) {
    std::vector<std::vector<std::string>> rows;
    if (reply == "null" || reply.empty()) return rows;
    for (const std::string& line : Split(reply, '\n')) rows.push_back(Split(line, ';'));
    return rows;
}

}  // namespace quorvane::server::testing
