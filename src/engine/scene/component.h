#pragma once
/// Behaviour attached to a node. The world calls the virtual hooks below; a component overrides those it needs.
///
/// Life: `OnCreate` once, the first time the component is active (for a loaded scene or template, all of its
/// components get OnCreate before any of them gets OnStart); `OnActivate` / `OnDeactivate` at every change of
/// "enabled and node active in the tree"; `OnStart` once, before its first `OnFrame`; `OnDestroy` last. Methods
/// may be called on inactive components, and every hook may create, destroy, re-parent and deactivate anything.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

struct Contact;
class TypeInfo;

class Component : public Object {
public:
    ~Component() override = default;

    Node& GetNode() const { return *node; }
    World& GetWorld() const { return node->GetWorld(); }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, and the node active in the tree.
    bool Active() const { return activeNow; }
    /// The registered type (set when created through the registry or when first added to a node).
    const TypeInfo* Type() const { return typeInfo; }

    /// Per-frame order: lower values run first. The track's step, which must follow every other object's step,
    /// uses a high value. Read once when the component is first activated.
    virtual int FrameOrder() const { return 0; }

    // --- named timers (game time; they keep firing while the node is inactive and die with the component) -----
    /// Calls `fn` once after `seconds`. Timers with the same name stack.
    void After(std::string name, float seconds, std::function<void()> fn);
    /// Calls `fn` after `first` seconds, then every `period` seconds.
    void Every(std::string name, float first, float period, std::function<void()> fn);
    void CancelTimer(std::string_view name);
    void CancelTimers();
    bool HasTimer(std::string_view name) const;

    // --- routines (end when the node is deactivated) ---------------------------------------------------------
    void StartRoutine(Routine routine);
    void StopRoutines();

    // --- hooks -------------------------------------------------------------------------------------------------
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnFrameEnd() {}
    virtual void OnPhysicsStep() {}
    virtual void OnDestroy() {}
    /// Solid contacts and trigger overlaps involving a collider on this node (or, for the body, its child
    /// colliders). Delivered after the physics step that found them.
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    /// After World::Clone has copied the described fields: copy any further state (a built mesh, say).
    virtual void OnCopied(const Component& /*source*/, const CloneMap& /*map*/) {}

private:
    friend class Node;
    friend class World;
    friend class Registry;

    Node* node = nullptr;
    const TypeInfo* typeInfo = nullptr;
    bool enabled = true;
    bool activeNow = false;
    bool created = false;
    bool started = false;
    bool removing = false;
    int orderBucket = 0;
    size_t frameSlot = SIZE_MAX;  ///< Index in the world's per-frame list while active.
};

}  // namespace engine
