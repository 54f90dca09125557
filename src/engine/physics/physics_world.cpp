/*
 * Runs the physics step and answers ray and sphere queries on the collider tree. A step reads the
 * colliders' poses, moves the body, closes the poses and only then reports, because handlers may
 * change colliders and nodes. MoveBody leaves the touches it found in a shared list, which Report
 * compares with those of the step before to tell enters from exits. Queries share the same tree:
 * they sync it at most once a frame and refresh each candidate before the exact test. Components
 * enter and leave through Add and Remove, which also keep track of which colliders are the body's.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"
#include "engine/physics/body_motion.h"
#include "engine/physics/collider_tree.h"
#include "engine/physics/physics_components.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// A ray that starts this close inside a collider, heading in, hits it at distance 0.
constexpr float kRayEdge = 0.001f;
/// Room around everything held, so that a ray's end clipped to it still reaches every collider.
constexpr float kExtentMargin = 1.0f;

// A node counts as under itself, so colliders on the body's own node are the body's too.
bool IsUnder(const Node& node, const Node& ancestor) { return &node == &ancestor || node.IsDescendantOf(&ancestor); }

/// The outward normal of the face nearest to a point inside the box.
Vec3 NearestFaceNormal(const physics::Obb& box, Vec3 p) {
    Vec3 normal = box.axis[0];
    float least = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // For half sizes of 1 and a point at (0.2, -0.9, 0) from the centre along the axes, the
        // room left is 0.8, 0.1 and 1, so the answer is the second axis, negated.
        const float along = glm::dot(p - box.centre, box.axis[i]);
        const float room = box.half[i] - std::abs(along);
        if (room < least) {
            least = room;
            normal = along >= 0 ? box.axis[i] : -box.axis[i];
        }
    }
    return normal;
}

enum class Hook { ContactEnter, ContactExit, TriggerEnter, TriggerExit };

void Deliver(Node* node, Hook hook, const Contact& contact) {
    // References in a report are resolved just before delivery, after earlier handlers have run,
    // so the receiver may be null by then.
    if (!node) return;
    // Copied: a handler may add components to the node.
    std::vector<Component*> receivers;
    for (const auto& c : node->Components()) receivers.push_back(c.get());
    for (Component* c : receivers) {
        // Asked just before each call, so a component that an earlier handler switched off is
        // passed over.
        if (!c->Active()) continue;
        switch (hook) {
            case Hook::ContactEnter:
                c->OnContactEnter(contact);
                break;
            case Hook::ContactExit:
                c->OnContactExit(contact);
                break;
            case Hook::TriggerEnter:
                c->OnTriggerEnter(contact);
                break;
            case Hook::TriggerExit:
                c->OnTriggerExit(contact);
                break;
        }
    }
}

}  // namespace

/// A pair that touched at the last step, with what its reports need once either side is gone.
struct TouchRecord {
    uint64_t own = 0;    ///< The body's collider (serial).
    uint64_t other = 0;  ///< The collider touched (serial).
    bool trigger = false;
    Ref<BoxCollider> ownCollider;
    Ref<BoxCollider> otherCollider;
    Ref<Node> bodyNode;
    Ref<Node> ownNode;
    Ref<Node> otherNode;

    // The trigger flag is part of the key, so a collider that turns from trigger to solid while
    // touching gives a trigger exit and a contact enter. Serials are new at each activation, so
    // switching a collider off and on between steps likewise ends one touch and begins another.
    auto Key() const { return std::tuple(own, other, trigger); }
};

struct PhysicsWorld::Impl {
    explicit Impl(World& world) : world(world) {}

    void MoveBody(float dt);
    void Report();
    void CastRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, bool hitTriggers,
                 std::vector<RayHit>& out);

    /// Brings the tree up to date at most once a frame: reading every collider's node is the costly part.
    void SyncForQueries() {
        const uint64_t frame = world.GetTime().frame;
        if (frame == syncedFrame) return;
        tree.Sync(false);
        syncedFrame = frame;
    }

    World& world;
    physics::ColliderTree tree;
    // Starts at the largest value, so the first query syncs even in frame 0.
    uint64_t syncedFrame = ~uint64_t{0};
    Body* body = nullptr;
    std::vector<TouchRecord> touching;  ///< By key.

    // Reused from step to step.
    std::vector<physics::BodyShape> shapes;
    // Filled by MoveBody and emptied by Report. Without a body it stays empty, and Report then
    // sends exits for whatever was still touching.
    std::vector<physics::Touch> found;
    std::vector<Vec3> blockedBy;
    // Overwritten by each ray or sphere query, so its content is good only within one.
    std::vector<int> slots;
};

void PhysicsWorld::Impl::MoveBody(float dt) {
    Body& b = *body;
    Node& node = b.GetNode();
    const Vec3 now = node.Position();
    // The body is swept from where the last step left it, so a move the game made since then
    // counts as motion. Left at x = 2, moved by the game to 3 and with velocity 6 over 0.02 s, it
    // plans 1 + 0.12 along x. A placed body starts at its node and plans only the velocity's
    // share.
    const Vec3 start = b.placed ? now : b.resolved;
    b.placed = false;

    shapes.clear();
    for (size_t i = 0; i < tree.Size(); ++i)
        if (tree[i].ofBody) shapes.push_back({static_cast<int>(i), tree[i].Box(), now, tree[i].trigger});

    const physics::AxisLocks locks{b.lockX, b.lockY, b.lockZ};
    physics::BodyPath path;
    if (b.isKinematic) {
        // A kinematic path runs straight from the old position to the node's own, so touches on
        // the way are found but nothing alters the end.
        path.Add(start, 0);
        path.Add(now, 1);
    } else {
        if (!b.sleeping) {
            if (b.useGravity) b.velocity += b.gravity * dt;
            // Drag works on the velocity after gravity was added: from rest, -9.81 over 0.02 s
            // gives -0.1962, and drag 0.5 divides that by 1.01. Negative drag counts as zero, so
            // it cannot speed the body up.
            b.velocity /= 1 + std::max(0.0f, b.drag) * dt;
        }
        // Only the velocity loses its locked parts here; what the game moved the node by stays in
        // the plan, even along a locked axis.
        b.velocity = locks.Apply(b.velocity);
        blockedBy.clear();
        const Vec3 planned = (now - start) + b.velocity * dt;
        path = physics::SolveMotion(tree, shapes, start, planned, locks, blockedBy);
        // A reference into the path: settling and depenetration rewrite its last point, so the
        // touch search below gets the corrected path.
        Vec3& end = path.points[path.count - 1];
        if (!locks.y) end = physics::SettleDown(tree, shapes, start, planned, end);
        end = physics::Depenetrate(tree, shapes, end, locks, blockedBy);
        // Comes after depenetration, since both the solver and depenetration are handed the list
        // of blocks this reads.
        b.velocity = physics::VelocityAfterBlocks(b.velocity, blockedBy, locks);
    }

    if (path.End() != now) node.SetPosition(path.End());
    // Read back from the node, so the next step's difference holds only what was done to the node
    // after this one.
    b.resolved = node.Position();
    // The body's proxies still hold the pose from before the move. They must be read again before
    // the touch search, and before EndStep keeps their pose as the old one.
    for (const physics::BodyShape& shape : shapes) tree.Refresh(static_cast<size_t>(shape.slot));
    physics::FindTouches(tree, shapes, path, found);
}

void PhysicsWorld::Impl::Report() {
    struct Fresh {
        TouchRecord record;
        // Points into the list of found touches, which therefore must not change until the merge
        // below is done.
        const physics::Touch* touch;
    };
    std::vector<Fresh> fresh;
    fresh.reserve(found.size());
    for (const physics::Touch& t : found) {
        const physics::Proxy& own = tree[static_cast<size_t>(t.own)];
        const physics::Proxy& other = tree[static_cast<size_t>(t.other)];
        TouchRecord r{own.serial,
                      other.serial,
                      t.trigger,
                      own.collider,
                      other.collider,
                      body ? &body->GetNode() : nullptr,
                      &own.collider->GetNode(),
                      &other.collider->GetNode()};
        fresh.push_back({std::move(r), &t});
    }
    // The records kept from the last step are in key order too, and the merge below depends on
    // both lists being so.
    std::sort(fresh.begin(), fresh.end(),
              [](const Fresh& a, const Fresh& b) { return a.record.Key() < b.record.Key(); });

    struct Report {
        Hook hook;
        Ref<Node> receiver;
        Contact contact;
    };
    std::vector<Report> exits, enters;
    // Makes the two reports of one pair, the body's first. An exit passes no touch, so its points
    // stay empty and its normal zero.
    auto both = [](std::vector<Report>& out, const TouchRecord& r, bool enter, const physics::Touch* touch) {
        Contact toBody{r.otherCollider, r.otherNode, r.ownCollider, r.trigger};
        Contact toOther{r.ownCollider, r.ownNode, r.otherCollider, r.trigger};
        if (touch) {
            toBody.points = physics::ContactPatch(*touch);
            for (const Vec3& p : toBody.points) toBody.point += p;
            // Relies on the patch having at least one point.
            toBody.point /= static_cast<float>(toBody.points.size());
            toBody.normal = touch->normal;
            toOther.points = toBody.points;
            toOther.point = toBody.point;
            // Each side's normal points toward that side, so the other collider gets it reversed.
            toOther.normal = -touch->normal;
        }
        const Hook hook = r.trigger ? (enter ? Hook::TriggerEnter : Hook::TriggerExit)
                                    : (enter ? Hook::ContactEnter : Hook::ContactExit);
        out.push_back({hook, r.bodyNode, std::move(toBody)});
        out.push_back({hook, r.otherNode, std::move(toOther)});
    };

    std::vector<TouchRecord> next;
    next.reserve(fresh.size());
    size_t i = 0, j = 0;
    // Walks both lists by key: one only in the old list has ended, one only in the new has begun,
    // and one in both goes on without a report. Old A, C against new B, C gives exit A and enter
    // B.
    while (i < touching.size() || j < fresh.size()) {
        if (j == fresh.size() || (i < touching.size() && touching[i].Key() < fresh[j].record.Key())) {
            both(exits, touching[i++], false, nullptr);
        } else if (i == touching.size() || fresh[j].record.Key() < touching[i].Key()) {
            both(enters, fresh[j].record, true, fresh[j].touch);
            next.push_back(std::move(fresh[j++].record));
        } else {
            // The new record replaces the old one. Records are taken in key order, so the next
            // step can merge this list without sorting it.
            next.push_back(std::move(fresh[j++].record));
            ++i;
        }
    }
    touching = std::move(next);
    found.clear();

    // Handlers may change anything, including this world's colliders: only the copies above are used now.
    for (const Report& r : exits) Deliver(r.receiver.Get(), r.hook, r.contact);
    // Enters wait until the exits are out, so a pair that changes kind is told of its end before
    // its new beginning.
    for (const Report& r : enters) Deliver(r.receiver.Get(), r.hook, r.contact);
}

void PhysicsWorld::Impl::CastRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask, bool hitTriggers,
                                 std::vector<RayHit>& out) {
    out.clear();
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away as well. A maximum distance of
    // zero is allowed.
    if (!(length > 0) || !(maxDistance >= 0)) return;
    const Vec3 dir = direction / length;
    SyncForQueries();

    // An unlimited ray ends where the held colliders end.
    AxisBox extent;
    if (!tree.Extent(extent)) return;
    physics::Obb everything;
    everything.centre = (extent.min + extent.max) * 0.5f;
    everything.half = (extent.max - extent.min) * 0.5f + Vec3(kExtentMargin);
    const physics::RayBoxHit span = physics::RayBox(origin, dir, everything);
    if (!span.hit) return;
    // An infinite end point would turn into NaN along any axis where the direction is zero, so the
    // ray stops where it leaves the grown box. If that lies 41 units ahead, an unlimited ray is 41
    // long. The lower bound below keeps the segment from having no length, for which the tree
    // finds nothing.
    const float reach = std::min(maxDistance, span.exit);
    tree.QueryRay(origin, origin + dir * std::max(reach, kRayEdge), slots);

    for (const int slot : slots) {
        // The node may have moved since this frame's sync, so the exact test needs a fresh pose.
        tree.Refresh(static_cast<size_t>(slot));
        const physics::Proxy& proxy = tree[static_cast<size_t>(slot)];
        if (!(proxy.layerBit & layerMask) || (proxy.trigger && !hitTriggers)) continue;
        const physics::RayBoxHit hit = physics::RayBox(origin, dir, proxy.Box());
        if (!hit.hit) continue;
        float distance = hit.enter;
        Vec3 normal = hit.normal;
        if (hit.enter < 0) {
            // Entry behind the origin means it starts inside or has the box behind it. Starting
            // 0.0005 below the top face and heading down counts as a hit at 0; heading up leaves
            // after 0.0005 and is skipped, as is a box wholly behind, whose exit is negative.
            if (proxy.Box().Depth(origin) > kRayEdge || hit.exit <= kRayEdge) continue;  // starts inside
            distance = 0;
            // The line may have entered through a far side, as when it runs almost level just
            // under the top face, so the normal comes from the nearest face instead.
            normal = NearestFaceNormal(proxy.Box(), origin);
        }
        // Needed although the segment was cut short: leaves are larger than their boxes, and the
        // box test follows the whole line.
        if (distance > maxDistance) continue;
        out.push_back({proxy.collider, &proxy.collider->GetNode(), origin + dir * distance, normal, distance});
    }
    // A stable sort leaves hits at equal distance in serial order, so the result does not depend
    // on the tree's layout.
    std::stable_sort(out.begin(), out.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
}

// --- PhysicsWorld ------------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : impl(std::make_unique<Impl>(world)) {
    world.SetService<PhysicsWorld>(this);
    // Components activated before this service existed found nothing to join, so they are
    // collected here. Bodies go first, so that each collider is filed with the right owner at
    // once.
    std::vector<Body*> bodies;
    std::vector<BoxCollider*> colliders;
    for (const auto& root : world.Roots()) {
        root->GetAllInTree(bodies, false);
        root->GetAllInTree(colliders, false);
    }
    for (Body* b : bodies)
        if (b->Active()) Add(*b);
    for (BoxCollider* c : colliders)
        if (c->Active()) Add(*c);
}

PhysicsWorld::~PhysicsWorld() {
    // Done before Clear, while the proxies still lead to the colliders; a component destroyed
    // later then does not call into a world that is gone.
    for (size_t i = 0; i < impl->tree.Size(); ++i) impl->tree[i].collider->physics = nullptr;
    impl->tree.Clear();
    if (impl->body) impl->body->physics = nullptr;
    if (impl->world.Service<PhysicsWorld>() == this) impl->world.SetService<PhysicsWorld>(nullptr);
}

void PhysicsWorld::PhysicsStep(World& /*world*/, float dt) {
    impl->tree.Sync(true);
    // Queries made by this frame's handlers then need no second full sync.
    impl->syncedFrame = impl->world.GetTime().frame;
    if (impl->body) impl->MoveBody(dt);
    // Poses are closed before any handler runs, so a collider that a handler moves is swept in the
    // next step from where this one left it.
    impl->tree.EndStep();
    impl->Report();
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                            bool hitTriggers) {
    std::vector<RayHit> hits;
    impl->CastRay(origin, direction, maxDistance, layerMask, hitTriggers, hits);
    if (hits.empty()) return std::nullopt;
    // The hits are sorted by distance, so the first is the nearest; the cast does the same work as
    // RaycastAll.
    return hits.front();
}

std::vector<RayHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                             bool hitTriggers) {
    std::vector<RayHit> hits;
    impl->CastRay(origin, direction, maxDistance, layerMask, hitTriggers, hits);
    return hits;
}

std::vector<BoxCollider*> PhysicsWorld::OverlapSphere(Vec3 centre, float radius, uint32_t layerMask, bool hitTriggers) {
    std::vector<BoxCollider*> out;
    // Turns away a negative or NaN radius; zero tests a single point.
    if (!(radius >= 0)) return out;
    impl->SyncForQueries();
    impl->tree.Query({centre - Vec3(radius), centre + Vec3(radius)}, impl->slots);
    for (const int slot : impl->slots) {
        impl->tree.Refresh(static_cast<size_t>(slot));
        const physics::Proxy& proxy = impl->tree[static_cast<size_t>(slot)];
        if (!(proxy.layerBit & layerMask) || (proxy.trigger && !hitTriggers)) continue;
        // The tree was asked with the cube around the sphere and with swept bounds, so the box as
        // it is now decides. Results come in serial order, not by distance.
        if (physics::SphereTouchesBox(centre, radius, proxy.Box())) out.push_back(proxy.collider);
    }
    return out;
}

Body* PhysicsWorld::ActiveBody() const { return impl->body; }

void PhysicsWorld::Add(BoxCollider& collider) {
    if (collider.physics) return;
    collider.physics = this;
    // Decided once, here; moving the node under another parent later does not change it until a
    // body is added or removed.
    const bool ofBody = impl->body && IsUnder(collider.GetNode(), impl->body->GetNode());
    impl->tree.Add(collider, ofBody);
}

void PhysicsWorld::Refresh(BoxCollider& collider) {
    if (collider.slot >= 0) impl->tree.Refresh(static_cast<size_t>(collider.slot));
}

void PhysicsWorld::Remove(BoxCollider& collider) {
    // The touch records stay, so a collider that was touching the body gets its exit reported at
    // the next step.
    impl->tree.Remove(collider);
    collider.physics = nullptr;
}

void PhysicsWorld::Add(Body& body) {
    if (body.physics) return;
    // The body turned away keeps a null physics pointer, so its own deactivation later does
    // nothing. It is not taken up when the first one leaves; it has to be activated again.
    if (impl->body) {
        Log("physics: {} has a second body; only {} takes part", body.GetNode().Path(), impl->body->GetNode().Path());
        return;
    }
    impl->body = &body;
    body.physics = this;
    body.placed = true;
    // Colliders below the body may have been filed before it, so ownership is worked out again for
    // all of them.
    for (size_t i = 0; i < impl->tree.Size(); ++i) {
        physics::Proxy& proxy = impl->tree[i];
        proxy.ofBody = IsUnder(proxy.collider->GetNode(), body.GetNode());
    }
}

void PhysicsWorld::Remove(Body& body) {
    if (impl->body != &body) return;
    // The colliders stay in the tree as ordinary ones, and the next step reports the exits of what
    // the body touched.
    for (size_t i = 0; i < impl->tree.Size(); ++i) impl->tree[i].ofBody = false;
    impl->body = nullptr;
    body.physics = nullptr;
}

}  // namespace engine
