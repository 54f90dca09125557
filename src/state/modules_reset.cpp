/*
 * Puts the shared run state back to its starting values and brings the scene into line with them.
 * `ResetGame` writes the static fields of `Modules` directly, switches off or empties the panels
 * it holds references to, and leaves other subsystems to the callbacks in `stateHooks`. Fields are
 * set before the hooks that may read them, so moving a hook up can expose it to values of the
 * previous run. Node references are tested before use, so a panel that is not published is
 * skipped.
 */
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "state/state_hooks.h"

namespace quorvane {
namespace {

/// The tutorial's first instruction; the run flow rewrites it in the player's language as the steps advance.
constexpr const char* kTutorialFirstText = "Swipe left";
constexpr float kPitchCoinAtStart = 0.95f;
// Equals the initial value of `speedGame`; keep the two the same, or the first run after a launch
// could differ from later ones.
constexpr float kSpeedAtStart = 0.75f;

void Deactivate(const NodeRef& node) {
    if (node) node->SetActive(false);
}

// Empties a container but keeps the container itself, so its reference stays valid for the next
// run's entries.
void DestroyChildren(const NodeRef& parent) {
    if (!parent) return;
    for (const auto& child : parent->Children()) parent->GetWorld().Destroy(child.get());
}

/// Shows the tutorial overlay from its first step again.
void RestartTutorialPanel() {
    // Comes before the panel test, so the step goes back to 0 even when there is no overlay to
    // show.
    Modules::stepGuide = 0;
    const NodeRef& panel = Modules::panelGameGuide;
    if (!panel) return;
    // Wakes every direct child first; the buy icon's node therefore stays active below and only
    // its image is switched off.
    for (const auto& child : panel->Children()) child->SetActive(true);
    if (auto* text = panel->Find("TextGuide")) CallHook(stateHooks.setLabelText, *text, kTutorialFirstText);
    if (auto* arrow = panel->Find("ArrowGuide")) arrow->SetLocalEuler(engine::Vec3(0));
    if (auto* icon = panel->Find("IconItemBuy")) CallHook(stateHooks.setImageEnabled, *icon, false);
}

void ClearPowerUpFlags() {
    // The list is written out by hand: a new power-up flag has to be added here, or it stays set
    // into the next run.
    for (bool* flag : {&Modules::useSkis, &Modules::usePower, &Modules::useMagnet, &Modules::useRocket,
                       &Modules::useJumper, &Modules::useXPoint, &Modules::useCable, &Modules::useJetBall,
                       &Modules::useBonus, &Modules::useTemple, &Modules::useDouble, &Modules::useBoat})
        *flag = false;
}

void ClearPraiseFlags() {
    for (bool* flag : {&Modules::mesNormalTextGood, &Modules::mesNormalTextAwesome, &Modules::mesNormalTextPerfect,
                       &Modules::mesNormalTextExellent, &Modules::mesBonusTextAwesome, &Modules::mesBonusTextPerfect})
        *flag = false;
}

}  // namespace

void Modules::ResetGame() {
    maxSpeedGame = maxSpeedOrigin;
    statusGame = StatusGame::menu;
    startBonusRoad = false;
    speedGame = kSpeedAtStart;
    // Neutral values: the multiplier rests at 1, the three terms below at 0.
    speedAddMoreUse = 1;
    speedBoatUp = speedSneakerJump = speedBuleArrow = 0;

    timePlayer = 0;
    coinPlayer = 0;
    scorePlayer = 0;
    xPointPlayer = 1;
    xPointSecretBox = 0;
    // With 1, `UpdateSpeedScoreBooster` computes index 1 - 2 = -1 and applies no speed floor.
    countScoreUse = 1;
    xDiamondSecretBox = 1;
    useHoverSecretBox = 0;

    ClearPowerUpFlags();
    allowUseHoverbike = true;
    lockControll = false;
    distanceEnemy = 1;  // takes, since the boat flag is now clear

    timeSaveMe = 0;
    totalMysteryBox = 0;
    pitchCoin = kPitchCoinAtStart;
    // Zero means that no coin has sounded yet, so the first coin sound of the run starts at
    // `minPitchCoin` instead of climbing on from the last run.
    oldTime = 0;
    showScorePlay = false;
    runGameOverEffect = false;
    getPointFirst = false;
    effectBonusCard = false;

    CallHook(stateHooks.resetMissions);
    CallHook(stateHooks.resetChallenge);
    Deactivate(panelCrackGlass);
    CallHook(stateHooks.startLoadListEnemy);
    for (const NodeRef* panel : {&panelHighScoreNow, &panelBonus, &panelBGEffectBonus, &panelTextEffectBonus,
                                 &panelTextEffectWinLose, &parentResultOnline})
        Deactivate(*panel);
    if (gameGuide == "YES") RestartTutorialPanel();

    DestroyChildren(containButtonBuy);
    DestroyChildren(containMesItems);
    // Needs `xPointPlayer` to be back at 1 already, as set above.
    CallHook(stateHooks.updateXPointText);
    CallHook(stateHooks.resetAllItems);

    runTimeShowAdsSaveMe = 0;
    ClearPraiseFlags();
    scoreBonusRoadRun = 0;

    Deactivate(panelChangeSky);
    colorBGChangeMap.w = 0;  // the fade starts clear; its colour stays
    if (matBGChangeMap) CallHook(stateHooks.setMaterialColor, *matBGChangeMap, colorBGChangeMap);

    useSkisAfterBuy = false;
    reloadItemBuy = false;
    // Only the current page names are emptied; their `Old` counterparts keep what they hold.
    nextPageOpenBox.clear();
    nextPageScratchCard.clear();
    winRunning = 0;
    playDogecoinMode = false;
    useTakeBag = false;

    CallHook(stateHooks.taskResetOneRun);
    if (containMainGame) CallHook(stateHooks.stopAudioClipLoop, *containMainGame);
}

}  // namespace quorvane
