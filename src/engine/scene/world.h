#pragma once
/// The scene world: root nodes, the per-frame lists of active components, named timers, routines, game time and
/// deferred destruction. Systems (physics, animation, drawing, sound, interface) attach themselves as services and
/// are driven by the `Runtime`, which calls the stages below in the frame order:
///
///   input; due physics steps (RunPhysicsStep, then the physics system's step and contacts); RunStarts; RunFrame;
///   RunTimersAndRoutines; animation; RunFrameEnd; FinishFrame (deferred destruction, scene change); drawing.
///
/// A world is single-threaded. Everything it hands out lives until FinishFrame at the earliest.
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

class Template;

/// Game time advances in fixed frames of 1/60 s, scaled; physics in fixed steps of 0.02 s of game time.
struct Time {
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr double kPhysicsStep = 0.02;

    uint64_t frame = 0;   ///< Frames run so far.
    double gameTime = 0;  ///< Scaled seconds.
    double realTime = 0;  ///< Unscaled seconds (frames × 1/60).
    float deltaTime = 0;  ///< This frame's scaled length (0 at time scale 0).
    float timeScale = 1;
    uint64_t physicsSteps = 0;   ///< Physics steps run so far.
    double physicsBacklog = 0;   ///< Scaled time not yet consumed by physics steps.
    bool inPhysicsStep = false;  ///< True while OnPhysicsStep and contacts run.
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- nodes ------------------------------------------------------------------------------------------------
    /// A new active node under `parent` (null: a root).
    Node* CreateNode(std::string name, Node* parent = nullptr);
    /// Destroys the node and its subtree at the end of the frame. Safe to call twice.
    void Destroy(Node* node);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots; }
    /// A node by path whose first name is a root's ("MainCamera/Hero").
    Node* Find(std::string_view path) const;
    /// Keeps a root node (and its subtree) across scene loads.
    void KeepAcrossLoads(Node* root);
    size_t NodeCount() const { return nodeCount; }
    /// Frees an empty node with no components at once (the template loader's scaffolding).
    void DiscardEmpty(Node* node);
    /// Destroys every node, kept ones included, delivering OnDeactivate and OnDestroy (shutdown, tests).
    void DestroyAll();

    /// Copies a live subtree, remapping references inside it; the copy is placed under `parent` (null: a root)
    /// and becomes active with it when the source is active.
    Node* Clone(const Node& source, Node* parent);

    // --- scenes -----------------------------------------------------------------------------------------------
    /// Asks for the scene assets/scenes/<name>.json to replace the current one at the end of this frame.
    void LoadScene(std::string name);
    const std::string& SceneName() const { return sceneName; }
    /// Loads a scene immediately (start-up and tests); throws LoadError on a broken asset.
    void LoadSceneNow(const std::string& name);

    // --- time -------------------------------------------------------------------------------------------------
    const Time& GetTime() const { return time; }
    void SetTimeScale(float scale) { time.timeScale = scale < 0 ? 0 : scale; }

    // --- layers -----------------------------------------------------------------------------------------------
    /// The index of a named layer (0 is "Default"); a new name gets the next free index, up to 31.
    int LayerIndex(std::string_view name);
    const std::string& LayerName(int index) const;

    // --- services -----------------------------------------------------------------------------------------------
    template <class S>
    S* Service() const {
        auto it = services.find(std::type_index(typeid(S)));
        return it == services.end() ? nullptr : static_cast<S*>(it->second);
    }
    template <class S>
    void SetService(S* service) {
        if (service)
            services[std::type_index(typeid(S))] = service;
        else
            services.erase(std::type_index(typeid(S)));
    }

    // --- frame stages (called by the Runtime) --------------------------------------------------------------------
    /// Advances the clocks by one frame and returns how many physics steps are due.
    int BeginFrame();
    void BeginPhysicsStep();
    void RunPhysicsStep();
    void EndPhysicsStep();
    void RunStarts();
    void RunFrame();
    void RunTimersAndRoutines();
    void RunFrameEnd();
    /// Deferred destruction and removal, then a requested scene change.
    void FinishFrame();

    /// Calls the named handler on every component of `node` that declares it; returns how many answered.
    static int InvokeHandler(Node& node, std::string_view handler, const HandlerArg& arg = {});

private:
    friend class Node;
    friend class Component;

    struct Timer {
        Component* owner;
        std::shared_ptr<detail::Life> ownerLife;
        std::string name;
        double due;
        double period;  ///< < 0: once.
        uint64_t order;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct RoutineEntry {
        Component* owner;
        std::shared_ptr<detail::Life> ownerLife;
        Routine::Handle handle;
        uint64_t lastFrame = 0;
        bool running = false;
        bool cancelled = false;
    };

    void AdoptRoot(std::unique_ptr<Node> node, int index);
    void OnComponentActive(Component& c, bool active);
    void ScheduleStart(Component& c);
    void AddTimer(Component& owner, std::string name, double first, double period, std::function<void()> fn);
    void CancelTimers(const Component& owner, std::string_view name, bool all);
    bool HasTimer(const Component& owner, std::string_view name) const;
    void AddRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void ResumeRoutine(RoutineEntry& entry);
    void QueueComponentRemoval(Component& c);
    void DestroyNow(Node& node);
    void DeliverDestroy(Node& node);
    void CompactFrameLists();
    template <class F>
    void ForEachActive(F&& f);

    std::vector<std::unique_ptr<Node>> roots;
    std::map<int, std::vector<Component*>> frameLists;  ///< Active components by frame order; null = removed.
    bool frameListsDirty = false;
    std::vector<Ref<Component>> startQueue;
    std::vector<Ref<Node>> destroyQueue;
    std::vector<Ref<Component>> removeQueue;
    std::vector<Timer> timers;
    uint64_t timerOrder = 0;
    std::list<RoutineEntry> routines;
    std::vector<std::string> layers;
    std::unordered_map<std::type_index, void*> services;
    std::vector<Ref<Node>> kept;
    std::string sceneName;
    std::string pendingScene;
    Time time;
    size_t nodeCount = 0;
};

}  // namespace engine
