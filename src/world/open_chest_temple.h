#pragma once
/// The chest at the end of a temple run: the hero runs into it, it opens on one of two prizes and pays it a
/// moment later. On the object of a `chestTemple` item, which closes it again each time its piece is laid.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

class OpenChestTemple : public engine::Component {
public:
    std::vector<std::string> listItemBonus;  ///< Templates of the two prize models: hoverboards, score boosters.
    engine::Ref<engine::Node> effectOpen;    ///< The opening effect.
    engine::Ref<engine::Node> containModelBonus;
    engine::Ref<engine::Animator> myAnimator;  ///< Triggers "TriOpen" and "TriIdle".
    ClipRef audioOpen;
    float timeBonus = 2;  ///< Seconds from opening to payment.
    int indexBonus = 0;   ///< The prize drawn.
    engine::Ref<engine::Node> modelBonus;

    static void Describe(engine::Fields<OpenChestTemple>& fields);

    /// Opens the chest on a prize drawn at random; the hero touched it.
    void StartOpen();
    /// Pays the prize (the named timer "HandleBonus").
    void HandleBonus();
    /// Closed again, with no prize inside.
    void ResetChest();
};

}  // namespace quorvane
