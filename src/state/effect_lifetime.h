#pragma once
/// Components that end the life of effects and panels.
///
/// `DestroyParticle` sits on an effect template: each copy plays its sound when it starts and destroys itself once
/// its particles are done (plus `timeMore`), or lives on when `timeMore` is negative. While it lives it can keep
/// other objects out of the way: it fires "TriHide" on the animator of `hideObjects` when it starts and "TriShow"
/// when it goes. `DestroyMe` and `DisableMe` are targets for the events at the end of a panel's clip.
#include <vector>

#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

class DestroyParticle : public engine::Component {
public:
    ClipRef sound;
    ClipList listSound;  ///< When not empty, one is picked at random in place of `sound`.
    float timeMore = 0;  ///< Seconds to live after the particles' main duration; negative: forever.
    NodeRef hideObjects;

    static void Describe(engine::Fields<DestroyParticle>& fields);

private:
    void OnStart() override;
    void OnDestroy() override;
};

class DestroyMe : public engine::Component {
public:
    static void Describe(engine::Fields<DestroyMe>& fields) {
        fields.Handler("DestroyObjects", &DestroyMe::DestroyObjects);
    }
    void DestroyObjects();
};

class DisableMe : public engine::Component {
public:
    static void Describe(engine::Fields<DisableMe>& fields) {
        fields.Handler("DisableObjects", &DisableMe::DisableObjects);
        fields.Handler("DisableShowCardPage", &DisableMe::DisableShowCardPage);
    }
    void DisableObjects();
    /// Switches the panel off, then lets the menu open the scratch-card page if a card was just won.
    void DisableShowCardPage();
};

}  // namespace quorvane
