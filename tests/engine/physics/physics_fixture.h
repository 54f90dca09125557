#pragma once
// A world with physics, driven frame by frame as the game loop does, and a component that records reports.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"

namespace engine::test {

/// Records every contact and trigger report its node receives.
class Recorder final : public Component {
public:
    struct Entry {
        std::string what;   ///< "contact enter", "trigger exit", ...
        std::string other;  ///< The other collider's node, or "(gone)".
        Contact contact;
    };
    std::vector<Entry> log;

    int Count(std::string_view what, std::string_view other = {}) const {
        int n = 0;
        for (const Entry& e : log)
            if (e.what == what && (other.empty() || e.other == other)) ++n;
        return n;
    }
    const Entry* Last(std::string_view what) const {
        for (auto it = log.rbegin(); it != log.rend(); ++it)
            if (it->what == what) return &*it;
        return nullptr;
    }

    void OnContactEnter(const Contact& c) override { Note("contact enter", c); }
    void OnContactExit(const Contact& c) override { Note("contact exit", c); }
    void OnTriggerEnter(const Contact& c) override { Note("trigger enter", c); }
    void OnTriggerExit(const Contact& c) override { Note("trigger exit", c); }

private:
    void Note(const char* what, const Contact& c) { log.push_back({what, c.node ? c.node->name : "(gone)", c}); }
};

class PhysicsTest : public ::testing::Test {
protected:
    World world;
    PhysicsWorld physics{world};

    /// A box collider scaled to `size`, with a Recorder.
    Node* AddBox(const std::string& name, Vec3 position, Vec3 size, bool trigger = false, Node* parent = nullptr) {
        Node* n = world.CreateNode(name, parent);
        n->SetLocalPosition(position);
        n->SetLocalScale(size);
        n->Add<BoxCollider>()->isTrigger = trigger;
        n->Add<Recorder>();
        return n;
    }

    /// The body as the game builds it: a node with Body and Recorder, feet at its origin, and a child node
    /// "HeroBox" carrying a 1 x 2 x 1 box.
    Node* AddHero(Vec3 position) {
        Node* hero = world.CreateNode("Hero");
        hero->SetLocalPosition(position);
        hero->Add<Body>();
        hero->Add<Recorder>();
        Node* box = world.CreateNode("HeroBox", hero);
        box->SetLocalPosition({0, 1, 0});
        box->SetLocalScale({1, 2, 1});
        box->Add<BoxCollider>();
        return hero;
    }

    static Recorder& Log(Node* n) { return *n->Get<Recorder>(); }

    void RunFrame() { engine::RunFrameStages(world, {&physics}); }

    /// Runs frames until `steps` more physics steps have been taken.
    void Step(int steps = 1) {
        const uint64_t target = world.GetTime().physicsSteps + static_cast<uint64_t>(steps);
        while (world.GetTime().physicsSteps < target) RunFrame();
    }
};

}  // namespace engine::test
