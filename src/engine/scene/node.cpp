/*
 * Keeps a scene tree consistent while nodes move, switch on or off and gain or lose components.
 * Transform setters store local values and mark the subtree dirty, and world matrices are rebuilt
 * on the next read. A change of parent or active flag ends in one walk that updates the flags of
 * the subtree before any component hook runs. Hooks can change the tree again, so state is stored
 * before they run and tested again afterwards.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {

Node::Node(World& world, std::string name) : name(std::move(name)), world(&world) { ++world.nodeCount; }

Node::~Node() {
    // Components go first, while the child nodes still exist. The world must outlive the node,
    // because the count is lowered through it.
    components.clear();
    children.clear();
    --world->nodeCount;
}

int Node::SiblingIndex() const {
    const auto& list = parent ? parent->children : world->roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The node must be in `from`, since the search result is dereferenced directly. Erasing closes the
// gap, so later siblings move down by one.
void Node::Detach(std::vector<std::unique_ptr<Node>>& from, std::unique_ptr<Node>& out) {
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    out = std::move(*it);
    from.erase(it);
}

void Node::SetParent(Node* newParent, bool keepWorldPose, int index) {
    // Moving a node under itself or its own descendant would make a cycle, so such a call changes
    // nothing.
    if (newParent == this || (newParent && newParent->IsDescendantOf(this))) return;
    // Read before the move, because all three values depend on the old parent chain.
    const Vec3 worldPos = Position();
    const Quat worldRot = Rotation();
    const Vec3 worldScale = LossyScale();

    std::unique_ptr<Node> self;
    Detach(parent ? parent->children : world->roots, self);
    auto& target = newParent ? newParent->children : world->roots;
    // The index counts positions after the node has been taken out. Moving A to index 2 in A, B, C
    // works on B, C and gives B, C, A.
    if (index < 0 || index > static_cast<int>(target.size())) index = static_cast<int>(target.size());
    target.insert(target.begin() + index, std::move(self));
    parent = newParent;

    if (keepWorldPose) {
        if (parent) {
            localPosition = parent->InverseTransformPoint(worldPos);
            localRotation = glm::normalize(glm::inverse(parent->Rotation()) * worldRot);
            // World scale is the product of the local scales, so dividing recovers the local one:
            // world 6 under a parent of 2 gives 3. An axis on which the parent's scale is 0 gets 0
            // instead of a division by zero.
            const Vec3 ps = parent->LossyScale();
            localScale = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                              ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localPosition = worldPos;
            localRotation = worldRot;
            localScale = worldScale;
        }
    }
    worldDirty = false;  // force the walk below to reach every descendant
    MarkTransformDirty();
    RefreshActive(parent ? parent->activeInTree : true);
}

Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b", "/a/b" and "a/b/" all lead to the same node as
        // "a/b".
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            node = node->parent;
            continue;
        }
        const Node* next = nullptr;
        // Only the first child with a matching name is followed. If two children are called "a"
        // and just the second has a "b", "a/b" yields null.
        for (auto& c : node->children)
            if (c->name == part) {
                next = c.get();
                break;
            }
        node = next;
    }
    return const_cast<Node*>(node);
}

Node* Node::FindDescendant(std::string_view childName) const {
    for (auto& c : children) {
        if (c->name == childName) return c.get();
        if (Node* found = c->FindDescendant(childName)) return found;
    }
    return nullptr;
}

bool Node::IsDescendantOf(const Node* ancestor) const {
    for (const Node* n = parent; n; n = n->parent)
        if (n == ancestor) return true;
    return false;
}

std::string Node::Path() const {
    std::string path = name;
    for (const Node* n = parent; n; n = n->parent) path.insert(0, n->name + '/');
    return path;
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActive(parent ? parent->activeInTree : true);
}

void Node::RefreshActive(bool parentActive) {
    std::vector<Component*> changes;
    // Inline walk: flags first, callbacks after, so that every hook sees a consistent tree.
    struct Walker {
        static void Walk(Node& n, bool parentOn, std::vector<Component*>& out) {
            const bool now = parentOn && n.activeSelf && !n.destroying;
            // Descendants depend on this flag and their own, so an unchanged flag means that
            // nothing below changes either.
            if (now == n.activeInTree) return;
            n.activeInTree = now;
            for (auto& c : n.components) out.push_back(c.get());
            for (auto& child : n.children) Walk(*child, now, out);
        }
    };
    Walker::Walk(*this, parentActive, changes);
    if (changes.empty()) return;
    // Every component that becomes active for the first time is created before any is activated.
    for (Component* c : changes) {
        if (!c->created && c->enabled && !c->removing && c->node->activeInTree) {
            c->created = true;
            c->OnCreate();
        }
    }
    // The state is read again for each component, because an earlier hook may have disabled it,
    // removed it or deactivated its node.
    for (Component* c : changes) world->OnComponentActive(*c, c->enabled && !c->removing && c->node->activeInTree);
}

void Node::SetLocalPosition(Vec3 p) {
    localPosition = p;
    MarkTransformDirty();
}
void Node::SetLocalRotation(Quat q) {
    localRotation = glm::normalize(q);
    MarkTransformDirty();
}
void Node::SetLocalScale(Vec3 s) {
    localScale = s;
    MarkTransformDirty();
}

void Node::MarkTransformDirty() {
    ++transformVersion;
    // A dirty node has only dirty descendants, because reading a child's matrix cleans its
    // ancestors first. The walk can therefore stop here.
    if (worldDirty) return;
    worldDirty = true;
    for (auto& c : children) c->MarkTransformDirty();
}

uint64_t Node::TransformVersion() const { return transformVersion; }

const Mat4& Node::WorldMatrix() const {
    if (worldDirty) {
        Mat4 local =
            glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation) * glm::scale(Mat4(1), localScale);
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        worldDirty = false;
    }
    return worldMatrix;
}

Vec3 Node::Position() const { return Vec3(WorldMatrix()[3]); }

Quat Node::Rotation() const { return parent ? glm::normalize(parent->Rotation() * localRotation) : localRotation; }

Vec3 Node::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

void Node::SetPosition(Vec3 p) { SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p); }

void Node::SetRotation(Quat q) { SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q); }

Vec3 Node::TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }

Vec3 Node::InverseTransformPoint(Vec3 world) const { return Vec3(glm::inverse(WorldMatrix()) * Vec4(world, 1)); }

Component* Node::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->node = this;
    // Components made by `Registry::Create` arrive with their type set; the lookup serves those
    // constructed directly.
    if (!c->typeInfo) c->typeInfo = Registry::Instance().Of(*c);
    components.push_back(std::move(component));
    if (activeInTree && c->enabled) {
        c->created = true;
        c->OnCreate();
        // Tested anew, since OnCreate may have disabled the component or deactivated the node.
        world->OnComponentActive(*c, c->enabled && !c->removing && activeInTree);
    }
    return c;
}

void Node::RemoveComponent(Component* component) {
    if (!component || component->node != this || component->removing) return;
    // Set before the hooks run, so a second removal from inside one returns early and
    // `RefreshActive` no longer activates the component.
    component->removing = true;
    world->OnComponentActive(*component, false);
    world->QueueComponentRemoval(*component);
}

}  // namespace engine
