#pragma once
/// Runs the game's web requests from the frame loop: owns the HttpClient and polls it once a frame, after the
/// frame's components and routines had their turn, so a reply that arrived is seen on the next frame. Publishes
/// itself and the client as World services for as long as it lives; made by the application at start-up.
#include "engine/net/http_client.h"
#include "engine/runtime/system.h"

namespace engine {

class NetSystem : public System {
public:
    explicit NetSystem(World& world);
    ~NetSystem() override;
    NetSystem(const NetSystem&) = delete;
    NetSystem& operator=(const NetSystem&) = delete;

    HttpClient& Client() { return client; }

    void LateFrame(World& world) override;

private:
    World& world;
    HttpClient client;
};

}  // namespace engine
