// The menu: the reset that brings the game back to it, the menu scene, and the menu's buttons.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/adverts.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "hero/camera_controller.h"
#include "hero/drone_controller.h"
#include "hero/equipment.h"
#include "meta/free_rewards.h"
#include "meta/reward_grants.h"
#include "meta/task_data.h"
#include "state/modules.h"
#include "texts/language_task.h"
#include "ui/cast_access.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"
#include "world/terrain_controller.h"

namespace quorvane {

namespace {
// Used both when the hero is built and when the menu is refreshed; the two must agree, or the hero
// would change height on a refresh.
constexpr float kHeroAboveTrack = 0.3f;
constexpr float kFacingCamera = 180;
constexpr size_t kPropsPiece = 1;  ///< The menu props stand on the second piece shown.
constexpr float kWaterProbe = 50;
constexpr const char* kWaterTag = "WaterSurface";
constexpr const char* kShowBoard = "Skis";
// A zero-based child index, so the meter needs at least three children before its arrow is
// touched.
constexpr size_t kMeterArrow = 2;

// A board on trial wins over the equipped one, and an empty trial code means that nothing is being
// tried. The result refers to the shared string itself, so it follows later changes to it.
const std::string& BoardInUse() {
    return !Modules::codeSkisTrying.empty() ? Modules::codeSkisTrying : Modules::codeSkisUse;
}

bool IsHoverBike(const std::string& code) {
    const auto& list = Modules::listIDSkisHover;
    return std::find(list.begin(), list.end(), code) != list.end();
}

/// The first template of a list whose catalogue component `C` has the code `code` in `id`, else the list's first.
template <class C>
NodeRef PickItem(const NodeList& list, std::string C::*id, const std::string& code) {
    // Empty entries and templates without the component are passed over. With codes A, B and C in
    // the list, asking for B gives the second template and asking for X gives the first; an empty
    // list gives an empty reference.
    for (const auto& model : list) {
        const C* item = model ? model->Get<C>() : nullptr;
        if (item && item->*id == code) return model;
    }
    return list.empty() ? NodeRef() : list.front();
}

// Unlike PickItem, this has no fallback to the first template: CheckExistHero relies on the empty
// result to notice a code that no template carries.
NodeRef PickHero(const std::string& code) {
    for (const auto& model : Modules::listHeroUse) {
        const HeroController* hero = ui::HeroOn(model.Get());
        if (hero && hero->idHero == code) return model;
    }
    return nullptr;
}

const std::string& InUse(const std::string& trying, const std::string& equipped) {
    return !trying.empty() ? trying : equipped;
}

/// A copy of a scene template under `parent`, shown.
engine::Node* Spawn(const NodeRef& source, engine::Node* parent) {
    // A missing template gives null, so callers test the result before placing the copy.
    if (!source) return nullptr;
    engine::Node* copy = source->GetWorld().Clone(*source, parent);
    copy->SetActive(true);
    return copy;
}

/// Destroys a copy made for an earlier menu scene; switched off first, so that it leaves the physics at once.
void DestroyIfAny(NodeRef& node) {
    if (node) {
        node->SetActive(false);
        node->GetWorld().Destroy(node.Get());
    }
    // The caller's own reference is cleared, so a second call does nothing and a later spawn
    // starts from an empty one.
    node = nullptr;
}

}  // namespace

// --- the reset -------------------------------------------------------------------------------------------------------

void PageMainGame::ResetGame() {
    // The interface is switched back to the menu first, then the shared state, the drones, the
    // track and the camera are reset, and only then is the menu scene built on the result.
    if (parSpeedFly)
        if (auto* effect = parSpeedFly->Get<engine::ParticleSystem>()) effect->Stop();
    ui::SetActive(rateBox, false);
    ui::SetActive(containUIMenu, true);
    ui::SetActive(containUIPlay, false);
    ui::SetText(textCoinPlay, "0");
    ui::PlayLoop(NodeRef(&GetNode()), Modules::audioBGMenu, true);
    if (auto* animator = GetNode().Get<engine::Animator>()) {
        animator->SetEnabled(true);
        animator->SetTrigger("TriReset");
    }
    ui::SetActive(containMainGame, true);
    for (const NodeRef* page : {&containHeroConstruct, &containAchievement, &containShopItem, &containHighScore,
                                &containOpenBox, &containWheelSpin, &containScratchCard, &containRank})
        ui::SetActive(*page, false);
    CallHook(uiHooks.startMissionsChallenge, GetNode());
    ShowTotals();
    ui::SetActive(backgroundMeter, false);
    // The child count is checked first because the arrow is fetched by index; its turn from the
    // last run is set back to zero.
    if (backgroundMeter && backgroundMeter->ChildCount() > kMeterArrow)
        backgroundMeter->Child(kMeterArrow)->SetLocalEuler(engine::Vec3(0));
    ui::SetActive(frameScorebooster, false);

    // The shared state and the track must be reset before CreateCharacters, which reads the ground
    // height from Modules and hangs the props on a piece the track shows at that moment.
    Modules::ResetGame();
    if (auto* drones = CallFlyCam::Main()) drones->ResetFlyCam();
    if (auto* track = GetNode().Get<TerrainController>()) track->ResetTerrain();
    if (auto* camera = GetNode().Get<CameraController>()) camera->CallStart();
    CallHook(uiHooks.disableHeightFog, GetNode());
    CreateCharacters();
    UpdateMyInfo();
    // This comes last because it may start a run at once, and that run needs the hero and chaser
    // just built.
    CheckTapNow();
}

bool PageMainGame::CheckExistHero(const std::string& codeHero) const { return PickHero(codeHero) != nullptr; }

void PageMainGame::CheckTapNow() {
    if (!Modules::autoTapPlay) return;
    // The request is cleared before the run starts, so it is spent once and the next reset stays
    // on the menu.
    Modules::autoTapPlay = false;
    ClickPlayGame(false);
}

// --- the menu scene --------------------------------------------------------------------------------------------------

void PageMainGame::PlayMenuClip() const {
    HeroController* hero = ui::RunHero();
    if (!hero) return;
    // The clip follows the board and not the hero: a code listed in listIDSkisHover gets the cable
    // clip, any other the board clip. CreateCharacters must have stored the new hero in Modules
    // before calling this.
    hero->CallAniMenu(IsHoverBike(BoardInUse()) ? hero->aniRunCable : hero->aniRunSkis, 1, true);
}

void PageMainGame::ArmIdleJump() {
    // Building the scene and refreshing the menu both arm this jump; cancelling first leaves a
    // single timer pending, where two would make the hero jump twice as often.
    CancelTimer("RunJumpIdleMenu");
    After("RunJumpIdleMenu", engine::Clock::Range(timeRanJump.x, timeRanJump.y), [this] { RunJumpIdleMenu(); });
}

// The hero and the chaser are destroyed and cloned afresh on each call, while the police car and
// the sea path are cloned once and then reused. Everything is placed relative to the current
// ground height.
void PageMainGame::CreateCharacters() {
    const float ground = Modules::pointHeroTerrain;
    if (parentCam) parentCam->SetPosition(engine::Vec3(0, ground, 0));

    DestroyIfAny(Modules::mainCharacter);  // its blob shadow goes with it
    // An equipped code that no template carries is overwritten in Modules with the first hero's
    // code, so the change outlasts this scene. With an empty hero list the code is left alone and
    // no hero is spawned.
    if (!Modules::listHeroUse.empty() && !CheckExistHero(Modules::codeHeroUse)) {
        if (const HeroController* first = ui::HeroOn(Modules::listHeroUse.front().Get()))
            Modules::codeHeroUse = first->idHero;
    }
    // An unknown trial code is dropped, which lets the equipped hero step in below.
    if (!Modules::codeHeroTrying.empty() && !CheckExistHero(Modules::codeHeroTrying)) Modules::codeHeroTrying.clear();

    const std::string& heroCode = !Modules::codeHeroTrying.empty() ? Modules::codeHeroTrying : Modules::codeHeroUse;
    if (engine::Node* node = Spawn(PickHero(heroCode), containMainGame.Get())) {
        Modules::mainCharacter = node;
        node->SetPosition(engine::Vec3(0, ground + kHeroAboveTrack, 0));
        node->SetEuler(engine::Vec3(0, kFacingCamera, 0));
        // The component can be used without a check because PickHero returns only templates that
        // have one, and the clone carries it too.
        HeroController& hero = *ui::HeroOn(node);
        Modules::speedPercentHero = hero.speedPercent;
        PlayMenuClip();
        ArmIdleJump();
        // The hero receives references to the shared board, jetpack and boat templates, not
        // copies, so a change made through them would reach the templates themselves.
        hero.mySkis = PickItem(Modules::listSkisUse, &SkisController::idSkis, BoardInUse());
        hero.myJetpack = PickItem(Modules::listJetpackUse, &JetpackController::idJetpack,
                                  InUse(Modules::codeJetpackTrying, Modules::codeJetpackUse));
        hero.myBoat = PickItem(Modules::listBoatUse, &BoatController::idBoat,
                               InUse(Modules::codeBoatTrying, Modules::codeBoatUse));
        Modules::SetModelUseItem(node, hero.codeBody, hero.mySkis.Get(), kShowBoard);
    }

    // A hide still pending from earlier would switch off the props that are about to be shown.
    CancelTimer("HideCarPolice");
    auto* track = GetNode().Get<TerrainController>();
    // With fewer than two pieces shown there is no piece to stand on, and the props are given no
    // parent.
    engine::Node* propsPiece =
        track && track->listShowTerrain.size() > kPropsPiece ? track->listShowTerrain[kPropsPiece].Get() : nullptr;
    if (policeCar) {
        if (!carPolice) carPolice = Spawn(policeCar, nullptr);
        carPolice->SetActive(true);
        carPolice->SetParent(propsPiece);
        // The stored point is measured from a track at height zero, so the ground is added: a
        // point at height 1 over ground at 3 puts the car at 4. It is set after the new parent, so
        // that the change of parent cannot move it.
        carPolice->SetPosition(pointPoliceCar + engine::Vec3(0, ground, 0));
    }
    if (seaPath && Modules::mainCharacter) {
        auto* physics = GetWorld().Service<engine::PhysicsWorld>();
        const auto hit = physics
                             ? physics->Raycast(Modules::mainCharacter->Position(), engine::Vec3(0, -1, 0), kWaterProbe)
                             : std::nullopt;
        // The sea path appears only when the first thing straight below the hero, within the
        // probe's length, is tagged as water. The hero must already be in place, since the ray
        // starts from its position.
        if (hit && hit->node && hit->node->tag == kWaterTag) {
            if (!seaPathUse) seaPathUse = Spawn(seaPath, nullptr);
            seaPathUse->SetActive(true);
            seaPathUse->SetParent(propsPiece);
            seaPathUse->SetPosition(engine::Vec3(0));
        }
    }

    // The old chaser goes even when there is no template for a new one, so at most one stands in
    // the menu.
    DestroyIfAny(createEnemyLeft);
    if (engine::Node* chaser = Spawn(enemyLeft, containMainGame.Get())) {
        createEnemyLeft = chaser;
        chaser->SetPosition(pointStartEnemyLeft + engine::Vec3(0, ground, 0));
        chaser->SetRotation(engine::Quat(1, 0, 0, 0));
        if (EnemyController* enemy = ui::ChaserOn(chaser)) enemy->CallAniMenu(enemy->aniIdleStart, 1);
    }
}

void PageMainGame::ShowTotals() {
    ui::SetText(textTotalSkis, std::to_string(Modules::totalSkis));
    ui::SetText(textTotalKeys, std::to_string(Modules::totalKey));
    ui::SetText(textTotalCoins, std::to_string(Modules::totalCoin));
    // The score is a float, so it is rounded before it becomes text: 1234.6 shows as 1235 and not
    // with a row of decimals.
    ui::SetText(textBestScore, std::to_string(static_cast<long long>(std::nearbyint(Modules::totalScore))));
}

// The props are only switched off and kept, because CreateCharacters reuses the same nodes for the
// next menu.
void PageMainGame::HideCarPolice() {
    ui::SetActive(carPolice, false);
    ui::SetActive(seaPathUse, false);
}

// Brings the existing menu scene up to date without rebuilding it: icons, totals, clips and the
// idle jump start over, and task news that was waiting is delivered.
void PageMainGame::RefreshMenu() {
    // These count the retries of UpdateAvatarTop and CheckAvatarEnemy; zero gives both their full
    // number of tries again.
    runTimeWait = 0;
    Runtime = 0;
    const SpriteRef board = Modules::ChangeIconHoverboard("");
    for (const NodeRef* icon : {&iconButSkis, &iconMesSkis}) ui::SetSprite(icon->Get(), board);
    DisableMessageBox();
    ShowTotals();  // coins may have come from another page
    // There may be no hero yet if the menu is refreshed before the scene was first built; the rest
    // of the refresh goes on without one.
    if (NodeRef hero = Modules::mainCharacter) {
        PlayMenuClip();
        // The hero is put back on its resting height before that height is read into
        // originPointJump. In the other order, a jump cut off in mid-air would make its height the
        // new base.
        hero->SetPosition(engine::Vec3(0, Modules::pointHeroTerrain + kHeroAboveTrack, 0));
        timeRunJump = static_cast<float>(curveJump.keys.size());
        originPointJump = hero->Position().y;
        mesFakeJump = false;
        ArmIdleJump();
    }
    if (EnemyController* enemy = ui::ChaserOn(createEnemyLeft.Get())) enemy->CallAniMenu(enemy->aniIdleStart, 1);
    // The value -1 means that no task is waiting. While the run display is off the number is kept,
    // so the message comes with a later refresh and is not lost.
    if (TaskData::newTaskDone != -1 && ui::IsActive(containUIPlay) && containMainGame) {
        CallHook(uiHooks.showMessageTask, *containMainGame, TaskData::newTaskDone);
        TaskData::newTaskDone = -1;
    }
    if (TaskData::newTaskPage) {
        BonusMissionsChallenge(static_cast<int>(BonusIndex::scratchCards), ui::Tr(LanguageTask::taskTitleBonus), 1,
                               engine::Vec3(0), true);
        // Cleared once the bonus is handed out, so one finished page of tasks pays a single time
        // however often the menu is refreshed.
        TaskData::newTaskPage = false;
    }
    Modules::SetStatusButWheelSpin(butWheelSpin);
    CallHook(uiHooks.callPlaneStart, GetNode());
}

// --- buttons ---------------------------------------------------------------------------------------------------------

void PageMainGame::OpenPage(const NodeRef& container) {
    ui::PlaySound(Modules::audioButton);
    ui::ShowPage(containMainGame, container);
}

// The box is switched on before its handler is called and its opening animation triggered. A
// missing box still gives the button sound, and nothing else happens.
void PageMainGame::OpenMenuBox(const NodeRef& box) {
    ui::PlaySound(Modules::audioButton);
    if (!box) return;
    box->SetActive(true);
    engine::World::InvokeHandler(*box, "StartShowMessage");
    ui::FireTrigger(box, "TriOpen");
}

void PageMainGame::ButtonHeroClick() {
    if (auto* adverts = GetWorld().Service<engine::Adverts>()) adverts->HideBanner();
    OpenPage(containHeroConstruct);
}

void PageMainGame::ButtonShopClick() { OpenPage(containShopItem); }
void PageMainGame::ButtonRankingClick() { OpenPage(containAchievement); }
void PageMainGame::ButtonRankClick() { OpenPage(containRank); }

void PageMainGame::ButtonSpinWheel() {
    // Set before the page opens, so that the value is already there when the wheel's page wakes.
    Modules::nextPageWheelSpin = "MenuGame";
    OpenPage(containWheelSpin);
}

void PageMainGame::ButtonSettingClick() { OpenMenuBox(mesSetting); }

// Reached from the Escape key during a run as well as from the button. The box is opened first and
// its handler called after.
void PageMainGame::ButtonPauseGameClick() {
    ui::PlaySound(Modules::audioButton);
    if (!mesPauseGame) return;
    ui::OpenBox(mesPauseGame);
    engine::World::InvokeHandler(*mesPauseGame, "ShowMessageBox");
}

// Here the handler runs before the box is opened, the reverse of the pause box; the key box below
// keeps the same order.
void PageMainGame::ButtonSkisMenuClick() {
    ui::PlaySound(Modules::audioButton);
    if (!getSkisBox) return;
    engine::World::InvokeHandler(*getSkisBox, "ShowMessageBox");
    ui::OpenBox(getSkisBox);
}

void PageMainGame::ButtonKeyMenuClick() {
    ui::PlaySound(Modules::audioButton);
    if (!getKeysBox) return;
    engine::World::InvokeHandler(*getKeysBox, "ShowMessageBox");
    ui::OpenBox(getKeysBox);
}

void PageMainGame::ButtonMissionsClick() {
    ui::PlaySound(Modules::audioButton);
    // The hook runs before the box opens, so that its texts are in the chosen language from the
    // first moment it is seen; the challenge button does the same.
    CallHook(uiHooks.updateMissionsLanguage, GetNode());
    ui::OpenBox(missionsBox);
}

void PageMainGame::ButtonChallengeClick() {
    ui::PlaySound(Modules::audioButton);
    CallHook(uiHooks.updateChallengeLanguage, GetNode());
    ui::OpenBox(challengeBox);
}

void PageMainGame::ButtonTaskClick() { OpenMenuBox(listTaskBox); }
void PageMainGame::ButtonRateClick() { OpenMenuBox(rateBox); }

void PageMainGame::ButtonShareFacebook() {
    // When the check holds, the share handler is called directly and the box stays closed;
    // otherwise the box opens. With no box at all, the fall-through ends in OpenMenuBox after the
    // sound.
    if (Modules::CheckReceivedFB() && shareFBBox) {
        ui::PlaySound(Modules::audioButton);
        engine::World::InvokeHandler(*shareFBBox, "ClickShareFB");
        return;
    }
    OpenMenuBox(shareFBBox);
}

void PageMainGame::ButtonViewAdsClick() {
    ui::PlaySound(Modules::audioButton);
    auto* adverts = GetWorld().Service<engine::Adverts>();
    if (!adverts) return;
    // RewardKeysSkis takes no arguments, so the kind of reward is written down before the advert
    // starts.
    Modules::itemBonusViewAds = "Key";
    // An advert that was not completed pays nothing. The callback captures nothing, so it does not
    // depend on this page when it runs.
    adverts->ShowRewarded([](bool completed) {
        if (completed) RewardKeysSkis();
    });
}

void PageMainGame::ShowRateBox() {
    // The box must not cover a run, another page or an open box. A call at such a moment is
    // dropped, and nothing here tries again later.
    if (Modules::statusGame != StatusGame::menu) return;
    if (!ui::IsActive(containMainGame) || !ui::IsActive(containUIMenu) || !CheckNoMessageShow()) return;
    ButtonRateClick();
}

}  // namespace quorvane
