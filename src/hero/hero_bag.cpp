// The hero's side of the bag delivery: the hand-over clip with the bag in his hands, the bag worn while he runs,
// and the delivery at its point.
#include "engine/render/camera.h"
#include "hero/bag_controller.h"
#include "hero/equipment.h"
#include "hero/flight_rules.h"
#include "hero/hero_controller.h"
#include "hero/hero_hooks.h"
#include "state/modules.h"

namespace quorvane {
namespace {

constexpr float kHandOverSpeed = 0.5f;

}  // namespace

// Starts the hand-over. An empty material leaves both bag models in the colour they have. takeBag
// stays set until CheckFinishTakeBag or SetDoneBag clears it, while useBag lasts until SetDoneBag.
void HeroController::SetTakeBag(const MaterialRef& materBag) {
    if (materBag) {
        if (myBagTake) TintBag(*myBagTake, *materBag);
        if (myBagUse) TintBag(*myBagUse, *materBag);
    }
    if (myBagTake) myBagTake->SetActive(true);
    if (myBagUse) myBagUse->SetActive(false);
    // The board's kind counts only while useSkis is set; the boat shares the hover-bike's clip.
    const auto* board = skisNow ? skisNow->Get<SkisController>() : nullptr;
    const std::string* clip = &aniTakeBagFree;
    if ((Modules::useSkis && board && board->isHoverbike) || Modules::useBoat) {
        clip = &aniTakeBagHoverbike;
    } else if (Modules::useSkis) {
        clip = &aniTakeBagHoverboard;
    }
    CallAniNew(*clip, TypeAniRun::takeBag, false, kHandOverSpeed, 0, -1);
    if (!Modules::audioDeliveryBag.empty()) {
        // FlightRange includes both ends, so three tracks draw 0 to 2. The empty test above keeps
        // the range from becoming 0 to -1.
        const ClipRef& music =
            Modules::audioDeliveryBag[FlightRange(0, static_cast<int>(Modules::audioDeliveryBag.size()) - 1)];
        if (auto* view = engine::Camera::Main(GetWorld()))
            CallHook(heroHooks.playAudioClipLoop, view->GetNode(), music, true);
    }
    PlaySound(audioJumpJumper);
    useBag = true;
    takeBag = true;
}

// Swaps the bag in the hands for the worn one. Without a hand-over under way it changes nothing,
// so a repeated call is harmless.
void HeroController::CheckFinishTakeBag() {
    if (!takeBag) return;
    if (myBagTake) myBagTake->SetActive(false);
    if (myBagUse) myBagUse->SetActive(true);
    takeBag = false;
}

// Hides both models, so it also ends a delivery whose hand-over clip is still playing.
void HeroController::SetDoneBag() {
    useBag = false;
    takeBag = false;
    if (myBagTake) myBagTake->SetActive(false);
    if (myBagUse) myBagUse->SetActive(false);
    if (auto* bag = BagController::Main()) bag->ResetBag();
    const ClipRef& music = Modules::useDouble ? Modules::audioDiamondFrenzy : Modules::audioBackgrond;
    if (auto* view = engine::Camera::Main(GetWorld()))
        CallHook(heroHooks.playAudioClipLoop, view->GetNode(), music, true);
}

}  // namespace quorvane
