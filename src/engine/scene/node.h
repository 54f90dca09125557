#pragma once
/// A node of the scene tree: a name, tag and layer, a transform, children in order, and components.
///
/// Ownership: a node owns its children and its components. Root nodes are owned by the `World`. Nodes are
/// destroyed only through `World::Destroy`, which defers the work to the end of the frame.
///
/// Activation: `ActiveSelf` is the node's own flag; `Active` is true when the node and all its ancestors are
/// active. Changing either calls `OnActivate` / `OnDeactivate` on every affected enabled component.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class World;

class Node final : public Object {
public:
    ~Node() override;

    std::string name;
    std::string tag;

    // --- hierarchy -------------------------------------------------------------------------------------------
    World& GetWorld() const { return *world; }
    Node* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    Node* Child(size_t index) const { return children[index].get(); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    int SiblingIndex() const;
    /// Moves this node under `newParent` (null: to the world's roots) at `index` (-1: last). With
    /// `keepWorldPose` the world position, rotation and scale stay as they were.
    void SetParent(Node* newParent, bool keepWorldPose = true, int index = -1);
    /// A descendant by a path of names separated by '/', inactive ones included. "" or "." is this node.
    Node* Find(std::string_view path) const;
    /// The first descendant with that name, depth first, children in order, inactive ones included.
    Node* FindDescendant(std::string_view childName) const;
    bool IsDescendantOf(const Node* ancestor) const;
    /// Names from the root, joined by '/'.
    std::string Path() const;

    // --- activation ------------------------------------------------------------------------------------------
    bool ActiveSelf() const { return activeSelf; }
    bool Active() const { return activeInTree; }
    void SetActive(bool active);
    /// Set by World::Destroy; the node is removed at the end of the frame.
    bool IsDestroying() const { return destroyQueued || destroying; }

    // --- layer -----------------------------------------------------------------------------------------------
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    // --- transform -------------------------------------------------------------------------------------------
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEuler() const { return QuatToEuler(localRotation); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Euler() const { return QuatToEuler(Rotation()); }
    /// The world scale along the node's own axes (no shear is kept).
    Vec3 LossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    void SetEuler(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    /// Increases whenever this node's world matrix may have changed (its own or an ancestor's transform).
    uint64_t TransformVersion() const;

    // --- components ------------------------------------------------------------------------------------------
    /// Adds a component. While the game runs it gets OnCreate (and OnActivate) at once when the node is active.
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T* Add(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Removes a component at the end of the frame (it is disabled at once).
    void RemoveComponent(Component* component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Get() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// The first component of type T on this node or a descendant, depth first.
    template <class T>
    T* GetInTree(bool includeInactive = true) const {
        if (!includeInactive && !Active()) return nullptr;
        if (auto* t = Get<T>()) return t;
        for (auto& child : children)
            if (auto* t = child->GetInTree<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetAllInTree(std::vector<T*>& out, bool includeInactive = true) const {
        if (!includeInactive && !Active()) return;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children) child->GetAllInTree<T>(out, includeInactive);
    }
    /// The nearest component of type T on this node or an ancestor.
    template <class T>
    T* GetInParents() const {
        for (const Node* n = this; n; n = n->parent)
            if (auto* t = n->Get<T>()) return t;
        return nullptr;
    }

private:
    friend class World;
    friend class Component;
    explicit Node(World& world, std::string name);

    void MarkTransformDirty();
    void RefreshActive(bool parentActive);
    void Detach(std::vector<std::unique_ptr<Node>>& from, std::unique_ptr<Node>& out);

    World* world;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    bool activeSelf = true;
    bool activeInTree = false;
    bool destroying = false;     ///< Being torn down now.
    bool destroyQueued = false;  ///< World::Destroy was called; torn down at the end of the frame.
    bool created = false;        ///< OnCreate has been delivered to the components present at first activation.
    int layer = 0;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable bool worldDirty = true;
    mutable uint64_t transformVersion = 1;
};

}  // namespace engine
