// From "tap to play" into the run: the page's play animation, the start animation with the surprised hero and the
// chaser, the hand-over to play and the first-run tutorial; and the menu's idle life (the hero's jumps, the
// hoverboard reminder, the booster meter's arrow, the weekly reward).
#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "hero/drone_controller.h"
#include "online/weekly_reward.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/cast_access.h"
#include "ui/item_buy_buttons.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {

namespace {
constexpr float kChaserRunStartSpeed = 1.35f;
constexpr float kChaserShowSpeed = 0.8f;
constexpr float kIdleJumpSpeed = 1.75f;
constexpr float kStartApproachSpeed = 7.5f;  ///< Units per second toward the run's places.
constexpr float kHideCarPoliceSeconds = 5;
constexpr float kCheckRivalSeconds = 1;
constexpr float kHideWeekRewardSeconds = 10;
constexpr int kTutorialChaserDistance = 2;
constexpr int kWarningMinSeconds = 10;
constexpr int kWarningMaxSeconds = 29;
constexpr int kWarnAtOrBelowBoards = 3;
constexpr float kArrowFollow = 5;
constexpr size_t kMeterArrow = 2;
/// Whether the game runs on a phone: the tutorial then points with an arrow instead of key pictures.
constexpr bool kMobilePlatform = false;

/// The place numbers the weekly reward box shows.
constexpr std::array<const char*, 3> kWeekPlaces = {"1", "2", "3"};

bool IsHoverBikeInUse() {
    const std::string& code = !Modules::codeSkisTrying.empty() ? Modules::codeSkisTrying : Modules::codeSkisUse;
    const auto& list = Modules::listIDSkisHover;
    return std::find(list.begin(), list.end(), code) != list.end();
}

// Returns `to` itself once the gap fits in `maxStep`, so a walk ends exactly on its target and
// doesn't swing past it. Otherwise it covers a fraction of the gap: a gap of 10 with a `maxStep`
// of 2.5 is scaled by 0.25.
engine::Vec3 StepToward(engine::Vec3 from, engine::Vec3 to, float maxStep) {
    const engine::Vec3 gap = to - from;
    const float length = glm::length(gap);
    return length <= maxStep || length == 0 ? to : from + gap * (maxStep / length);
}

void SetTrigger(engine::Node* node, const char* trigger) {
    if (!node) return;
    if (auto* animator = node->Get<engine::Animator>()) animator->SetTrigger(trigger);
}
}  // namespace

// --- tap to play -----------------------------------------------------------------------------------------------------

void PageMainGame::ClickPlayGame(bool playAudio) {
    if (playAudio) ui::PlaySound(Modules::audioTapPlay);
    // A negative index turns into a huge `size_t`, so the one bound check below rejects it along
    // with indices past the end.
    const auto language = static_cast<size_t>(Modules::indexLanguage);
    if (language < Modules::audioPoStart.size()) ui::PlaySound(Modules::audioPoStart[language]);
    // A play straight after the return to the menu (the pages' play buttons) supersedes the menu's view that
    // the return asked for in the same frame.
    if (auto* animator = GetNode().Get<engine::Animator>()) animator->ResetTrigger("TriReset");
    ui::FireTrigger(NodeRef(&GetNode()), "TriPlay");
    ui::SetActive(rateBox, false);
    ui::SetActive(containUIMenu, false);
    if (EnemyController* enemy = ui::ChaserOn(createEnemyLeft.Get()))
        enemy->CallAniMenu(enemy->aniRunStart, kChaserRunStartSpeed);
}

void PageMainGame::ClickPlayGameDogecoin(bool playAudio) {
    ClickPlayGame(playAudio);
    // Read in `HandOverToPlay`, after the start animation, so setting it behind the common path is
    // early enough.
    Modules::playDogecoinMode = true;
}

void PageMainGame::StartMainGame() {
    Modules::statusGame = StatusGame::start;
    SetupCharacterStart();
}

// Places hero and chaser for the start animation and records where each must arrive. `mesAniStart`
// marks the animation as running; `StepStartAnimation` then does the moving.
void PageMainGame::SetupCharacterStart() {
    ui::PlaySound(Modules::audioSurprise);
    // Stays 0 when there is no hero or no `HeroController` on him, and the first
    // `StepStartAnimation` then hands over to play at once.
    timeAniStart = 0;
    if (NodeRef node = Modules::mainCharacter) {
        Modules::RemoveModelUseItem(node.Get(), "Skis");
        // Taken before the height changes below: the hero starts at the terrain's height, and the
        // approach brings him back to the height he had.
        pointHeroTarget = node->Position();
        // He turns from the camera to the track where he stood; the surprise plays while he settles.
        node->SetPosition(engine::Vec3(pointHeroTarget.x, Modules::pointHeroTerrain, pointHeroTarget.z));
        node->SetRotation(engine::Quat(1, 0, 0, 0));
        if (HeroController* hero = ui::HeroOn(node.Get()))
            timeAniStart = hero->CallAniMenu(hero->aniOhNoMenu, 1, false);
    }
    runTimeAniStart = 0;
    mesAniStart = true;
    if (NodeRef chaser = createEnemyLeft) {
        if (EnemyController* enemy = ui::ChaserOn(chaser.Get())) {
            // The chaser's own height is used for both the starting place and the target, so it
            // approaches on the level; only x and z come from the controller's points.
            const float height = chaser->Position().y;
            const engine::Vec3 show = enemy->pointShow ? enemy->pointShow->Position() : chaser->Position();
            chaser->SetPosition(engine::Vec3(show.x, height, show.z));
            enemy->CallAniMenu(enemy->aniRun, kChaserShowSpeed);
            pointEnemyLeftTarget = engine::Vec3(enemy->pointX, height, enemy->pointZNear);
        }
    }
    After("HideCarPolice", kHideCarPoliceSeconds, [this] { HideCarPolice(); });
}

void PageMainGame::StepStartAnimation(float dt) {
    // Tested before the time is added: with a clip of 1 s and a `dt` of 0.25 s, four calls move
    // the characters and the fifth hands over.
    if (runTimeAniStart >= timeAniStart) {
        HandOverToPlay();
        return;
    }
    // Scaled by frame time to keep the speed even: a `dt` of 0.02 s gives a step of 0.15 units.
    const float step = kStartApproachSpeed * dt;
    if (NodeRef hero = Modules::mainCharacter) hero->SetPosition(StepToward(hero->Position(), pointHeroTarget, step));
    if (createEnemyLeft)
        createEnemyLeft->SetPosition(StepToward(createEnemyLeft->Position(), pointEnemyLeftTarget, step));
    runTimeAniStart += dt;
}

// Ends the start animation and opens the run. Either the tutorial or the missions panels follow,
// not both.
void PageMainGame::HandOverToPlay() {
    if (containMainGame) CallHook(uiHooks.autoShowRemindTask, *containMainGame);
    mesAniStart = false;
    // The approach stops when the clip's time is up, whether or not the hero has arrived, so he is
    // put on his target here.
    if (NodeRef hero = Modules::mainCharacter) hero->SetPosition(pointHeroTarget);
    ui::PlayLoop(NodeRef(&GetNode()), Modules::audioBackgrond, true);
    Modules::statusGame = StatusGame::play;
    ui::SetActive(containUIPlay, true);
    CreateButtonItemBuys();
    SetupCharacterPlay();
    After("CheckAvatarEnemy", kCheckRivalSeconds, [this] { CheckAvatarEnemy(); });
    UpdateAvatarTop();
    // Both panels go first, since the tutorial branch below leaves them hidden and only the other
    // branch calls `ShowMissionsChallenge`.
    ui::SetActive(panelMissions, false);
    ui::SetActive(panelChallenge, false);
    if (auto* drones = CallFlyCam::Main()) drones->StartFlyCam();
    if (Modules::playDogecoinMode && mesPlayDogeMode) {
        mesPlayDogeMode->SetActive(true);
        if (auto* animator = mesPlayDogeMode->Get<engine::Animator>()) animator->Play("PanelPlayDogecoinPlay");
    } else {
        // Hides the panel explicitly, so that one shown for an earlier run doesn't stay up in an
        // ordinary one.
        ui::SetActive(mesPlayDogeMode, false);
    }
    if (Modules::gameGuide == "YES") {
        StartTutorial();
        // Set outside `StartTutorial`, which returns early without a guide panel; the tutorial's
        // chaser distance applies in that case too.
        Modules::distanceEnemy = kTutorialChaserDistance;
    } else {
        ShowMissionsChallenge();
    }
}

void PageMainGame::SetupCharacterPlay() {
    if (HeroController* hero = ui::RunHero()) {
        hero->SetupShowMenu(0);
        hero->ReStart(0);
    }
    if (EnemyController* enemy = ui::ChaserOn(createEnemyLeft.Get())) enemy->ReStart(false);
}

void PageMainGame::StartTutorial() {
    // Comes before the panel check, so the hoverbike is disallowed even when there is no panel to
    // show.
    SetAllowHoverbike(false);
    if (!panelGameGuide) return;
    panelGameGuide->SetActive(true);
    ui::SetCaption(NodeRef(panelGameGuide->Find("TextGuide")), AllLanguages::playSwipeLeft);
    auto show = [this](const char* child, bool on) { ui::SetActive(NodeRef(panelGameGuide->Find(child)), on); };
    show("ArrowGuide", kMobilePlatform);
    for (const char* key : {"KeyUp", "KeyDown", "KeyLeft", "KeyRight"}) show(key, !kMobilePlatform);
    show("KeySpace", false);
    // The left key's animation goes with the swipe-left caption set above. It is triggered after
    // the loop has made the key visible.
    if (!kMobilePlatform) SetTrigger(panelGameGuide->Find("KeyLeft"), "TriPlay");
}

void PageMainGame::AudoHideChallenge() { ui::SetActive(panelChallenge, false); }

// --- the menu's idle life
// ----------------------------------------------------------------------------------------------

void PageMainGame::RunJumpIdleMenu() {
    // `mesFakeJump` stays set until `StepMenuHero` sees the clip end. A second jump before that
    // would take a height in mid-air as its `originPointJump`.
    if (!ui::IsActive(containUIMenu) || mesFakeJump) return;
    HeroController* hero = ui::RunHero();
    if (!hero) return;
    const bool hoverBike = IsHoverBikeInUse();
    const auto& clips = hoverBike ? hero->aniJumpCable : hero->aniJumpSkis;
    if (!clips.empty()) {
        // Both bounds are valid indices: three clips give 0 and 2. The emptiness test above keeps
        // the upper bound from becoming -1.
        const int pick = engine::Clock::Range(0, static_cast<int>(clips.size()) - 1);
        hero->CallAniMenu(clips[static_cast<size_t>(pick)], kIdleJumpSpeed, false);
    }
    if (!hoverBike) ui::PlaySound(Modules::audioSkisJumpStart);
    // Restarts the height curve, which `StepMenuHero` reads from 0 and adds to the height stored
    // next.
    timeRunJump = 0;
    originPointJump = hero->GetNode().Position().y;
    mesFakeJump = true;
}

void PageMainGame::StepMenuHero(float dt) {
    NodeRef hero = Modules::mainCharacter;
    if (!hero) return;
    if (timeRunJump < static_cast<float>(curveJump.keys.size())) {
        engine::Vec3 p = hero->Position();
        // Built from the stored height and not from the current one, so nothing adds up over the
        // frames: a base of 1 and a curve value of 0.5 give 1.5.
        p.y = originPointJump + curveJump.Evaluate(timeRunJump);
        hero->SetPosition(p);
        timeRunJump += dt;
    }
    HeroController* runner = ui::HeroOn(hero.Get());
    // The jump ends with its clip, not with the curve. The flag is cleared before `ArmIdleJump`,
    // so the next `RunJumpIdleMenu` gets past its guard.
    if (mesFakeJump && runner && !runner->AnimatorIsPlaying()) {
        mesFakeJump = false;
        PlayMenuClip();
        ArmIdleJump();
    }
}

void PageMainGame::StepHoverboardWarning() {
    const double now = GetWorld().GetTime().gameTime;
    if (now - oldTime < timeShowWarning) return;
    // The next wait is drawn and the timer restarted before the conditions are checked, so a
    // reminder that is held back waits a full new interval too.
    timeShowWarning = static_cast<float>(engine::Clock::Range(kWarningMinSeconds, kWarningMaxSeconds));
    oldTime = now;
    // Three boards left still bring the reminder, four don't.
    if (Modules::useSkis || Modules::totalSkis > kWarnAtOrBelowBoards || !buttonHoverboard) return;
    buttonHoverboard->SetActive(true);
    if (auto* warning = buttonHoverboard->Get<WarningHoverboard>()) warning->ShowWarning();
}

void PageMainGame::StepMeterArrow(float dt) {
    // The arrow is the third child, at index 2, so a meter with two children or fewer has none to
    // turn.
    if (backgroundMeter->ChildCount() <= kMeterArrow) return;
    engine::Node* arrow = backgroundMeter->Child(kMeterArrow);
    const engine::Quat target = engine::EulerToQuat(engine::Vec3(0, 0, angleArrowMeter));
    // Closes a share of the remaining angle per frame, so the arrow slows as it nears the target.
    // A `dt` of 0.02 s gives a share of 0.1; from 0.2 s on, the cap of 1 puts it right on the
    // target instead of beyond.
    arrow->SetLocalRotation(glm::slerp(arrow->LocalRotation(), target, std::min(1.0f, kArrowFollow * dt)));
}

void PageMainGame::PayWeekReward() {
    // Read before the payment, so the box shows the place as it stood when the reward was paid.
    const int place = Modules::typeWeekReward;
    // Pays once: the coins are saved together with the week they were paid for.
    const int coins = PayWeeklyReward();
    // Decides about the box only, as the payment has already been made. Place 2 passes and picks
    // index 1 of `kWeekPlaces`; place 0 or 4 shows nothing.
    if (coins == 0 || place < 1 || place > static_cast<int>(kWeekPlaces.size())) return;
    if (!mesWeekReward) return;
    mesWeekReward->SetActive(true);
    auto child = [this](size_t i) {
        return NodeRef(mesWeekReward->ChildCount() > i ? mesWeekReward->Child(i) : nullptr);
    };
    ui::SetText(child(1), kWeekPlaces[static_cast<size_t>(place - 1)]);
    ui::SetCaption(child(2), AllLanguages::menuTitleWeekReward);
    const NodeRef detail = child(3);
    ui::SetCaption(detail, AllLanguages::menuDetailWeekReward);
    // Replaces the caption set just before with the same text, now with the coins filled in; it
    // has to come second for the number to stay.
    ui::SetText(detail, ui::FillPlaceholder(ui::Tr(AllLanguages::menuDetailWeekReward), std::to_string(coins)));
    After("HideMesWeekReward", kHideWeekRewardSeconds, [this] { HideMesWeekReward(); });
}

}  // namespace quorvane
