#pragma once
/// The main page: the menu, the start of a run, the player's input during it, the run display and the road from
/// a crash to the menu. It is the page every other page returns to.
///
/// It sits on the main page's camera object, below the main container's "CamContent", beside the camera, the
/// track and the drone caller. When it wakes it publishes the scene's pages, texts, panels and boxes into
/// `Modules`; its first frame resets the game to the menu, which it does again at every return from a run, building
/// the menu scene (hero, chaser, props) afresh. Lives as long as the main scene.
///
/// One class over several files, each named for what it does: page_main_game.cpp (publishing, the frame and the
/// boxes), page_main_menu.cpp (the menu and its buttons), page_main_start.cpp (tap to play, the start and the
/// tutorial), page_main_input.cpp (swipes and keys), page_main_hud.cpp (the run display and the score post).
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "state/modules_forward.h"
#include "ui/touch_steer.h"
#include "ui/ui_hooks.h"

namespace quorvane {

class PageMainGame : public engine::Component {
public:
    // --- published into Modules when the page wakes (same names there) ------------------------------------------
    NodeRef containMainGame, containHeroConstruct, containAchievement, containShopItem, containHighScore,
        containOpenBox, containWheelSpin, containScratchCard, containRank;
    NodeRef textCoinPlay, textScorePlay, textXPointPlay, textHighScore, textWorldScore;
    NodeRef containMesItems, containButtonBuy, containEffectAddPoint, containMesBoom, containFlyCam, containTraps,
        containSeaTraps;
    NodeRef panelChangeSky, matBGChangeMap;
    engine::Color colorBGChangeMap{1}, colorFogNormal{1}, colorFogTemple{1};
    NodeRef panelShowEatItemsLeft, panelShowEatItemsRight, panelEffectAddPoint;
    NodeRef panelHighScoreNow, panelGameGuide, panelMissions, panelChallenge, panelBonus, panelCrackGlass,
        panelBGEffectBonus, panelTextEffectBonus, panelTextEffectWinLose;
    NodeRef parSpeedFly, parReborn, parSkisCollider;
    NodeRef mesSaveMeBox, mesSaveMeFullBox, mesNotEnoughKey, bonusFirstBox, resultOnlineBox, parentResultOnline;
    NodeRef itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable, itemJetBall;
    NodeRef panelFakeCity, panelFakeTemple, buttonHoverboard, parentTextEffect, parentShowHide;
    NodeList textGood, textAwesome, textPerfect, textExcellent, textDiamond, textStartMove, textRoadBonus, textDelivery;
    NodeRef avatarTop, flagTop;

    // --- kept on the page ------------------------------------------------------------------------------------------
    NodeRef containUIMenu;  ///< Root of the menu interface.
    NodeRef containUIPlay;  ///< Root of the run display.
    NodeRef textTotalSkis, textTotalKeys;
    NodeRef textTotalCoins, textBestScore;  ///< The menu's coins and best score.
    NodeRef mesSetting, mesPauseGame, getSkisBox, getKeysBox, missionsBox, challengeBox, listLanguageBox, mesCountTime,
        rateBox, shareFBBox, inviteFBBox, listTaskBox, mesBuyHoverMore, mesBuyScoreMore;
    NodeRef parentCam;                      ///< Moved to the track's height when the menu is built.
    NodeRef policeCar, seaPath, enemyLeft;  ///< Templates of the menu props and of the chaser.
    engine::Vec3 pointPoliceCar{0}, pointStartEnemyLeft{0};
    NodeRef butWheelSpin, backgroundMeter, frameScorebooster, mesWeekReward, mesPlayDogeMode, iconButSkis, iconMesSkis,
        bagController;
    NodeRef panelIconMe, myAvatar, myFlag, myBadge, parentSkis, parentKey, textSkis, textKey, textNeedKeys,
        textTotalKeySave, panelShowBuyItems;
    /// Captions refreshed by `ChangeAllLanguage`.
    NodeRef textTapToPlay, textButMission, textButChallenge, textButTask, textButTopRun, textButHero, textButShop,
        textButHighScore, textButApply, textButCancel, textButSpin, textTitleBonusFirst, textContentBonusFirst,
        textButtonBonusFirst, textNoteGetFree;
    NodeRef textButFree;  ///< The free-video button's caption ("FREE"), in the language chosen.

    // --- input -------------------------------------------------------------------------------------------------------
    float minSwipeDistX = 50, minSwipeDistY = 50;  ///< Shortest swipe on the 480 x 800 screen, after sensitivity.
    float originSwipeDistX = 50, originSwipeDistY = 50;
    TouchSteer touch;

    // --- run start, menu hero, warnings ----------------------------------------------------------------------------
    float angleArrowMeter = 0;
    double oldTime = 0;
    float timeShowWarning = 25;
    int oldValueSkis = 0, oldValueKeys = 0;
    int maxTime = 5, Runtime = 0;  ///< Checks for the rival list.
    int timeWaitTop = 5, runTimeWait = 0;
    engine::Vec2 timeRanJump{5, 15};  ///< Seconds between the menu hero's idle jumps.
    engine::AnimationCurve curveJump;
    bool mesFakeJump = false;
    float originPointJump = 0, timeRunJump = 0;
    bool mesAniStart = false;
    float timeAniStart = 1, runTimeAniStart = 0;
    NodeRef createEnemyLeft, carPolice, seaPathUse;
    engine::Vec3 pointHeroTarget{0}, pointEnemyLeftTarget{0};
    bool firstChangeBadge = true;

    static void Describe(engine::Fields<PageMainGame>& fields);

    // --- page_main_game.cpp ---------------------------------------------------------------------------------------
    void ChangeAllLanguage();
    /// None of the page's boxes is open.
    bool CheckNoMessageShow() const;
    void DisableMessageBox();

    // --- page_main_menu.cpp -----------------------------------------------------------------------------------------
    /// Back to the menu: the run display off, the menu scene built afresh, the per-run state reset.
    void ResetGame();
    void CreateCharacters();
    bool CheckExistHero(const std::string& codeHero) const;
    /// Starts the run another page's play button asked for.
    void CheckTapNow();
    void HideCarPolice();
    void ShowRateBox();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonRankingClick();
    void ButtonRankClick();
    void ButtonSpinWheel();
    void ButtonSettingClick();
    void ButtonPauseGameClick();
    void ButtonSkisMenuClick();
    void ButtonKeyMenuClick();
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    void ButtonTaskClick();
    void ButtonRateClick();
    void ButtonShareFacebook();
    void ButtonViewAdsClick();

    // --- page_main_start.cpp ----------------------------------------------------------------------------------------
    void ClickPlayGame(bool playAudio);
    void ClickPlayGameDogecoin(bool playAudio);
    /// The end of the page's play animation: the start animation of the run begins.
    void StartMainGame();
    void SetupCharacterStart();
    void SetupCharacterPlay();
    void RunJumpIdleMenu();
    void AudoHideChallenge();

    // --- page_main_input.cpp ----------------------------------------------------------------------------------------
    void InputButtonDown(engine::Vec2 pointer);
    void InputButtonStay(engine::Vec2 pointer);
    void InputButtonUp();
    /// The hoverboard: used when one is held or riding, else the box that sells one opens.
    void UseHoverboard();

    // --- page_main_hud.cpp ------------------------------------------------------------------------------------------
    void UpdateMyInfo();
    void CheckAvatarEnemy();
    void UpdateAvatarEnemy();
    void UpdateAvatarTop();
    void ShowMissionsChallenge();
    void EffectAddSkisKeys();
    void UpdateNewTotalSkis();
    void UpdateNewTotalKey();
    void HideMesWeekReward();
    void UpdateKeys();
    void UpdateNeedKeys(int total);
    /// A new weekly or contest best goes to the game server at once.
    void UpdateScoreNow();

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void OnFrame() override;

    void FindContainers();
    void Publish() const;
    void RefreshMenu();
    void ShowTotals();
    /// The key and escape part of the frame; false when escape met an open box and the frame ends there.
    bool ReadKeys();
    void ReadPointer();
    void StepStartAnimation(float dt);
    void HandOverToPlay();
    void StartTutorial();
    void StepHoverboardWarning();
    void StepMenuHero(float dt);
    void StepMeterArrow(float dt);
    void PayWeekReward();
    void PlayMenuClip() const;
    void ArmIdleJump();
    /// Shows another page in place of the menu, with the button sound.
    void OpenPage(const NodeRef& container);
    /// Opens a box of the menu with the button sound.
    void OpenMenuBox(const NodeRef& box);
    // Scene-bound forms of the operations that take a flag.
    void ClickPlayGameHandler(int playAudio) { ClickPlayGame(playAudio != 0); }
    void ClickPlayGameDogecoinHandler(int playAudio) { ClickPlayGameDogecoin(playAudio != 0); }

    bool touchHeld = false;  ///< A press on the play area is down.
};

}  // namespace quorvane
