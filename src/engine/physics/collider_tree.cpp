#include "engine/physics/collider_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/physics/physics_components.h"
#include "engine/scene/node.h"

namespace engine::physics {

namespace {

/// Leaves are kept this much larger than their colliders, and stretched along their motion, so that a thing
/// moving steadily is re-filed in the tree only now and then.
constexpr float kTreeMargin = 0.5f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btDbvtVolume Volume(const AxisBox& box) { return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max)); }

struct CollectLeaves : btDbvt::ICollide {
    std::vector<int>& out;
    explicit CollectLeaves(std::vector<int>& out) : out(out) {}
    void Process(const btDbvtNode* leaf) override { out.push_back(leaf->dataAsInt); }
};

}  // namespace

ColliderTree::ColliderTree() : tree(std::make_unique<btDbvt>()) {}

ColliderTree::~ColliderTree() { Clear(); }

void ColliderTree::Add(BoxCollider& collider, bool ofBody) {
    Proxy proxy;
    proxy.collider = &collider;
    proxy.serial = nextSerial++;
    proxy.ofBody = ofBody;
    collider.placed = false;
    const Node& node = collider.GetNode();
    proxy.version = node.TransformVersion();
    proxy.centreSeen = collider.centre;
    proxy.sizeSeen = collider.size;
    proxy.cur = BoxFromMatrix(node.WorldMatrix(), collider.centre, collider.size);
    proxy.prev = proxy.cur;
    proxy.swept = proxy.cur.Bounds();
    proxy.trigger = collider.isTrigger;
    proxy.layerBit = 1u << (node.Layer() & 31);

    const int slot = static_cast<int>(proxies.size());
    btDbvtVolume volume = Volume(proxy.swept.Grown(kTreeMargin));
    proxy.leaf = tree->insert(volume, nullptr);
    proxy.leaf->dataAsInt = slot;
    collider.slot = slot;
    proxies.push_back(proxy);
}

void ColliderTree::Remove(BoxCollider& collider) {
    const int slot = collider.slot;
    if (slot < 0 || slot >= static_cast<int>(proxies.size()) || proxies[slot].collider != &collider) return;
    tree->remove(proxies[slot].leaf);
    if (slot != static_cast<int>(proxies.size()) - 1) {
        proxies[slot] = proxies.back();
        proxies[slot].leaf->dataAsInt = slot;
        proxies[slot].collider->slot = slot;
    }
    proxies.pop_back();
    collider.slot = -1;
}

void ColliderTree::Clear() {
    for (Proxy& proxy : proxies) {
        tree->remove(proxy.leaf);
        proxy.collider->slot = -1;
    }
    proxies.clear();
}

void ColliderTree::Read(Proxy& proxy, bool startOfStep) {
    BoxCollider& collider = *proxy.collider;
    const Node& node = collider.GetNode();
    proxy.trigger = collider.isTrigger;
    proxy.layerBit = 1u << (node.Layer() & 31);

    bool changed = false;
    const uint64_t version = node.TransformVersion();
    if (version != proxy.version || collider.centre != proxy.centreSeen || collider.size != proxy.sizeSeen) {
        proxy.cur = BoxFromMatrix(node.WorldMatrix(), collider.centre, collider.size);
        proxy.version = version;
        proxy.centreSeen = collider.centre;
        proxy.sizeSeen = collider.size;
        changed = true;
    }
    if (startOfStep && collider.placed) {
        collider.placed = false;
        proxy.prev = proxy.cur;
        changed = true;
    }
    if (!changed) return;
    proxy.swept = proxy.prev.Bounds().Union(proxy.cur.Bounds());
    btDbvtVolume volume = Volume(proxy.swept);
    tree->update(proxy.leaf, volume, ToBullet(proxy.Motion()), kTreeMargin);
}

void ColliderTree::Sync(bool startOfStep) {
    for (Proxy& proxy : proxies) Read(proxy, startOfStep);
}

void ColliderTree::Refresh(size_t slot) { Read(proxies[slot], false); }

void ColliderTree::EndStep() {
    for (Proxy& proxy : proxies) {
        proxy.prev = proxy.cur;
        proxy.swept = proxy.cur.Bounds();  // the tree's leaf still holds it: leaves only ever grow or move
    }
}

void ColliderTree::SortBySerial(std::vector<int>& slots) const {
    std::sort(slots.begin(), slots.end(), [this](int a, int b) { return proxies[a].serial < proxies[b].serial; });
}

void ColliderTree::Query(const AxisBox& box, std::vector<int>& out) const {
    out.clear();
    if (!tree->m_root) return;
    CollectLeaves collect(out);
    tree->collideTV(tree->m_root, Volume(box), collect);
    std::erase_if(out, [&](int slot) { return !proxies[slot].swept.Overlaps(box); });
    SortBySerial(out);
}

void ColliderTree::QueryRay(Vec3 from, Vec3 to, std::vector<int>& out) const {
    out.clear();
    if (!tree->m_root) return;
    CollectLeaves collect(out);
    btDbvt::rayTest(tree->m_root, ToBullet(from), ToBullet(to), collect);
    SortBySerial(out);
}

bool ColliderTree::Extent(AxisBox& out) const {
    if (!tree->m_root) return false;
    out = {FromBullet(tree->m_root->volume.Mins()), FromBullet(tree->m_root->volume.Maxs())};
    return true;
}

}  // namespace engine::physics
