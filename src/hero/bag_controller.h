#pragma once
/// The bag delivery, a timed side mission of every run.
///
/// `BagController` is the HUD widget (on the run display, so it starts afresh at each run): it fills over a
/// cooldown, then a courier (`HeroGiveBag`) runs up from behind and hands the hero a bag; the remaining distance
/// of the delivery counts down on the HUD in "Km", a clear final stretch follows and a delivery point is laid on
/// the track ahead. Running into it completes the delivery (the hero's `SetDoneBag`) and the cooldown begins
/// again. Flights, the boat and the end of the run hold the mission back. Every phase lasts its base length over
/// the run's frame speed.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/game_types.h"
#include "state/modules_forward.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace quorvane {

class BagController : public engine::Component {
public:
    float timeCool = 60;
    float timeCoolNow = 60;
    float timeTake = 15;
    engine::Vec2 timePlay{100, 200};
    float timePlayNow = 30;
    float timeEnd = 10;
    engine::Ref<engine::Image> coolImg;
    NodeRef endBag;                         ///< The delivery point's template.
    NodeList listHeroGiveBag;               ///< The couriers' templates.
    engine::Ref<engine::Label> textLeftKm;  ///< Its parent is the distance panel.
    StateBag stateBag = StateBag::nothing;
    float runCool = 0, runTake = 0, runPlay = 0, runEnd = 0;
    float runBag = 0;
    float runKm = 0;
    NodeRef iconBag, iconLock;
    bool lockCool = false;

    static void Describe(engine::Fields<BagController>& fields);

    void ResetBag();
    /// A cooldown and a delivery run of chosen lengths (the tutorial's end gives a short first delivery).
    void SetCooldown(float timeCoolNew, float timePlayNew);
    /// Whether a flight, the boat or the run's end holds the mission back now.
    bool CheckUseSpecialItem() const;
    /// A refused hand-over: back into the cooldown with 7 seconds to go.
    void SetBackCooldown();

    /// The widget of the run display, or null.
    static BagController* Main();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnActivate() override;
    void OnFrame() override;
    void StartDelivery();
    void PlaceDeliveryPoint();
    void ShowLock(bool locked);
    void ShowDistancePanel(bool shown);

    NodeRef pointNow;  ///< The delivery point on the track, while it waits for the hero.
};

/// The look of a bag: the colours it may come in.
class BagAddHero : public engine::Component {
public:
    std::vector<MaterialRef> listMater;

    static void Describe(engine::Fields<BagAddHero>& fields) { fields.Value("listMater", &BagAddHero::listMater); }

    MaterialRef RandomMaterial() const;
};

/// A courier: created behind the hero, runs up to him, hands the bag over and runs off again.
class HeroGiveBag : public engine::Component {
public:
    std::string idHero = "001";  ///< The character whose model it wears.
    NodeRef bagObject;           ///< The bag it carries, with `BagAddHero`.
    float speedRunStart = 7;
    float speedRunEnd = 10;
    float distanceMax = 1.5f;
    float farToDeactive = -7;
    float speedNow = 0;
    bool startGive = false;
    bool runForward = true;
    engine::Ref<BagController> bagController;

    static void Describe(engine::Fields<HeroGiveBag>& fields);

    void CallStart(engine::Node& bagControll);

private:
    void OnFrame() override;
    void TurnBack();

    MaterialRef bagMaterial;
};

/// Puts a look (the tint of the look node's mesh) on every mesh of a bag.
void TintBag(engine::Node& bag, const engine::Node& look);

}  // namespace quorvane
