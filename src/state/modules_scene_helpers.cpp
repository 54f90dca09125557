// The shared scene helpers: finding a named descendant, the item models worn by the hero (placed by the
// equipment's own rules), layers and renderers of a subtree.
#include <algorithm>

#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "hero/equipment.h"
#include "state/modules.h"

namespace quorvane {

engine::Node* Modules::GetChildGameObject(engine::Node* obj, std::string_view name) {
    return obj ? obj->FindDescendant(name) : nullptr;
}

// Both nodes are tested here because `AttachItemModel` takes them by reference; null means nothing
// was attached.
engine::Node* Modules::SetModelUseItem(engine::Node* tran, const std::string& codeBody, engine::Node* itemAdd,
                                       const std::string& nameItem) {
    if (!tran || !itemAdd) return nullptr;
    return AttachItemModel(*tran, codeBody, *itemAdd, nameItem);
}

void Modules::RemoveModelUseItem(engine::Node* tran, std::string_view nameItem) {
    if (tran) RemoveItemModel(*tran, nameItem);
}

engine::Node* Modules::GetModelUseItem(engine::Node* tran, std::string_view nameItem) {
    return tran ? FindItemModel(*tran, nameItem) : nullptr;
}

// Returns the item even though it is now inactive, so the caller can show it again; null when the
// hero wears no such item.
engine::Node* Modules::HideModelUseItem(engine::Node* tran, std::string_view nameItem) {
    engine::Node* item = GetModelUseItem(tran, nameItem);
    if (item) item->SetActive(false);
    return item;
}

// Without `includeChildren` only the node itself changes. The recursion passes true, so otherwise
// the whole subtree follows, not just the direct children.
void Modules::SetLayer(engine::Node* parent, std::string_view layerName, bool includeChildren) {
    if (!parent) return;
    parent->SetLayer(parent->GetWorld().LayerIndex(layerName));
    if (!includeChildren) return;
    for (const auto& child : parent->Children()) SetLayer(child.get(), layerName, true);
}

// Switches drawing components on or off without touching whether the nodes are active, so their
// other components are left as they are.
void Modules::SetAllRenderer(engine::Node* tran, const StringList& nameStop, bool status) {
    if (!tran) return;
    for (const auto& component : tran->Components()) {
        engine::Component* c = component.get();
        if (dynamic_cast<engine::MeshRenderer*>(c) || dynamic_cast<engine::ParticleSystem*>(c) ||
            dynamic_cast<engine::BlobShadow*>(c))
            c->SetEnabled(status);
    }
    for (const auto& child : tran->Children()) {
        // A listed name cuts off that child with everything below it. Only children are tested, so
        // the starting node is switched even when its own name is listed.
        if (std::find(nameStop.begin(), nameStop.end(), child->name) != nameStop.end()) continue;
        SetAllRenderer(child.get(), nameStop, status);
    }
}

}  // namespace quorvane
