#pragma once
/// The wheel of luck: one spin (`Modules::totalWheelSpin`) for one of twelve prizes. Holding the spin button
/// longer (up to a second) gives more turns and a longer spin; the prize is drawn at the release and the wheel is
/// then turned so that the drawn sector stops under the pointer, which only mirrors what passes it. The prize is
/// paid on the frame after the stop; a tap then spins again while spins remain, or leaves by the wheel's route.
/// A box or card prize hands over to its own page, which comes back here.
///
/// `PageSpinWheel` sits on the "MainCamera" of `containWheelSpin`; `ArrowSpinCollider` on the pointer and
/// `BlinkLightWheel` on the border live beside it. All three last as long as the main scene. `WheelSpin` is the
/// same spin without a page: it turns its own node, pays nothing and only reports what it stopped on.
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "state/modules_forward.h"

namespace quorvane {

class PageSpinWheel : public engine::Component {
public:
    NodeRef textKey, textCoin, textWheel, textStatus;
    NodeRef borderWheel;    ///< Carries the `BlinkLightWheel`.
    NodeRef contentWheel;   ///< The disc, turned about z.
    NodeRef containResult;  ///< The result panel; "TriPlay" pops it.
    NodeRef imgResult;
    NodeRef spinButton;           ///< The button whose hold charges the spin.
    NodeRef textTitle, textSpin;  ///< The page's title and the spin button's caption.
    NodeRef particleEffect;
    SpriteRef defaultSprite;
    ClipRef audioEffect;                                  ///< Played when a spin ends.
    NodeList listSkisIcon;                                ///< Images that show the hoverboard in use.
    std::vector<int> prize;                               ///< Prize code of each sector, in sector order.
    std::vector<engine::AnimationCurve> animationCurves;  ///< Easings from 0 to 1; one is drawn for each spin.

    bool openDone = false, allowTap = true, mesReward = false, startEffect = false, spinning = false;
    float timeStay = 0;
    int codeResult = 0, anglePerItem = 30, randomTime = 1, itemNumber = 0;

    static void Describe(engine::Fields<PageSpinWheel>& fields);

    void CallStart();
    void ButtonDown();
    void ButtonUp();
    void TapScene();
    void ButtonStay();
    void ButtonHomeClick();
    /// True from the launch of a spin until its payment: the pointer shows what passes it.
    bool AllowCollider() const { return !allowTap; }
    void ClickSpin(int timeSpin);
    void HandleBonus(int code);
    void PlayAnimationShow();

private:
    void OnFrame() override;
    engine::Routine SpinTheWheel(float time, float maxAngle);
    /// Pointer pressed on the spin button this frame.
    bool PressedOnSpinButton();
    void ShowTotals();
    bool pointerWasDown = false;
};

/// The pointer: shows the text, colour and icon of each sector as it passes (child 1 a label, child 2 an image),
/// and ticks at every sector edge.
class ArrowSpinCollider : public engine::Component {
public:
    ClipRef audioPlay;  ///< The tick of a sector edge; may be unset.
    NodeRef textResult, imgResult;
    NodeRef mainPage;  ///< Carries the `PageSpinWheel`.

    static void Describe(engine::Fields<ArrowSpinCollider>& fields);

private:
    void OnFrame() override;
    int shown = -1;
};

/// The border lights: one by one on, one by one off, then even and odd alternating eleven times, over and over.
class BlinkLightWheel : public engine::Component {
public:
    NodeRef containLight;  ///< Each child holds its lit bulb at child index 1.
    float timeBlink = 0.1f;
    NodeList lightOn;
    int codeType = 0, runBlink = 0, timeEvenOdd = 0;

    static void Describe(engine::Fields<BlinkLightWheel>& fields);

    void CallStart();
    void BlinkStepLight();

private:
    void OnStart() override;
    void CollectLights();
    void ShowAll(bool even, bool odd);
};

/// A wheel that spins like the page's but pays nothing and touches no counter: a flourish for a wheel drawn
/// elsewhere (the shop's wheel-spin icon turns once whenever its buy button is pressed). Turns its own node
/// about z; both handlers are for the scene to bind. Lives as long as its node.
class WheelSpin : public engine::Component {
public:
    std::vector<int> prize;                               ///< One entry per sector, in sector order.
    std::vector<engine::AnimationCurve> animationCurves;  ///< Easings from 0 to 1; one is drawn for each spin.
    bool spinning = false;
    int anglePerItem = 30, randomTime = 1, itemNumber = 0;

    static void Describe(engine::Fields<WheelSpin>& fields);

    void CallStart();
    /// Draws a sector and spins `timeSpin` + 1 full turns onto it; nothing while a spin runs.
    void ClickSpin(int timeSpin);

private:
    void OnStart() override { CallStart(); }
    engine::Routine SpinTheWheel(float time, float maxAngle);
};

/// The easing of a spin at `t` (0..1) by curve `curve` of `curves`; straight when there is none.
float WheelEase(const std::vector<engine::AnimationCurve>& curves, int curve, float t);
/// A curve drawn for a spin, -1 when there is none.
int DrawWheelCurve(const std::vector<engine::AnimationCurve>& curves);

}  // namespace quorvane
