#pragma once
/// Sound: the coin pitch rule's values, the pool of one-shot sources and every clip, published by the resource
/// registry. A list of clips is picked from at random.
#include "state/modules_forward.h"

namespace quorvane {

struct ModulesAudio {
    static inline float minPitchCoin = 0.75f;  ///< Pitch of a coin sound after a pause.
    static inline float maxPitchCoin = 0.95f;
    static inline float numChangePith = 0.04f;  ///< Pitch step per quickly following coin.
    static inline float pitchCoin = 0.95f;      ///< Pitch of the last coin sound; 0.95 at every run.
    static inline float oldTime = 0;            ///< Time of the last coin sound that set the pitch.
    static inline float oldTimePlayCoin = 0;    ///< Time of the last coin sound played.

    /// The one-shot sources, each a node carrying one sound source.
    static inline NodeList audioSource;

    // Music.
    static inline ClipRef audioBackgrond;  ///< The run.
    static inline ClipRef audioRoadBonus;
    static inline ClipRef audioTempleRun;
    static inline ClipRef audioBGMenu;     ///< Menu and pages.
    static inline ClipRef audioBGOpenBox;  ///< Mystery box, scratch card, new best score.
    static inline ClipRef audioBGWheelSpin;
    // Interface.
    static inline ClipRef audioButton;
    static inline ClipRef audioTapPlay;
    static inline ClipRef audioOpenBox;
    static inline ClipRef audioShowMessage;
    static inline ClipRef audioBuyCoin;
    static inline ClipRef audioUpgrade;
    static inline ClipRef audioTaskDone;
    static inline ClipRef audioSurprise;
    // Hero.
    static inline ClipRef audioSwipeMove;
    static inline ClipRef audioSwipeUp;
    static inline ClipRef audioSwipeDown;
    static inline ClipRef audioSneakerLeft;
    static inline ClipRef audioSneakerRight;
    static inline ClipRef audioSneakerJump;
    static inline ClipRef audioTrapoline;
    static inline ClipRef audioCollider;     ///< Stumble.
    static inline ClipRef audioColliderDie;  ///< Fatal crash.
    static inline ClipRef audioBrokenGlass;
    static inline ClipRef audioTrapClose;
    static inline ClipList audioMissCatchMale;
    static inline ClipList audioMissCatchFemale;
    // Hoverboard and boat.
    static inline ClipRef audioUpSkis;
    static inline ClipRef audioSkisJumpStart;
    static inline ClipRef audioParColSkis;
    static inline ClipRef audioBoatSwipeMove;
    static inline ClipRef audioBoatRun;  ///< Engine loop.
    static inline ClipRef audioBoatSpeedUp;
    static inline ClipRef audioBoatDown;
    static inline ClipRef audioBoatJump;
    // Pickups and events.
    static inline ClipRef audioPickSpinWheel;
    static inline ClipRef audioChallMissDone;
    static inline ClipRef audioBonusText;
    static inline ClipRef audioEatBonusBox;
    static inline ClipRef audioDiamondFrenzy;  ///< Loop while double coins or a delivery bonus run.
    static inline ClipList audioDeliveryBag;
    static inline ClipRef audioParReborn;
    static inline ClipRef audioKeyReborn;
    // Chaser.
    static inline ClipList audioPoStart;  ///< One spoken start call per language.
    static inline ClipList audioPoNear;
    static inline ClipList audioPoFar;
    // Copied by the registry, played by nothing.
    static inline ClipRef audioRocket;
    static inline ClipRef audioCable;
    static inline ClipRef audioJetBall;
    static inline ClipRef audioJetpackStart;
    static inline ClipRef audioSkisJumpLanding;
};

}  // namespace quorvane
