/*
 * Ties the life of the components to the PhysicsWorld service: activation adds them, and
 * deactivation or destruction removes them while their physics pointer is set.
 */
#include "engine/physics/physics_components.h"

#include "engine/physics/box_geometry.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {

BoxCollider::~BoxCollider() {
    // The pointer is already null if deactivation came first or the physics world was destroyed
    // earlier.
    if (physics) physics->Remove(*this);
}

AxisBox BoxCollider::Bounds() const { return physics::FrameFromMatrix(GetNode().WorldMatrix(), centre, size).Bounds(); }

void BoxCollider::MarkPlaced() {
    // Set before the refresh, which reads the mark to leave the old pose out of the swept bounds.
    placed = true;
    if (physics) physics->Refresh(*this);  // queries see it there at once
}

void BoxCollider::OnActivate() {
    // Without a service nothing happens; PhysicsWorld's constructor collects the components
    // already active.
    if (auto* service = GetWorld().Service<PhysicsWorld>()) service->Add(*this);
}

void BoxCollider::OnDeactivate() {
    if (physics) physics->Remove(*this);
}

Body::~Body() {
    if (physics) physics->Remove(*this);
}

void Body::OnActivate() {
    placed = true;
    if (auto* service = GetWorld().Service<PhysicsWorld>()) service->Add(*this);
}

void Body::OnDeactivate() {
    if (physics) physics->Remove(*this);
}

void RegisterPhysicsComponents(Registry& registry) {
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<Body>("Body");
}

void MarkPlaced(Node& root) {
    std::vector<BoxCollider*> colliders;
    root.GetAllInTree(colliders);
    for (BoxCollider* c : colliders) c->MarkPlaced();
    std::vector<Body*> bodies;
    root.GetAllInTree(bodies);
    for (Body* b : bodies) b->MarkPlaced();
}

}  // namespace engine
