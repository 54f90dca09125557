#pragma once
/// Collision for a World: every active BoxCollider in one bounding-volume tree, the one Body's motion each
/// physics step, enter and exit reports, and ray and sphere queries.
///
/// Owned by the application (or a test) and created after the World it serves, which it must not outlive; it
/// is that world's PhysicsWorld service for its whole life, and takes in the colliders already active.
///
/// One step (PhysicsStep, after every component's OnPhysicsStep):
///  1. Every collider's pose is read from its node. Between two steps a collider moved in a straight line from
///     its pose at the last step to this one, its turn and size taken as they are now, unless it was placed: a
///     collider activated since the last step (added, enabled, or its node activated) or marked with
///     MarkPlaced simply appears at its new pose and is never swept from the old one.
///  2. The body moves by what the game did to its node since the last step plus its velocity × dt (after
///     gravity and drag), unless it was placed the same way. Its boxes are swept against every solid collider by
///     their relative motion, so nothing passes through it at any speed: each surface met stops the motion into
///     it and pushes the body along when it comes on. Surfaces push only across themselves, never along (a roof
///     moving under the body slides away beneath it); ground (less steep than 45 degrees) pushes straight up, so
///     a ramp lifts the body without shoving it back, and a ledge of at most 0.05 is stepped onto. What still
///     overlaps at the end (a collider placed onto the body) is pushed out, and velocity into the surfaces met
///     is taken away. The node is then set where the body ended. Colliders never touch one another: only the
///     body collides.
///  3. Every collider the body's boxes touched at any moment of the step, within 0.01, is a contact (both
///     solid) or a trigger overlap (either a trigger), found afresh each step.
///  4. Reports go out after the step, exits first, then enters, each in the order the colliders were activated:
///     to every active component on the body's node and on the other collider's node. A pair that touched at the
///     last step and no longer does exits, also when the other collider was deactivated or destroyed
///     meanwhile; then only the side still active hears it. A collider reactivated while touching exits and
///     enters again.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/runtime/system.h"

namespace engine {

class Body;
class BoxCollider;
class World;

class PhysicsWorld final : public System {
public:
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    static constexpr uint32_t LayerBit(int layer) { return 1u << layer; }

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void PhysicsStep(World& world, float dt) override;

    // --- queries ---------------------------------------------------------------------------------------------
    // They see every active collider where its node is now. To stay cheap the world reads all poses once a
    // frame (or physics step), and re-reads those a query comes near: a collider that jumps far away later in
    // the same frame is found at its new place once marked with MarkPlaced, or from the next frame on.
    /// The nearest collider along the ray within `maxDistance`, on a layer in `layerMask`. A ray skips a
    /// collider it starts inside, unless it starts within a hair (0.001) of its surface heading in.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                  uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    /// Every such collider, nearest first.
    std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kUnlimited,
                                   uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    /// Every collider that the sphere touches, in the order they were activated. The pointers stay valid until
    /// the end of the frame.
    std::vector<BoxCollider*> OverlapSphere(Vec3 centre, float radius, uint32_t layerMask = kAllLayers,
                                            bool hitTriggers = true);

    /// The body that takes part, if any.
    Body* ActiveBody() const;

private:
    friend class BoxCollider;
    friend class Body;
    struct Impl;

    void Add(BoxCollider& collider);
    void Refresh(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void Add(Body& body);
    void Remove(Body& body);

    std::unique_ptr<Impl> impl;
};

}  // namespace engine
