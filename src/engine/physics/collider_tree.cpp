/*
 * Keeps a proxy for each held collider in a vector and files it as a leaf in Bullet's dynamic
 * tree. A slot is the index into that vector; the leaf's dataAsInt and the collider's own slot
 * repeat it, so the three must change together. Sync and Refresh both go through Read, which
 * compares the node with what was last seen, rebuilds the swept bounds and has Refit move the leaf
 * if it must. EndStep then turns the present pose into the old one. Queries gather slots from the
 * tree and sort them by serial, because slots are reused.
 */
#include "engine/physics/collider_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/physics/physics_components.h"
#include "engine/scene/node.h"

namespace engine::physics {

namespace {

/// Leaves are kept this much larger than their colliders, and stretched ahead along a few steps of their
/// motion, so that a thing moving steadily is re-filed in the tree only now and then.
constexpr float kTreeMargin = 1.0f;
// At 0.2 units a step, a leaf being fitted reaches 2 units further ahead, on top of the margin.
constexpr float kLookAheadSteps = 10;
/// A leaf this much longer than it needs to be along any axis is fitted again.
constexpr float kTreeRefit = 8.0f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btDbvtVolume Volume(const AxisBox& box) { return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max)); }

// The number read from a leaf is its slot, as Add and Remove wrote it.
struct CollectLeaves : btDbvt::ICollide {
    std::vector<int>& out;
    explicit CollectLeaves(std::vector<int>& out) : out(out) {}
    void Process(const btDbvtNode* leaf) override { out.push_back(leaf->dataAsInt); }
};

}  // namespace

struct ColliderTree::RayStack {
    btAlignedObjectArray<const btDbvtNode*> nodes;
};

ColliderTree::ColliderTree() : tree(std::make_unique<btDbvt>()), rayStack(std::make_unique<RayStack>()) {}

// Clear writes to each collider still held, so those colliders must be alive at this point.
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
    proxy.SetFrame(FrameFromMatrix(node.WorldMatrix(), collider.centre, collider.size));
    // Both ends of the first sweep are the same pose, so Motion is zero until the collider next
    // moves.
    proxy.prevCentre = proxy.frame.centre;
    proxy.prevBounds = proxy.swept = proxy.curBounds;
    proxy.trigger = collider.isTrigger;
    // The mask keeps the shift within 32 bits; layer 33 shares bit 1 with layer 1.
    proxy.layerBit = 1u << (node.Layer() & 31);

    const int slot = static_cast<int>(proxies.size());
    proxy.leafBounds = proxy.swept.Grown(kTreeMargin);
    btDbvtVolume volume = Volume(proxy.leafBounds);
    proxy.leaf = tree->insert(volume, nullptr);
    proxy.leaf->dataAsInt = slot;
    collider.slot = slot;
    proxies.push_back(proxy);
}

void ColliderTree::Remove(BoxCollider& collider) {
    const int slot = collider.slot;
    if (slot < 0 || slot >= static_cast<int>(proxies.size()) || proxies[slot].collider != &collider) return;
    tree->remove(proxies[slot].leaf);
    // The last proxy fills the gap, so its leaf and its collider must learn the new slot. With
    // five held, removing slot 1 moves slot 4 there; slot numbers kept from before a removal may
    // then mean another collider.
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
        // Only the slot is reset here. The collider's physics pointer is the owner's to clear, and
        // it has to do so while the proxies can still be walked.
        proxy.collider->slot = -1;
    }
    proxies.clear();
}

void ColliderTree::Read(Proxy& proxy, bool startOfStep) {
    BoxCollider& collider = *proxy.collider;
    const Node& node = collider.GetNode();
    // The flags are copied before the early return, so a change of trigger or layer is seen even
    // when the pose is the same.
    proxy.trigger = collider.isTrigger;
    proxy.layerBit = 1u << (node.Layer() & 31);

    bool changed = false;
    const uint64_t version = node.TransformVersion();
    if (version != proxy.version || collider.centre != proxy.centreSeen || collider.size != proxy.sizeSeen) {
        proxy.SetFrame(FrameFromMatrix(node.WorldMatrix(), collider.centre, collider.size));
        proxy.version = version;
        proxy.centreSeen = collider.centre;
        proxy.sizeSeen = collider.size;
        changed = true;
    }
    // Only the start of a step uses up the mark. It counts as a change even if the pose was
    // already read, because the swept bounds must be rebuilt without the old pose.
    if (startOfStep && collider.placed) {
        collider.placed = false;
        proxy.prevCentre = proxy.frame.centre;
        proxy.prevBounds = proxy.curBounds;
        changed = true;
    }
    if (!changed) return;
    // A collider waiting to be placed drops its old pose at the next step: it is not swept from there.
    const bool jumping = collider.placed;
    proxy.swept = jumping ? proxy.curBounds : proxy.prevBounds.Union(proxy.curBounds);
    Refit(proxy, jumping ? Vec3(0) : proxy.Motion());
}

void ColliderTree::Refit(Proxy& proxy, Vec3 motion) {
    const Vec3 ahead = motion * kLookAheadSteps;
    const AxisBox& leaf = proxy.leafBounds;
    if (leaf.Contains(proxy.swept.min) && leaf.Contains(proxy.swept.max)) {
        // Still inside its leaf; re-file it only when the leaf has grown far too big (after a jump, say).
        const Vec3 spare = (leaf.max - leaf.min) - (proxy.swept.max - proxy.swept.min) - glm::abs(ahead);
        // A freshly fitted leaf has 2 units to spare, the margin on both sides, and is refitted
        // from 10. One stretched 5 units for an earlier motion has 7 to spare once the motion is
        // near zero and stays; one stretched 10 has 12 and is fitted again.
        if (std::max({spare.x, spare.y, spare.z}) < 2 * kTreeMargin + kTreeRefit) return;
    }
    btDbvtVolume fat = Volume(proxy.swept.Grown(kTreeMargin));
    // Stretches only the side the motion points to, so a leaf does not also grow behind its
    // collider.
    fat.SignedExpand(ToBullet(ahead));
    tree->update(proxy.leaf, fat);
    proxy.leafBounds = {FromBullet(fat.Mins()), FromBullet(fat.Maxs())};
}

void ColliderTree::Sync(bool startOfStep) {
    for (Proxy& proxy : proxies) Read(proxy, startOfStep);
}

void ColliderTree::Refresh(size_t slot) { Read(proxies[slot], false); }

void ColliderTree::EndStep() {
    for (Proxy& proxy : proxies) {
        proxy.prevCentre = proxy.frame.centre;
        proxy.prevBounds = proxy.swept = proxy.curBounds;  // still inside its leaf: leaves are only ever moved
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
    // Leaves are padded and stretched ahead, so the tree also returns near misses; the swept
    // bounds drop them.
    std::erase_if(out, [&](int slot) { return !proxies[slot].swept.Overlaps(box); });
    SortBySerial(out);
}

void ColliderTree::QueryRay(Vec3 from, Vec3 to, std::vector<int>& out) const {
    out.clear();
    if (!tree->m_root) return;
    CollectLeaves collect(out);
    btVector3 direction = ToBullet(to - from);
    const btScalar length = direction.length();
    // A segment without length has no direction to normalise, so it finds nothing.
    if (length <= 0) return;
    direction /= length;
    btVector3 inverse;
    unsigned signs[3];
    for (int i = 0; i < 3; ++i) {
        // An axis the ray does not advance along gets a huge inverse in place of a division by
        // zero.
        inverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
        signs[i] = inverse[i] < 0;
    }
    const btVector3 point(0, 0, 0);  // a ray has no size
    tree->rayTestInternal(tree->m_root, ToBullet(from), ToBullet(to), inverse, signs, length, point, point,
                          rayStack->nodes, collect);
    SortBySerial(out);
}

bool ColliderTree::Extent(AxisBox& out) const {
    if (!tree->m_root) return false;
    // The root's box encloses the padded leaves, so it reaches beyond the colliders themselves.
    out = {FromBullet(tree->m_root->volume.Mins()), FromBullet(tree->m_root->volume.Maxs())};
    return true;
}

}  // namespace engine::physics
