// The bag delivery's phases on the HUD, the courier's run, and the bag's colours.
#include "hero/bag_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hero/flight_rules.h"
#include "hero/hero_controller.h"
#include "state/modules.h"
#include "world/item_information.h"
#include "world/terrain_controller.h"

namespace quorvane {
namespace {

// Seconds taken off the cooldown when a delivery is refused.
constexpr float kRefusedSetBack = 7;
// How far behind the runner, along z, the courier appears.
constexpr float kCourierBehind = 10;
// The returning courier is removed this far short of its goal.
constexpr float kCourierGone = 1;
constexpr float kTurnedAround = 180;
constexpr int kCourierChaserStep = 2;
// The probe ray starts far below the track and points up; the delivery point itself is put at
// kPointPlace.
const engine::Vec3 kPointProbe{0, -100, 100};
const engine::Vec3 kPointPlace{0, 0, 100};
constexpr const char* kCourierRunClip = "RunNormal";

// The controller created last; OnDestroy clears it only if no newer one has replaced it.
engine::Ref<BagController> mainBag;

HeroController* RunHero() { return Modules::mainCharacter ? Modules::mainCharacter->Get<HeroController>() : nullptr; }

}  // namespace

// --- the widget ------------------------------------------------------------------------------------------------------

void BagController::Describe(engine::Fields<BagController>& f) {
    f.Value("timeCool", &BagController::timeCool);
    f.Value("timeTake", &BagController::timeTake);
    f.Value("timePlay", &BagController::timePlay);
    f.Value("timeEnd", &BagController::timeEnd);
    f.Link("coolImg", &BagController::coolImg);
    f.Link("endBag", &BagController::endBag);
    f.Value("listHeroGiveBag", &BagController::listHeroGiveBag);
    f.Link("textLeftKm", &BagController::textLeftKm);
    f.Link("iconBag", &BagController::iconBag);
    f.Link("iconLock", &BagController::iconLock);
}

BagController* BagController::Main() { return mainBag.Get(); }

void BagController::OnCreate() { mainBag = this; }

void BagController::OnDestroy() {
    if (mainBag.Get() == this) mainBag = nullptr;
}

void BagController::OnActivate() { ResetBag(); }

// Starts a new round with a fresh play length from timePlay. It only forgets pointNow; a caller
// that wants the node gone must destroy it first.
void BagController::ResetBag() {
    pointNow = nullptr;
    timeCoolNow = timeCool;
    timePlayNow = FlightRange(timePlay.x, timePlay.y);
    runBag = runCool = 0;
    stateBag = StateBag::cooldown;
    ShowDistancePanel(false);
    Modules::useTakeBag = false;
    lockCool = true;  // so that the unlock below takes effect
    ShowLock(false);
}

void BagController::SetCooldown(float timeCoolNew, float timePlayNew) {
    // The reset must come first, as it overwrites both times. The given values last for one round;
    // the next reset goes back to timeCool and timePlay.
    ResetBag();
    timePlayNow = timePlayNew;
    timeCoolNow = timeCoolNew;
}

// While this holds, the cooldown stands still, a delivery about to start is put off, and a courier
// on the way turns round.
bool BagController::CheckUseSpecialItem() const {
    // A flight scene or a change of stretch is held back too: the hand-over clip would take the place of the
    // clip that carries the flight on.
    const StatusGame status = Modules::statusGame;
    return Modules::useJumper || Modules::useRocket || Modules::useCable || Modules::useJetBall || Modules::useBoat ||
           status == StatusGame::over || status == StatusGame::flyScene || status == StatusGame::bonusEffect;
}

// Returns to the cooldown with a little left to wait. runCool was stopped at the phase's length,
// so with a length of 20 it drops to 13 and, at a steady speed, 7 more seconds must pass. runBag
// goes back equally to keep the gauge in step; should it fall below 0, the clamp in OnFrame shows
// an empty gauge.
void BagController::SetBackCooldown() {
    stateBag = StateBag::cooldown;
    runCool -= kRefusedSetBack;
    runBag -= kRefusedSetBack;
    Modules::useTakeBag = false;
    ShowDistancePanel(false);
}

// Advances the current phase, then updates the HUD for the phase it ended up in. Phase lengths are
// worked out from the present speed on each frame, so a change of speed moves the end of a phase
// already under way. Outside play, or during the guide, all timers stand still.
void BagController::OnFrame() {
    if (Modules::gameGuide == "YES" || Modules::statusGame != StatusGame::play) {
        ShowLock(true);
        return;
    }
    const float dt = GetWorld().GetTime().deltaTime;
    const float speed = Modules::speedGameNow;
    switch (stateBag) {
        case StateBag::cooldown:
            // Leaves only the switch; the code below still shows the lock and holds the gauge.
            if (CheckUseSpecialItem()) break;
            runCool += dt;
            if (runCool >= BagPhaseLength(timeCoolNow, speed)) {
                runTake = 0;
                runCool = BagPhaseLength(timeCoolNow, speed);
                stateBag = StateBag::takeBag;
                engine::Log("bag: cooldown over");
            }
            break;
        case StateBag::takeBag:
            runTake += dt;
            if (runTake >= BagPhaseLength(timeTake, speed)) {
                // The hand-over is checked just when this phase runs out; an item used and
                // finished earlier doesn't refuse it.
                if (CheckUseSpecialItem()) {
                    SetBackCooldown();
                    return;
                }
                runTake = BagPhaseLength(timeTake, speed);
                StartDelivery();
            }
            break;
        case StateBag::runPlay:
            runPlay += dt;
            if (runPlay >= BagPhaseLength(timePlayNow, speed)) {
                runEnd = 0;
                runPlay = BagPhaseLength(timePlayNow, speed);
                stateBag = StateBag::endBag;
                Modules::useTakeBag = true;
                engine::Log("bag: the final stretch");
            }
            break;
        case StateBag::endBag:
            runEnd += dt;
            if (runEnd >= BagPhaseLength(timeEnd, speed)) {
                runEnd = BagPhaseLength(timeEnd, speed);
                runBag = runCool = 0;
                // Set before the point is placed: if placing fails, pointNow stays empty and the
                // next frame's check starts a new cooldown.
                stateBag = StateBag::nothing;
                Modules::useTakeBag = false;
                ShowDistancePanel(false);
                PlaceDeliveryPoint();
            }
            break;
        case StateBag::nothing:
            // A point passed by (flown over, say) is lost: the next delivery starts its cooldown.
            if (!pointNow || !pointNow->Active()) {
                // An inactive point still exists, so it is destroyed before ResetBag drops the
                // reference to it.
                if (pointNow) GetWorld().Destroy(pointNow.Get());
                ResetBag();
            }
            break;
    }

    if (stateBag == StateBag::cooldown || stateBag == StateBag::takeBag) {
        const bool held = CheckUseSpecialItem();
        ShowLock(held);
        // One gauge spans the cooldown and the take phase, so runBag, unlike runCool, isn't
        // restarted between them. A length of 0 shows a full gauge instead of dividing by zero.
        runBag += held ? 0 : dt;
        const float fillLength = BagPhaseLength(timeCoolNow + timeTake, speed);
        if (coolImg) coolImg->fillAmount = fillLength > 0 ? std::clamp(runBag / fillLength, 0.f, 1.f) : 1.f;
    } else if (stateBag == StateBag::runPlay || stateBag == StateBag::endBag) {
        ShowLock(false);
        // Runs on through both the play and end phases, so the distance text doesn't jump where
        // they meet.
        runKm += dt;
        if (textLeftKm) textLeftKm->SetText(BagDistanceText(timePlayNow, timeEnd, speed, runKm));
    }
}

// Opens the play phase and sends a courier after the runner. The phase runs by its own timer, so
// it goes on even when no courier can be sent.
void BagController::StartDelivery() {
    runPlay = 0;
    runKm = 0;
    stateBag = StateBag::runPlay;
    Modules::useTakeBag = false;
    ShowDistancePanel(true);
    if (coolImg) coolImg->fillAmount = 1;
    engine::Log("bag: the courier comes");

    std::vector<std::string> codes;
    for (const NodeRef& courier : listHeroGiveBag) {
        const auto* giver = courier ? courier->Get<HeroGiveBag>() : nullptr;
        // A missing courier still adds an empty code, so that the indices in choices fit
        // listHeroGiveBag: for A, missing, C, index 2 is still C.
        codes.push_back(giver ? giver->idHero : std::string());
    }
    const std::vector<int> choices = CourierChoices(codes, Modules::codeHeroUse);
    HeroController* hero = RunHero();
    if (!choices.empty() && hero) {
        // The upper bound is the last index: three choices draw from 0 to 2.
        const NodeRef& pick = listHeroGiveBag[choices[FlightRange(0, int(choices.size()) - 1)]];
        if (pick) {
            engine::Node* courier = GetWorld().Clone(*pick, nullptr);
            courier->SetPosition(hero->GetNode().Position() - engine::Vec3(0, 0, kCourierBehind));
            courier->SetActive(true);
            if (auto* giver = courier->Get<HeroGiveBag>()) giver->CallStart(GetNode());
        }
    }
    Modules::distanceEnemy = kCourierChaserStep;
    ShowPraiseText(Modules::textDelivery);
}

// The ray finds which piece of track lies at the spot, and the point is hung under that piece's
// parent. Without a hit, a physics world or an endBag nothing is placed.
void BagController::PlaceDeliveryPoint() {
    auto* physics = GetWorld().Service<engine::PhysicsWorld>();
    const auto hit = physics ? physics->Raycast(kPointProbe, {0, 1, 0}) : std::nullopt;
    if (!hit || !endBag) return;
    engine::Node* point = GetWorld().Clone(*endBag, nullptr);
    point->SetPosition(kPointPlace);
    point->SetParent(hit->node->Parent(), true);
    point->SetActive(true);
    if (auto* item = point->Get<ItemInformation>()) item->CallStart();
    pointNow = point;
    engine::Log("bag: the delivery point is on the track");
}

void BagController::ShowLock(bool locked) {
    // Skips icons already in the right state; ResetBag sets lockCool by hand to get past this.
    if (lockCool == locked) return;
    lockCool = locked;
    if (iconBag) iconBag->SetActive(!locked);
    if (iconLock) iconLock->SetActive(locked);
}

void BagController::ShowDistancePanel(bool shown) {
    // The panel is the label's parent node, so everything beside the label is switched with it.
    if (textLeftKm && textLeftKm->GetNode().Parent()) textLeftKm->GetNode().Parent()->SetActive(shown);
}

// --- the bag ---------------------------------------------------------------------------------------------------------

MaterialRef BagAddHero::RandomMaterial() const {
    // Also keeps an empty list from asking for an index between 0 and -1.
    if (listMater.empty()) return nullptr;
    return listMater[FlightRange(0, static_cast<int>(listMater.size()) - 1)];
}

// --- the courier -----------------------------------------------------------------------------------------------------

void HeroGiveBag::Describe(engine::Fields<HeroGiveBag>& f) {
    f.Value("idHero", &HeroGiveBag::idHero);
    f.Link("bagObject", &HeroGiveBag::bagObject);
    f.Value("speedRunStart", &HeroGiveBag::speedRunStart);
    f.Value("speedRunEnd", &HeroGiveBag::speedRunEnd);
    f.Value("distanceMax", &HeroGiveBag::distanceMax);
    f.Value("farToDeactive", &HeroGiveBag::farToDeactive);
}

// Sets the courier running with a bag in a random look. The look is stored because the runner is
// given the same one at the hand-over. Until this call OnFrame does nothing, so a courier that was
// not started stays put.
void HeroGiveBag::CallStart(engine::Node& bagControll) {
    if (!bagController) bagController = bagControll.Get<BagController>();
    if (bagObject) {
        bagObject->SetActive(true);
        if (const auto* bag = bagObject->Get<BagAddHero>()) bagMaterial = bag->RandomMaterial();
        if (bagMaterial) TintBag(*bagObject, *bagMaterial);
    }
    speedNow = speedRunStart;
    runForward = true;
    startGive = true;
    if (auto* animator = GetNode().GetInTree<engine::Animator>()) animator->Play(kCourierRunClip);
}

// Has two legs: forward, chasing the hero's current position, and back, towards farToDeactive on
// the z axis. Without a hero the forward leg waits.
void HeroGiveBag::OnFrame() {
    if (!startGive) return;
    HeroController* hero = RunHero();
    engine::Node& self = GetNode();
    engine::Vec3 target{0, 0, farToDeactive};
    if (runForward) {
        if (!hero) return;
        target = hero->GetNode().Position();
        // Tested before the distance, so a courier within reach still keeps the bag while a
        // special item is in use.
        if (bagController && bagController->CheckUseSpecialItem()) {
            TurnBack();
            bagController->SetBackCooldown();
            return;
        }
        // Within reach the courier's own bag is hidden and the hero takes over its look, which is
        // null when none was picked.
        if (glm::length(target - self.Position()) <= distanceMax) {
            if (bagObject) bagObject->SetActive(false);
            hero->SetTakeBag(bagMaterial);
            TurnBack();
            return;
        }
    } else if (self.Position().z <= farToDeactive + kCourierGone) {
        GetWorld().Destroy(&self);
        return;
    }
    const engine::Vec3 toTarget = target - self.Position();
    const float distance = glm::length(toTarget);
    const float step = speedNow * GetWorld().GetTime().deltaTime;
    // A step that would overshoot lands on the target: at speed 10 and 0.02 seconds the step is
    // 0.2, so a distance of 0.15 snaps. This also catches a distance of 0 before the division
    // below.
    if (distance <= step) {
        self.SetPosition(target);
    } else if (distance > 0) {
        self.SetPosition(self.Position() + toTarget / distance * step);
    }
}

// startGive stays set, so OnFrame carries the courier away from here on; only CallStart sends it
// forward again.
void HeroGiveBag::TurnBack() {
    runForward = false;
    speedNow = speedRunEnd;
    GetNode().SetEuler({0, kTurnedAround, 0});
}

// Copies the tint of the first mesh found in the look to the bag's meshes; a look without a mesh
// changes nothing.
void TintBag(engine::Node& bag, const engine::Node& look) {
    const auto* source = look.GetInTree<engine::MeshRenderer>();
    if (!source) return;
    std::vector<engine::MeshRenderer*> meshes;
    bag.GetAllInTree(meshes);
    for (auto* mesh : meshes) {
        // The bag's own choice of looks is not a part of it to colour.
        const engine::Node* parent = mesh->GetNode().Parent();
        // Only meshes directly under a node named Looks are left out; deeper ones are tinted.
        if (parent && parent->name == "Looks") continue;
        mesh->tint = source->tint;
    }
}

}  // namespace quorvane
