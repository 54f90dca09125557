// The timed power-ups as the hero wears them: sneakers, magnet, score multiplier, double coins and the secret
// box's share of the multiplier. Each starts at its pickup and opens its timer panel on the HUD; the panel owns
// the clock and calls the end routine here when the time is up. A second pickup while one runs re-arms the panel
// and repeats the start, which never attaches a second model.
#include <array>

#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "hero/equipment.h"
#include "hero/hero_controller.h"
#include "hero/hero_hooks.h"
#include "hero/power_ups.h"
#include "state/modules.h"
#include "world/terrain_controller.h"

namespace quorvane {
namespace {

// Seconds from a multiplier pickup to the redraw of its text. `xPointPlayer` itself changes at
// once; just the display waits.
constexpr float kMultiplierRefresh = 0.3f;
constexpr float kSecretBoxSeconds = 60;

/// The secret box's multiplier steps and the sign each one shows.
struct SecretBoxPrize {
    int value;
    NodeRef* sign;
};
// Each entry holds the address of a `Modules` sign, not a copy, so the sign is read when a box is
// opened and may be assigned after this table is built. The draw in `RunPowerUp` uses the fixed
// range 0 to 4, which has to change together with the number of entries.
const std::array<SecretBoxPrize, 5> kSecretBoxPrizes{{{30, &Modules::mesMultiplyX30},
                                                      {50, &Modules::mesMultiplyX50},
                                                      {80, &Modules::mesMultiplyX80},
                                                      {100, &Modules::mesMultiplyX100},
                                                      {150, &Modules::mesMultiplyX150}}};

// Tells the run families on foot or on a board from all other kinds (flights, trampoline, falls),
// for which the magnet and sneaker code below handles the clip differently.
bool OnGroundFamily(TypeAniRun family) {
    using K = TypeAniRun;
    return family == K::runNormal || family == K::runMagnet || family == K::runSkis || family == K::runSkisMagnet;
}

// Works on a copy, so the template sign stays as it is for the next box. If the sign or its
// container is missing, nothing is shown, but the caller still adds the prize.
void ShowSign(const NodeRef& sign) {
    if (!sign || !Modules::containMesBoom) return;
    engine::Node* copy = sign->GetWorld().Clone(*sign, Modules::containMesBoom.Get());
    copy->SetLocalPosition(engine::Vec3(0));
    copy->SetActive(true);
}

}  // namespace

// An icon whose place lies past the end of the list gives an empty sprite instead of a read out of
// bounds; the panel hook is called either way.
void OpenItemPanel(TypeItems code, PanelIcon icon) {
    const auto entry = static_cast<size_t>(icon);
    const auto& icons = Modules::listIconItem;
    CallHook(heroHooks.setPanelShowItem, code, entry < icons.size() ? icons[entry] : SpriteRef());
}

void HeroController::RunPowerUp(TypeItems kind, float pointXItems) {
    switch (kind) {
        case TypeItems::sneaker:
            PowerUpCounts(tasks::kSneaker);
            // `usePower` is what keeps a second pickup from attaching the shoes again. The panel
            // call stands outside the test, because a repeat still has to re-arm the clock.
            if (!Modules::usePower) {
                if (Modules::itemShoeLeft)
                    AttachItemModel(GetNode(), codeBody, *Modules::itemShoeLeft, slot::kShoeLeft);
                if (Modules::itemShoeRight)
                    AttachItemModel(GetNode(), codeBody, *Modules::itemShoeRight, slot::kShoeRight);
                Modules::usePower = true;
                RefreshRunClip();
            }
            OpenItemPanel(TypeItems::sneaker, PanelIcon::sneaker);
            return;
        case TypeItems::magnet:
            PowerUpCounts(tasks::kMagnet);
            // The test needs the flag from before this pickup, so the flag goes up after it. It
            // goes up even when there is no magnet model to attach.
            if (!Modules::useMagnet && Modules::itemMagnet)
                AttachItemModel(GetNode(), codeBody, *Modules::itemMagnet, slot::kMagnet);
            Modules::useMagnet = true;
            OpenItemPanel(TypeItems::magnet, PanelIcon::magnet);
            SetAniAddMagnet();
            return;
        case TypeItems::xpoint: {
            PowerUpCounts({});
            const int add = Modules::GetXScoreNow();
            // The end routine does not subtract `add`: `RemoveXPointItem` rebuilds the total from
            // `countScoreUse` and the secret box's share, so the amount need not be remembered
            // here.
            Modules::xPointPlayer += add;
            CallHook(heroHooks.showPanelEffectAddPoint, add);
            After("UpdateXPoint", kMultiplierRefresh, [] { Modules::UpdateXPointText(); });
            Modules::useXPoint = true;
            OpenItemPanel(TypeItems::xpoint, PanelIcon::multiplier);
            return;
        }
        case TypeItems::doubleCoin:
            PowerUpCounts({});
            UseDoubleCoin();
            return;
        case TypeItems::secretBox: {
            // `Range` includes both ends, so 0 to 4 reaches each of the five prizes.
            const SecretBoxPrize& prize = kSecretBoxPrizes[static_cast<size_t>(engine::Clock::Range(0, 4))];
            ShowSign(*prize.sign);
            // At a multiplier of 1 the prize replaces the 1 instead of adding to it: X30 adds 29,
            // and 1 becomes 30. At 5 the full 30 is added, giving 35.
            const int add = Modules::GetXScoreNow() == 1 ? prize.value - 1 : prize.value;
            // The same amount goes into the share and into the total, which lets
            // `RemoveXPointSecretBox` take it out again. Shares of several boxes add up and leave
            // together.
            Modules::xPointSecretBox += add;
            Modules::xPointPlayer += add;
            Modules::UpdateXPointText();
            // Without this, the timer of an earlier box would end the new one before its 60
            // seconds are over.
            CancelTimer("RemoveXPointSecretBox");
            After("RemoveXPointSecretBox", kSecretBoxSeconds, [this] { RemoveXPointSecretBox(); });
            return;
        }
        case TypeItems::jetpack:
        case TypeItems::trampoline:
        case TypeItems::hoverbike:
        case TypeItems::jetball:
            StartFlying(kind, pointXItems);
            return;
        default:
            return;
    }
}

// The loop is started on the main camera's node, the same node `PlayRunMusic` uses to bring the
// run music back. Without a main camera the power-up runs without its music.
void HeroController::UseDoubleCoin() {
    Modules::useDouble = true;
    ShowPraiseText(Modules::textDiamond);
    OpenItemPanel(TypeItems::doubleCoin, PanelIcon::doubleCoin);
    if (auto* camera = engine::Camera::Main(GetWorld()))
        CallHook(heroHooks.playAudioClipLoop, camera->GetNode(), Modules::audioDiamondFrenzy, true);
}

// With `setAudio` false the flag drops but the music that is playing is left alone.
void HeroController::RemoveDoubleCoinItem(bool setAudio) {
    Modules::useDouble = false;
    if (setAudio) PlayRunMusic();
}

void HeroController::PlayRunMusic() {
    auto* camera = engine::Camera::Main(GetWorld());
    if (!camera) return;
    ClipRef music = Modules::audioBackgrond;
    const auto& bagMusic = Modules::audioDeliveryBag;
    // A hero with a bag gets a random track of the bag list, and the background music if that list
    // is empty. The `- 1` is needed because `Range` includes its upper end: three tracks draw 0 to
    // 2.
    if (useBag && !bagMusic.empty())
        music = bagMusic[static_cast<size_t>(engine::Clock::Range(0, int(bagMusic.size()) - 1))];
    CallHook(heroHooks.playAudioClipLoop, camera->GetNode(), music, true);
}

// Does nothing while another clip than a basic run clip plays or the current kind is not a run, so
// jumps and one-off clips are not cut short.
void HeroController::RefreshRunClip() {
    if (!CheckAniRunBasic() || !IsRunKind(typeAniRun)) return;
    PlayRunClip(RunClip(*this, typeAniRun, Look()));
}

// Moves the current family to its magnet twin and keeps the rest of the state. Kinds without a
// case, such as a family that already has the magnet, keep their clip, which makes a repeated
// pickup harmless here.
void HeroController::SetAniAddMagnet() {
    using K = TypeAniRun;
    switch (typeAniRun) {
        case K::runNormal:
            typeAniRun = K::runMagnet;
            break;
        case K::runSkis:
            typeAniRun = K::runSkisMagnet;
            break;
        case K::runRocket:
            typeAniRun = K::runRocketMagnet;
            break;
        case K::runCable:
            typeAniRun = K::runCableMagnet;
            break;
        case K::runJetBall:
            typeAniRun = K::runJetBallMagnet;
            break;
        default:
            ResetDown(false, false);
            return;
    }
    // The flying families change their clip in the air too; on the ground the run clip changes unless a one-off
    // clip plays, whose end returns to the new family.
    if (!OnGroundFamily(typeAniRun) || CheckAniRunBasic()) PlayRunClip(RunClip(*this, typeAniRun, Look()));
    ResetDown(false, false);
}

// The way back from `SetAniAddMagnet`. `typeAniRun` changes at once even if the clip may not, so
// whatever next plays the run clip picks the family without the magnet.
void HeroController::SetAniRemoveMagnet() {
    using K = TypeAniRun;
    switch (typeAniRun) {
        case K::runMagnet:
            typeAniRun = K::runNormal;
            break;
        case K::runSkisMagnet:
            typeAniRun = K::runSkis;
            break;
        case K::runRocketMagnet:
            typeAniRun = K::runRocket;
            break;
        case K::runCableMagnet:
            typeAniRun = K::runCable;
            break;
        case K::runJetBallMagnet:
            typeAniRun = K::runJetBall;
            break;
        default:
            ResetDown(false, false);
            return;
    }
    const bool groundFamily = OnGroundFamily(typeAniRun);
    // A ground family also waits for the end of a jump: runMagnet becomes runNormal in mid-jump,
    // but the jump clip plays on. runRocketMagnet changes to the runRocket clip straight away.
    if (!groundFamily || (doneJumpHero && CheckAniRunBasic())) PlayRunClip(RunClip(*this, typeAniRun, Look()));
    ResetDown(false, false);
}

void HeroController::RemovePowerItem() {
    Modules::usePower = false;
    RemoveItemModel(GetNode(), slot::kShoeLeft);
    RemoveItemModel(GetNode(), slot::kShoeRight);
    // The shoes are gone by now in any case; just the clip change is held back during a jump, a
    // bonus or temple stretch, or a flight.
    if (!doneJumpHero || Modules::useBonus || Modules::useTemple || !OnGroundFamily(typeAniRun)) return;
    RefreshRunClip();
}

// With `setAni` false, `typeAniRun` stays in its magnet family although the model and the flag are
// gone.
void HeroController::RemoveMagnetItem(bool setAni) {
    Modules::useMagnet = false;
    RemoveItemModel(GetNode(), slot::kMagnet);
    if (setAni) SetAniRemoveMagnet();
}

void HeroController::RemoveXPointItem() {
    if (Modules::useXPoint) {
        // A secret box that is still running keeps its share: with `countScoreUse` 5 and a share
        // of 30 the total returns to 35. The test of the flag makes a second call leave the total
        // alone.
        Modules::xPointPlayer = Modules::countScoreUse + Modules::xPointSecretBox;
        Modules::UpdateXPointText();
    }
    Modules::useXPoint = false;
}

void HeroController::RemoveXPointSecretBox() {
    // The secret box's share leaves only when something is left of the multiplier.
    const int rest = Modules::xPointPlayer - Modules::xPointSecretBox;
    if (rest <= 0) return;
    Modules::xPointPlayer = rest;
    Modules::xPointSecretBox = 0;
    Modules::UpdateXPointText();
}

// The resting value is 1, as in `ResetItemUse`, while the hover counterpart rests at 0.
void HeroController::RemoveXDiamondSecretBox() { Modules::xDiamondSecretBox = 1; }
void HeroController::RemoveHoverSecretBox() { Modules::useHoverSecretBox = 0; }

// Strips the worn models and ends the secret box effects with their timers. It does not touch
// `usePower`, `useMagnet` or the flags of the flights.
void HeroController::ResetItemUse() {
    engine::Node& self = GetNode();
    for (std::string_view worn : {slot::kSkis, slot::kShoeLeft, slot::kShoeRight, slot::kMagnet, slot::kRocket,
                                  slot::kParasol, slot::kCable, slot::kJetBall})
        RemoveItemModel(self, worn);
    // `skisHide` may point at the board model just removed, so it must not outlive it.
    skisNow = boatNow = skisHide = nullptr;
    CancelTimer("RemoveHoverSecretBox");
    Modules::useHoverSecretBox = 0;
    CancelTimer("RemoveXDiamondSecretBox");
    Modules::xDiamondSecretBox = 1;
    // A timer left running would fire later and take away the share of a box opened since.
    CancelTimer("RemoveXPointSecretBox");
    Modules::xPointSecretBox = 0;
    Modules::xPointPlayer = Modules::countScoreUse;
    Modules::UpdateXPointText();
}

void HeroController::LendTutorialBoard() {
    // Applies at step 5 of the guide and just to a player without a board, so an existing stock is
    // not overwritten with 1.
    if (Modules::gameGuide != "YES" || Modules::stepGuide != 5 || Modules::totalSkis >= 1) return;
    // Lent, not given: the mount the step asks for takes it again.
    Modules::totalSkis = 1;
}

void HeroController::PlaySneakerLeft() { PlaySound(Modules::audioSneakerLeft); }
void HeroController::PlaySneakerRight() { PlaySound(Modules::audioSneakerRight); }

}  // namespace quorvane
