#pragma once
/// The physics components: box colliders that the world's things carry, and the one body that moves under
/// gravity and is pushed out of them. Each takes part while it is active: the `PhysicsWorld` service holds it
/// from activation to deactivation (or removal, or destruction). See physics_world.h for how a step runs.
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsWorld;
class Registry;

namespace physics {
class ColliderTree;
}

/// A box of `size` around `centre` in its node's space: by default the unit box, scaled, turned and placed by
/// the node's transform. A trigger reports overlaps and never blocks.
///
/// A collider on the body's node or below it belongs to the body (decided when the collider is activated);
/// every other collider is moved by its node's transform, and between two physics steps it moved in a straight
/// line, unless it was placed (see MarkPlaced).
class BoxCollider final : public Component {
public:
    Vec3 centre{0};
    Vec3 size{1};
    bool isTrigger = false;

    static void Describe(Fields<BoxCollider>& fields) {
        fields.Value("centre", &BoxCollider::centre);
        fields.Value("size", &BoxCollider::size);
        fields.Value("isTrigger", &BoxCollider::isTrigger);
    }

    ~BoxCollider() override;

    /// The world box around it now, read from its node.
    AxisBox Bounds() const;
    /// The next physics step takes this collider's pose as a jump: it appears there and is never swept from
    /// where it was. Activating a collider (or its node, or enabling it) does the same.
    void MarkPlaced();

private:
    friend class PhysicsWorld;
    friend class physics::ColliderTree;

    void OnActivate() override;
    void OnDeactivate() override;

    PhysicsWorld* physics = nullptr;  ///< Set while the physics world holds it.
    int slot = -1;
    bool placed = false;
};

/// The one dynamic body: an upright box made of the box colliders on its node and below, moved each physics
/// step by its velocity under gravity and by whatever the game did to its node since the last step. It is
/// swept against every solid collider, pushed out of them, stands on them and is carried up ramps (surfaces
/// less steep than 45 degrees push it straight up, so it does not slide back down them); it never turns. A
/// kinematic body follows its node alone: no gravity, no velocity, no push; its contacts and triggers still
/// report. One body takes part at a time: another activated meanwhile is left out, with a line in the log.
class Body final : public Component {
public:
    bool useGravity = true;
    Vec3 gravity{0, -9.81f, 0};
    bool isKinematic = false;
    float drag = 0;      ///< Velocity is divided by 1 + drag × dt each step.
    bool lockX = false;  ///< The physics never moves the body along world x; the game still may.
    bool lockY = false;
    bool lockZ = false;

    static void Describe(Fields<Body>& fields) {
        fields.Value("useGravity", &Body::useGravity);
        fields.Value("gravity", &Body::gravity);
        fields.Value("isKinematic", &Body::isKinematic);
        fields.Value("drag", &Body::drag);
        fields.Value("lockX", &Body::lockX);
        fields.Value("lockY", &Body::lockY);
        fields.Value("lockZ", &Body::lockZ);
    }

    ~Body() override;

    Vec3 Velocity() const { return velocity; }
    /// Sets the velocity and wakes the body.
    void SetVelocity(Vec3 value) {
        velocity = value;
        sleeping = false;
    }
    /// Stops the body: no velocity, and gravity waits until it is woken (or given a velocity). It is still
    /// pushed out of colliders and still reports.
    void Sleep() {
        velocity = Vec3(0);
        sleeping = true;
    }
    void WakeUp() { sleeping = false; }
    bool Sleeping() const { return sleeping; }
    /// The next physics step takes the node's position as a jump: the body appears there, not swept through
    /// what lies between. Activating the body does the same.
    void MarkPlaced() { placed = true; }

private:
    friend class PhysicsWorld;

    void OnActivate() override;
    void OnDeactivate() override;

    PhysicsWorld* physics = nullptr;
    Vec3 velocity{0};
    bool sleeping = false;
    bool placed = true;
    Vec3 resolved{0};  ///< Where the last step left the node.
};

void RegisterPhysicsComponents(Registry& registry);

/// Marks every collider and the body in `root`'s subtree as placed: a piece put somewhere new in one go.
void MarkPlaced(Node& root);

}  // namespace engine
