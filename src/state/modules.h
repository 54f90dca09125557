#pragma once
/// `Modules`: the game's one global store. Every part of the game reads and writes its fields directly by name
/// (`Modules::totalCoin`). It is a set of static fields, grouped by concern in the headers included below, plus
/// the shared rules and the saved game's loader and writers declared here.
///
/// Lifecycle: the fields take their defaults when the program starts; `LoadDataSave` overwrites the saved ones
/// once per start; scene components publish their references when they start; `ResetGame` restores the per-run
/// fields at every return to the menu. It owns its lists and none of the scene objects it refers to. Main
/// thread only.
#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "state/game_types.h"
#include "state/modules_audio.h"
#include "state/modules_currency.h"
#include "state/modules_daily.h"
#include "state/modules_environment.h"
#include "state/modules_items.h"
#include "state/modules_online.h"
#include "state/modules_powerups.h"
#include "state/modules_routing.h"
#include "state/modules_run.h"
#include "state/modules_scene_refs.h"
#include "state/modules_settings.h"
#include "state/modules_speed.h"
#include "state/modules_track.h"

namespace quorvane {

/// The chaser's distance step, read and written like an int. While the hero rides a boat the chaser can neither
/// come close nor catch him, so writes below 2 are ignored then.
struct ChaserDistance {
    operator int() const;
    ChaserDistance& operator=(int value);
    ChaserDistance& operator+=(int step) { return *this = int(*this) + step; }
    ChaserDistance& operator-=(int step) { return *this = int(*this) - step; }
};

struct Modules : ModulesSettings,
                 ModulesCurrency,
                 ModulesItems,
                 ModulesPowerUps,
                 ModulesRun,
                 ModulesSpeed,
                 ModulesTrack,
                 ModulesDaily,
                 ModulesPraise,
                 ModulesOnline,
                 ModulesLinks,
                 ModulesRouting,
                 ModulesAdverts,
                 ModulesAudio,
                 ModulesEnvironment,
                 ModulesDrones,
                 ModulesResources,
                 ModulesSceneRefs {
    Modules() = delete;

    /// Over `distanEnemy`: 2 dropped back, 1 close behind, 0 caught.
    static inline ChaserDistance distanceEnemy;

    // --- shared rules ---------------------------------------------------------------------------------------------
    /// Puts the per-run state back before a run started from the menu.
    static void ResetGame();
    /// The value of a digit string, read up to its first non-digit; saturates at the largest int. Callers check
    /// text from outside the game (`IsDigits`) before it gets here.
    static int IntParseFast(std::string_view value);
    /// The duration range (lower, upper) in seconds of a power-up at its upgrade level.
    static engine::Vec2 GetTimeItemUse(TypeItems codeItem);
    /// Raises `speedGame` to the floor that the boosters used in this run give; never lowers it.
    static void UpdateSpeedScoreBooster();
    /// A duration in physics steps, rounded up.
    static int SecondsToTimePerFrame(int seconds);
    /// The icon of a board; the empty code stands for the board on trial, else the equipped one.
    static SpriteRef ChangeIconHoverboard(const std::string& codeSkis);
    /// True when the social-reward character is owned.
    static bool CheckReceivedFB();
    /// Points every server link at `base` (such as "http://host:port").
    static void SetServerAddress(std::string_view base);

    // --- the run flow: the HUD, the revive and game over (defined in src/ui/) ---------------------------------------
    /// The HUD multiplier shows "x" and `xPointPlayer`.
    static void UpdateXPointText();
    /// The multiplier as the HUD shows it; 0 without the HUD text.
    static int GetXScoreNow();
    /// A floating "+N" under `parent` at a local position, gone after `timeDestroy` seconds.
    static void ShowPanelEffectAddPoint(int pointAdd, engine::Vec3 location, const NodeRef& parent, float timeDestroy);
    /// The swipe thresholds of the main page from the sensitivity setting.
    static void UpdateValueSensitivity();
    /// Pays the key price of a revive and revives; false, with nothing changed, when the keys don't suffice.
    static bool HandleReborn();
    /// The revive: clears the track around the hero and puts him back into the run.
    static void RebornNow();
    /// The run-state part of a revive.
    static void RebornGame();
    /// The run is over: banks it and opens the new-high-score page or the first page after a run.
    static void HandleGameOver();
    /// Counts game overs toward the next interstitial advert, and shows it when due.
    static void CheckShowAds();
    /// Ends the one-run trials of equipment.
    static void ResetTrialItems();
    /// Hides `objectHide` and opens the first page after a run that applies.
    static void CheckNextPageGameOver(const NodeRef& objectHide);
    /// The menu's way to a scratch card just won.
    static void ShowScratchCardPage();
    /// The menu's wheel button is enabled only while spins are held.
    static void SetStatusButWheelSpin(const NodeRef& objButton);
    /// The one-time bonus of the first game over.
    static void ShowBonusFirst();
    /// The result box of a run that overtook a rival or the player's own best.
    static void ShowMessageWinRunning();
    /// The win banner over the result box.
    static void ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus,
                                   const std::string& textSpecial);

    // --- the saved game ---------------------------------------------------------------------------------------------
    /// Loads every saved value, once per start, before any scene reference is published.
    static void LoadDataSave();

    static void SaveScore();
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    static void SaveSpinWheel();
    static void SaveBuyDoubleCoin();
    static void SaveBuyStarterPack();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveJetpackHero();
    static void SaveBoatHero();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelJetBall();
    static void SaveLevelSkis();
    static void SaveLevelDouble();
    static void SaveListHeroUnlock();
    static void SaveListSkisUnlock();
    static void SaveListJetpackUnlock();
    static void SaveListBoatUnlock();
    static void SaveListHeroTrial();
    static void SaveListSkisTrial();
    static void SaveListJetpackTrial();
    static void SaveListBoatTrial();
    static void SaveListIDLike();
    static void SaveBonusFacebook();
    static void SaveCheckLanguage();
    static void SaveRateGame();
    static void SaveCheckInviteFB();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();
    static void SaveBonusWinFirst();
    /// The language code and every setting, together.
    static void SaveSettingValue();

    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    /// Takes the track's resume position and saves it, unless no piece can be resumed from.
    static void UpdateIndexRunTerrain();

    /// Stamps the present local date and time under a prefix ("GetKey", "GetSkis").
    static void SaveNewDateTime(const std::string& firstSave);
    /// The date and time stamped under a prefix; a missing part is the present one, and numbers that form no
    /// date read as now.
    static engine::SystemTime LoadOldDateTime(const std::string& firstSave);

    // --- sound and scene helpers --------------------------------------------------------------------------------
    // Each tolerates a missing object: a null clip, pool, node, placement or bone does nothing or gives null.

    /// Plays a clip once on the first idle source of `audioSource`, at pitch 1, or at the coin pitch when
    /// `typeCoin`: coin sounds are at least 0.1 s of game time apart and rise by `numChangePith` while they follow
    /// within 0.5 s, up to `maxPitchCoin`. Nothing plays (and the pitch stays) with effects off, and a sound finding
    /// every source busy is dropped: none is cut short.
    static void PlayAudioClipFree(const ClipRef& audio, bool typeCoin = false);
    /// Loops a clip on the node, at the music volume (`typeBackground`) or the effects volume, replacing its
    /// previous loop; gives the node a sound source when it has none.
    static void PlayAudioClipLoop(const ClipRef& audio, engine::Node* tran, bool typeBackground, bool playAwake);
    /// Stops the node's sound source; the clip stays set.
    static void StopAudioClipLoop(engine::Node* tran);
    /// The first descendant with that name, depth first, children in order.
    static engine::Node* GetChildGameObject(engine::Node* obj, std::string_view name);
    /// Puts a copy of an item template (which carries an `ItemAddHero`) on the hero's bone for his body, named
    /// `nameItem`, at the placement recorded for that body; the hero's own node when the bone is missing. Null,
    /// with nothing attached, when the item has no placement for the body.
    static engine::Node* SetModelUseItem(engine::Node* tran, const std::string& codeBody, engine::Node* itemAdd,
                                         const std::string& nameItem);
    /// Destroys the first descendant named `nameItem`.
    static void RemoveModelUseItem(engine::Node* tran, std::string_view nameItem);
    static engine::Node* GetModelUseItem(engine::Node* tran, std::string_view nameItem);
    /// Deactivates the first descendant named `nameItem`, keeping it for later, and returns it.
    static engine::Node* HideModelUseItem(engine::Node* tran, std::string_view nameItem);
    /// Moves the node, and with `includeChildren` its whole subtree, to the named layer.
    static void SetLayer(engine::Node* parent, std::string_view layerName, bool includeChildren);
    /// Switches every renderer of the subtree on or off, leaving alone the children named in `nameStop` and all
    /// below them.
    static void SetAllRenderer(engine::Node* tran, const StringList& nameStop, bool status);
};

inline ChaserDistance::operator int() const { return Modules::distanEnemy; }

inline ChaserDistance& ChaserDistance::operator=(int value) {
    constexpr int kDroppedBack = 2;
    if (Modules::useBoat && value < kDroppedBack) return *this;
    Modules::distanEnemy = value;
    return *this;
}

}  // namespace quorvane
