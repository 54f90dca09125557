/*
 * Publishes the system and its client to the world, polls in the late-frame hook, and withdraws
 * both pointers before the client is destroyed.
 */
#include "engine/net/net_system.h"

#include "engine/scene/world.h"

namespace engine {

NetSystem::NetSystem(World& world) : world(world) {
    world.SetService<NetSystem>(this);
    world.SetService<HttpClient>(&client);
}

NetSystem::~NetSystem() {
    world.SetService<HttpClient>(nullptr);
    world.SetService<NetSystem>(nullptr);
}

void NetSystem::LateFrame(World& /*world*/) { client.Poll(); }

}  // namespace engine
