#pragma once
/// A pickup, power-up or item trigger on the track. Pooled with its piece (or a coin trail): each time it is
/// started `CallStart` decides whether it shows, or its alternates do instead; a live item spins its model,
/// moves by its own speed in play, sounds once as it comes near and hides once it is behind the hero. Coins and
/// airborne items keep their parts hidden until they come near, so that they can only be taken once revealed.
/// What taking it does is the hero's business.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/game_types.h"
#include "state/modules_forward.h"

namespace quorvane {

class ItemInformation : public engine::Component {
public:
    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;  ///< Chance in percent that it shows when started.
    float speedMove = 0;    ///< It moves by speedMove x the base speed x 50 units a second along z.
    std::vector<engine::Ref<engine::Node>> objectOther;  ///< Alternates, started when it doesn't show.
    std::vector<engine::Ref<engine::Node>> objectMore;   ///< Companions, started with it.
    engine::Ref<engine::Node> pointFllow;                ///< The camera's follow point while the hero passes a gate.
    engine::Ref<engine::Node> meshShow;  ///< The model that spins; made here for mission and challenge items.
    float speedRotate = 50;              ///< Degrees a second about the model's own y axis.
    bool heightItem = false;             ///< Airborne: shown during flights and revealed only then.
    ClipRef audioPlay;                   ///< Played once as it comes near.
    bool playedAudio = false;
    std::string valueText;        ///< The letter of a challenge item.
    int indexText = -1;           ///< That letter's place in the challenge word.
    bool checkShowItems = false;  ///< Its parts are hidden, waiting for the reveal.
    bool startNow = false;        ///< Live.

    static void Describe(engine::Fields<ItemInformation>& fields);

    /// The show decision.
    void CallStart();
    /// Starts a list of companions or alternates (uses nothing of this item).
    void CallStartObject(const std::vector<engine::Ref<engine::Node>>& list);
    /// Back to idle, unturned: after it is taken, when the magnet lets go of it, at a revive.
    void ResetItem();
    /// Shows its parts once it has come near.
    void UpdateShowItems();

private:
    void OnFrame() override;
    /// The kind's own part of the show decision; false when the item hides after all.
    bool StartKind();
    /// Puts a copy of a model under the item as the model it shows.
    void ShowModel(const engine::Node& model);
    bool RevealedInThisMode() const;
};

}  // namespace quorvane
