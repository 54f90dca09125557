// What the hero's triggers do: the pickup is recognised, its effect plays, it leaves the track and the item
// dispatch applies it. Markers (gates, tunnels, bridges) act in the trigger handling itself. Power-ups start in
// power_ups.cpp; the flight scenes go on to hero_flights.cpp and hero_stretches.cpp.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/physics_components.h"
#include "engine/scene/world.h"
#include "hero/camera_controller.h"
#include "hero/drone_controller.h"
#include "hero/equipment.h"
#include "hero/equipment_effects.h"
#include "hero/hero_controller.h"
#include "hero/hero_effects.h"
#include "hero/hero_hooks.h"
#include "hero/magnet_controller.h"
#include "hero/trap_controller.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "world/high_items_controller.h"
#include "world/item_information.h"
#include "world/open_chest_temple.h"

namespace quorvane {
namespace {

constexpr float kTempleWaterY = -2.8f;
const engine::Vec3 kGateCameraOffset{0, -5, -3};
const engine::Vec3 kGateCameraAngle{-30, 0, 0};
constexpr float kGateCameraSeconds = 0.75f;
constexpr float kMultiplierRefresh = 0.3f;
constexpr float kBlueArrowBoost = 0.35f;
constexpr float kBlueArrowSeconds = 15;
constexpr float kChallengeShown = 2;
constexpr float kRampJumpFactor = 1.25f;
constexpr int kTntLossLeast = 15;
constexpr int kTntLossMost = 37;
constexpr int kDeliveryLeast = 200;
constexpr int kDeliveryMost = 499;
constexpr float kChestWait = 4;
constexpr tasks::TaskGoal kChestOpened[] = {{89, 5}, {96, 15}};

void ShowCoins() { SetLabelText(Modules::textCoinPlay.Get(), std::to_string(Modules::coinPlayer)); }

void SetShown(const NodeRef& node, bool shown) {
    if (node) node->SetActive(shown);
}

/// The pickups whose effect is a power-up (power_ups.cpp).
bool StartsPowerUp(TypeItems kind) {
    switch (kind) {
        case TypeItems::sneaker:
        case TypeItems::magnet:
        case TypeItems::jetpack:
        case TypeItems::trampoline:
        case TypeItems::xpoint:
        case TypeItems::hoverbike:
        case TypeItems::jetball:
        case TypeItems::doubleCoin:
        case TypeItems::secretBox:
            return true;
        default:
            return false;
    }
}

/// The pickups that carry the hero into a flight scene.
bool StartsFlightScene(TypeItems kind) {
    return kind == TypeItems::balloon || kind == TypeItems::roadBonus || kind == TypeItems::boxBonus;
}

}  // namespace

// Credits one coin, for the hero's own touch or for an attractor. The tasks receive the coin's
// worth, not a count of coins: with buyDoubleCoins 1, useDouble set and xDiamondSecretBox 3,
// coinPlayer grows by 6 and CountTasks is given 6.
void CreditCoin(bool byAttractor) {
    const int amount = CoinValue(Modules::buyDoubleCoins, Modules::useDouble, Modules::xDiamondSecretBox);
    Modules::coinPlayer += amount;
    ShowCoins();
    const auto value = static_cast<float>(amount);
    tasks::CountTasks(byAttractor ? tasks::Table(tasks::kCoinPulled) : tasks::Table(tasks::kCoinTouched), value);
    if (Modules::useRocket) tasks::CountTasks(tasks::kCoinWithJetpack, value);
    if (Modules::useBoat) tasks::CountTasks(tasks::kCoinOnBoat, value);
    CallHook(heroHooks.writeTaskCounter, TaskCounter::scoreNoDiamond, 0.0f);
}

// The first switch handles what needs the trigger itself: markers act and return, while some
// pickups first move the hero or leave data in members. Kinds that break out go on to the second
// switch for their effect, are reset and, unless they belong to the track, hidden, and end in
// RunFunctionItem.
void HeroController::OnTriggerEnter(const engine::Contact& contact) {
    if (!contact.node) return;
    engine::Node& trigger = *contact.node;
    engine::Node& self = GetNode();
    const engine::Vec3 hero = self.Position();

    // Handled before the play test, so the splash also appears when the hero reaches the water in
    // another game state.
    if (trigger.tag == "WaterTemple" && Modules::parWaterDown) {
        engine::Node* splash = GetWorld().Clone(*Modules::parWaterDown, nullptr);
        splash->SetPosition({hero.x, kTempleWaterY, hero.z});
        splash->SetActive(true);
    }
    if (Modules::statusGame != StatusGame::play) return;

    auto* item = trigger.Get<ItemInformation>();
    if (!item) {
        if (trigger.Get<FlyCamController>()) CatchFlyCam();
        return;
    }
    const TypeItems kind = item->typeItem;
    // Copied before the item is reset or hidden, so the effect and RunFunctionItem work from the
    // place where it was touched.
    const engine::Vec3 where = trigger.Position();

    switch (kind) {
        // The hero is put on the pickup's spot first, so what RunFunctionItem starts begins from
        // there and not from where he brushed the trigger.
        case TypeItems::trampoline:
        case TypeItems::roadBonus:
            self.SetPosition(where);
            break;
        case TypeItems::balloon: {
            self.SetPosition(where);
            // A balloon left from an earlier pickup goes first, so the hero does not carry two.
            if (myHotAirBalloon) GetWorld().Destroy(myHotAirBalloon.Get());
            engine::Node* balloon = GetWorld().Clone(trigger, nullptr);
            // A copy starts from the original's local pose: put it where the original stands on its piece.
            balloon->SetPosition(where);
            balloon->SetRotation(trigger.Rotation());
            balloon->SetParent(&self, true);
            // The copy now travels with the hero, and its box would go along with him if it stayed
            // enabled.
            if (auto* collider = balloon->Get<engine::BoxCollider>()) collider->SetEnabled(false);
            myHotAirBalloon = balloon;
            // The original is reset and hidden after the copy is made, so the copy takes over its
            // showing state and the track piece keeps its own balloon.
            item->ResetItem();
            trigger.SetActive(false);
            RunFunctionItem(kind, where.x, false);
            return;
        }
        case TypeItems::challenge:
            // ChallengeLetter takes no arguments and reads these two members, so they must be set
            // before RunFunctionItem is called below.
            valueChallenge = item->valueText;
            indexChallenge = item->indexText;
            break;
        case TypeItems::nextGate:
            // While usingNextGate is set, a further gate does not shift the camera again. The
            // timer calls SetBackObjectFollow 0.75 seconds after the shift.
            if (item->pointFllow && !usingNextGate) {
                usingNextGate = true;
                if (auto* camera = Camera()) camera->UpdateDeltaPoint(kGateCameraOffset, kGateCameraAngle);
                After("SetBackObjectFollow", kGateCameraSeconds, [this] { SetBackObjectFollow(); });
            }
            return;
        case TypeItems::startTunner:
            SetAllowHoverbike(false);
            return;
        case TypeItems::endTunner:
            SetAllowHoverbike(true);
            return;
        case TypeItems::trap:
            if (auto* trap = trigger.Get<TrapController>(); trap && boneTrap) trap->SetTrapPlay(*boneTrap);
            return;
        case TypeItems::chestTemple:
            tasks::CountTasks(kChestOpened);
            // Centres the hero on the chest sideways but keeps his height and depth.
            self.SetPosition({where.x, hero.y, hero.z});
            if (auto* chest = trigger.Get<OpenChestTemple>()) chest->StartOpen();
            SetDownTempleRun(2, kChestWait, false);
            return;
        case TypeItems::startBridge:
            Modules::underBridge = true;
            return;
        case TypeItems::endBridge:
            Modules::underBridge = false;
            return;
        case TypeItems::endBag: {
            engine::Log("bag delivered: paying the delivery reward");
            SetDoneBag();
            const int reward = engine::Clock::Range(kDeliveryLeast, kDeliveryMost);
            CallHook(heroHooks.bonusMissionsChallenge, BonusIndex::coins,
                     CurrentText(AllLanguages::playDeliveryComplete), reward, false);
            // Destroyed rather than hidden, so neither the trigger nor its item may be used
            // afterwards; the case returns at once and skips the reset below.
            GetWorld().Destroy(&trigger);
            return;
        }
        default:
            break;
    }

    switch (kind) {
        case TypeItems::coin:
            // A coin still hidden in its piece, or already flying to an attractor, is not there to take.
            if (trigger.Get<MoveToMagnet>() || trigger.ChildCount() == 0 || !trigger.Child(0)->ActiveSelf()) return;
            if (auto* pools = HighItemsController::Main()) pools->PlayEffectEatCoins(where);
            break;
        case TypeItems::boomTNT:
            if (auto* pools = HighItemsController::Main()) pools->PlayEffectBoom(where);
            break;
        case TypeItems::spinWheel:
            if (auto* pools = HighItemsController::Main()) pools->PlayEffectEatItems(where, false);
            PlaySound(Modules::audioPickSpinWheel);
            break;
        default:
            if (auto* pools = HighItemsController::Main()) pools->PlayEffectEatItems(where, true);
            break;
    }
    item->ResetItem();
    // These three stay in place after use as parts of the track; the other pickups that get this
    // far vanish once taken.
    const bool staysOnTrack =
        kind == TypeItems::trampoline || kind == TypeItems::roadBonus || kind == TypeItems::waterRamp;
    if (!staysOnTrack) trigger.SetActive(false);
    RunFunctionItem(kind, where.x, false);
}

// Applies a pickup's effect; during a flight scene it does nothing. Flight pickups and power-ups
// branch off first, so a case for one of those kinds in the switch below would not be reached.
// pointXItems matters to those two branches, useBuy to scoreBooster alone.
void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    if (Modules::statusGame == StatusGame::flyScene) return;
    if (StartsFlightScene(codeItem)) {
        RunFlightScene(codeItem, pointXItems);
        return;
    }
    if (StartsPowerUp(codeItem)) {
        RunPowerUp(codeItem, pointXItems);
        return;
    }
    switch (codeItem) {
        case TypeItems::coin:
            CreditCoin(false);
            break;
        case TypeItems::key:
            PowerUpCounts(tasks::kKey);
            ++Modules::totalKey;
            break;
        case TypeItems::hoverboard:
            PowerUpCounts({});
            // At the limit the pickup still counts for tasks, but the stock stays at
            // maxHoverboard.
            Modules::totalSkis = std::min(Modules::totalSkis + 1, Modules::maxHoverboard);
            break;
        case TypeItems::scoreBooster:
            // A booster from the track goes into stock, up to the limit. With useBuy it takes
            // effect at once: the multiplier rises by 1 with no limit here, and its text follows
            // 0.3 seconds later.
            if (!useBuy) {
                Modules::totalScoreBooster = std::min(Modules::totalScoreBooster + 1, Modules::maxScorebooster);
                break;
            }
            ++Modules::xPointPlayer;
            ++Modules::countScoreUse;
            CallHook(heroHooks.showPanelEffectAddPoint, 1);
            After("UpdateXPoint", kMultiplierRefresh, [] { CallHook(stateHooks.updateXPointText); });
            break;
        case TypeItems::headStart:
            Modules::totalHeadStart = std::min(Modules::totalHeadStart + 1, Modules::maxHeadstart);
            break;
        case TypeItems::mysteryBox:
            PowerUpCounts(tasks::kMysteryBox);
            ++Modules::totalMysteryBox;
            break;
        case TypeItems::missions:
            PowerUpCounts({});
            MissionStep();
            break;
        case TypeItems::challenge:
            PowerUpCounts({});
            ChallengeLetter();
            break;
        case TypeItems::boomTNT: {
            tasks::CountTasks(tasks::kTntHit);
            const int loss = engine::Clock::Range(kTntLossLeast, kTntLossMost);
            // The tasks and the deduction display get the full loss, and the balance is cut off at
            // zero afterwards: 10 coins and a loss of 20 leave 0, while -20 goes to the tasks.
            Modules::coinPlayer -= loss;
            tasks::CountTasks(tasks::kCoinsLostToTnt, -static_cast<float>(loss));
            if (Modules::useRocket) tasks::CountTasks(tasks::kCoinWithJetpack, -static_cast<float>(loss));
            Modules::coinPlayer = std::max(Modules::coinPlayer, 0);
            ShowCoins();
            CallHook(heroHooks.showCoinDeduction, loss);
            break;
        }
        case TypeItems::spinWheel:
            ++Modules::totalWheelSpin;
            Modules::SaveSpinWheel();
            break;
        case TypeItems::waterRamp: {
            if (Modules::useBoat && boatNow) {
                ShowHideSparks(*boatNow, false);
                if (Modules::containMainGame) CallHook(heroHooks.stopAudioClipLoop, *Modules::containMainGame);
            }
            JumpHero(true);
            const ClipChoice ramp{nullptr, &PowerJumpVariants(*this, Look()), typeAniRun, kRampJumpFactor};
            PlayOnce(ramp);
            break;
        }
        case TypeItems::blueArrow:
            // Assigned, not added, so a second arrow does not stack. The earlier timer is
            // cancelled below so that it cannot end the boost before the new 15 seconds are up.
            Modules::speedBuleArrow = kBlueArrowBoost;
            PlayParticles(Modules::parSpeedFly.Get());
            CancelTimer("RemoveBlueArrow");
            After("RemoveBlueArrow", kBlueArrowSeconds, [this] { RemoveBlueArrow(); });
            break;
        default:
            break;
    }
}

// Writes 0 to the scoreNoItem counter, then counts the shared goals and the pickup's own goals in
// a single call. An empty table counts the shared goals alone.
void HeroController::PowerUpCounts(tasks::Table ownTasks) {
    CallHook(heroHooks.writeTaskCounter, TaskCounter::scoreNoItem, 0.0f);
    std::vector<tasks::TaskGoal> all(std::begin(tasks::kAnyPowerUp), std::end(tasks::kAnyPowerUp));
    all.insert(all.end(), ownTasks.begin(), ownTasks.end());
    // Orders the goals by task number; the stable sort leaves a shared goal ahead of an own goal
    // with the same number.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.task < b.task; });
    tasks::CountTasks(all);
}

// Counts one mission item. With totalItemMissions at 3, the first two refresh the panel and the
// third pays the bonus. The test is for equality, so a count beyond the total does not pay again.
void HeroController::MissionStep() {
    ++Modules::runItemMissions;
    if (Modules::runItemMissions != Modules::totalItemMissions) {
        if (Modules::dataMissionsUse.empty()) return;
        CallHook(heroHooks.updateValueMissions);
        SetShown(Modules::panelMissions, true);
        return;
    }
    Modules::newMissions = false;
    // The finished mission is copied and saved as the old one before the current data is cleared;
    // the other way round an empty mission would be stored.
    Modules::dataMissionsOld = Modules::dataMissionsUse;
    Modules::SaveDataMissionsOld();
    Modules::dataMissionsUse.clear();
    Modules::SaveDataMissions();
    SetShown(Modules::panelMissions, false);
    CallHook(heroHooks.bonusMissionsChallenge, static_cast<BonusIndex>(Modules::indexBonusMissions),
             CurrentText(AllLanguages::playMissionComplete), Modules::totalBonusMissions, false);
    PlaySound(Modules::audioChallMissDone);
}

// Takes the letter that OnTriggerEnter left in valueChallenge. With two letters collected, index 2
// is accepted, while a letter with index 0 or 3 leaves the word as it is.
void HeroController::ChallengeLetter() {
    // Letters count only in the order of the word.
    if (indexChallenge != static_cast<int>(Modules::listTextColect.size())) return;
    Modules::listTextColect.push_back(valueChallenge);
    // Completion goes by the number of letters; their values are not compared with listTextRequire
    // here.
    if (Modules::listTextColect.size() < Modules::listTextRequire.size()) {
        if (Modules::dataChallengeUse.empty()) return;
        CallHook(heroHooks.updateValueChallenge);
        SetShown(Modules::panelChallenge, true);
        After("AudoHideChallenge", kChallengeShown, [] { SetShown(Modules::panelChallenge, false); });
        return;
    }
    tasks::CountTasks(tasks::kChallengeDone);
    for (const auto& goal : tasks::kChallengeDoneSaved)
        CallHook(heroHooks.handleTaskSave, goal.task, 1.0f, goal.target, 0.0f);
    Modules::newChallenge = false;
    Modules::dataChallengeOld = Modules::dataChallengeUse;
    Modules::SaveDataChallengeOld();
    Modules::dataChallengeUse.clear();
    Modules::SaveDataChallenge();
    SetShown(Modules::panelChallenge, false);
    CallHook(heroHooks.bonusMissionsChallenge, static_cast<BonusIndex>(Modules::indexBonusChallenge),
             CurrentText(AllLanguages::playChallengeComplete), Modules::totalBonusChallenge, false);
    PlaySound(Modules::audioChallMissDone);
}

// Moves the hero straight to the lane for a flying item, without a sideways glide. Both lane
// numbers become equal, so the next side step counts from this lane.
void HeroController::SetLaneFollowItem(float pointItems) {
    const int lane = LaneUnderFlyingItem(pointItems);
    numberLaneOld = numberLaneNew = lane;
    engine::Node& self = GetNode();
    self.SetPosition({moveLeftRight * static_cast<float>(lane), self.Position().y, 0});
    oldPointBefore = self.Position();
}

}  // namespace quorvane
