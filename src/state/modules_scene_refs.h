#pragma once
/// References to scene objects, published by the components that own them when they start. Each reads as null
/// until then, and again once its object is destroyed. Texts and images are the nodes that carry them.
#include "state/modules_forward.h"

namespace quorvane {

/// Published by the resource registry in the loading scene, which lives on into the main scene.
struct ModulesResources {
    static inline std::vector<SpriteRef> listIconItem;   ///< Power-up icons by item index.
    static inline std::vector<SpriteRef> listIconBonus;  ///< Reward icons by `BonusIndex`.
    static inline SpriteRef iconHeadStart;
    static inline SpriteRef iconScoreBooster;

    static inline NodeRef parUnlockB;    ///< Effect when an item is bought or unlocked.
    static inline NodeRef parWaterDown;  ///< Splash when the hero falls into water.
    static inline NodeRef mesDiamondDeduction;
    static inline NodeRef mesDiamondIncrease;
    static inline NodeRef effectCatchFlyCam;
    static inline NodeRef hoverSecretBox1;
    static inline NodeRef hoverSecretBox2;

    // Copied by the registry, shown by nothing.
    static inline NodeRef parUnlockA;
    static inline std::shared_ptr<const engine::Mesh> mesCoinNormal;
    static inline std::shared_ptr<const engine::Mesh> mesCoinDouble;
    static inline NodeRef mesX2Diamonds;
    static inline NodeRef mesX4Diamonds;
    static inline NodeRef mesMultiplyX12;
    static inline NodeRef mesMultiplyX18;
    static inline NodeRef mesMultiplyX30;
    static inline NodeRef mesMultiplyX50;
    static inline NodeRef mesMultiplyX80;
    static inline NodeRef mesMultiplyX100;
    static inline NodeRef mesMultiplyX150;
    static inline NodeRef mesYouRock;
    static inline NodeRef mesBikerPride;

    /// Published by the loading scene's start-up: the object carrying the rivals component, kept into the main scene.
    static inline NodeRef listResources;
};

/// Published by the main page when it wakes in the main scene.
struct ModulesSceneRefs {
    // Page containers.
    static inline NodeRef containMainGame;
    static inline NodeRef containHeroConstruct;
    static inline NodeRef containAchievement;
    static inline NodeRef containShopItem;
    static inline NodeRef containHighScore;
    static inline NodeRef containOpenBox;
    static inline NodeRef containWheelSpin;
    static inline NodeRef containScratchCard;
    static inline NodeRef containRank;

    // HUD texts and images.
    static inline NodeRef textCoinPlay;
    static inline NodeRef textScorePlay;
    static inline NodeRef textXPointPlay;
    static inline NodeRef textHighScore;
    static inline NodeRef textWorldScore;
    static inline NodeRef avatarTop;
    static inline NodeRef flagTop;

    // Panels and dialogs.
    static inline NodeRef panelShowEatItemsLeft;   ///< Timer-panel template, left column.
    static inline NodeRef panelShowEatItemsRight;  ///< Right column.
    static inline NodeRef panelEffectAddPoint;     ///< Floating score text template.
    static inline NodeRef panelHighScoreNow;       ///< The run's rival panel.
    static inline NodeRef panelGameGuide;          ///< The tutorial overlay.
    static inline NodeRef panelMissions;
    static inline NodeRef panelChallenge;
    static inline NodeRef panelBonus;        ///< The reward pop-up.
    static inline NodeRef panelCrackGlass;   ///< May be absent.
    static inline NodeRef containMesItems;   ///< Parent of the power-up timer panels.
    static inline NodeRef containButtonBuy;  ///< Parent of the in-run buy buttons.
    static inline NodeRef containEffectAddPoint;
    static inline NodeRef containMesBoom;  ///< Parent of the run's coin-change texts.
    static inline NodeRef mesSaveMeBox;
    static inline NodeRef mesSaveMeFullBox;
    static inline NodeRef mesNotEnoughKey;
    static inline NodeRef bonusFirstBox;
    static inline NodeRef resultOnlineBox;
    static inline NodeRef panelBGEffectBonus;
    static inline NodeRef panelTextEffectBonus;
    static inline NodeRef panelTextEffectWinLose;
    static inline NodeRef parentResultOnline;
    static inline NodeRef panelFakeCity;
    static inline NodeRef panelFakeTemple;
    static inline NodeRef buttonHoverboard;
    static inline NodeRef panelChangeSky;

    // Item models worn by the hero.
    static inline NodeRef itemShoeLeft;
    static inline NodeRef itemShoeRight;
    static inline NodeRef itemMagnet;
    static inline NodeRef itemRocket;
    static inline NodeRef itemCable;
    static inline NodeRef itemJetBall;

    // Effects.
    static inline NodeRef parReborn;
    static inline NodeRef parSkisCollider;
    static inline NodeRef parSpeedFly;

    // Published elsewhere.
    static inline NodeRef mainCharacter;      ///< The run's hero (the main page builds it).
    static inline NodeRef modelResultOnline;  ///< The winner model of the result dialog.
    static inline NodeRef textDebug;          ///< The debug overlay's text.
};

}  // namespace quorvane
