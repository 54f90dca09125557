#pragma once
/// Where an item model sits on the hero: on an item template (a board, a boat, a jetpack, a power-up's model), one
/// placement for each body the cast has. `Modules::SetModelUseItem` reads it when it puts a copy on the hero.
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace quorvane {

/// The placement of an item on one body.
struct SetupItemBody {
    std::string codeBody;     ///< The hero body code this placement is for.
    std::string nameBoneAdd;  ///< The bone (a descendant of the hero) the item hangs from.
    engine::Vec3 localPoint{0};
    engine::Vec3 localAngle{0};  ///< Euler degrees.
    engine::Vec3 localScale{1};

    static void Describe(engine::Fields<SetupItemBody>& fields) {
        fields.Value("codeBody", &SetupItemBody::codeBody);
        fields.Value("nameBoneAdd", &SetupItemBody::nameBoneAdd);
        fields.Value("localPoint", &SetupItemBody::localPoint);
        fields.Value("localAngle", &SetupItemBody::localAngle);
        fields.Value("localScale", &SetupItemBody::localScale);
    }
};

class ItemAddHero : public engine::Component {
public:
    std::vector<SetupItemBody> setupItem;

    static void Describe(engine::Fields<ItemAddHero>& fields) { fields.Value("setupItem", &ItemAddHero::setupItem); }

    /// The first placement for a body, or null.
    const SetupItemBody* PlacementFor(const std::string& codeBody) const {
        for (const SetupItemBody& setup : setupItem)
            if (setup.codeBody == codeBody) return &setup;
        return nullptr;
    }
};

}  // namespace quorvane
