#pragma once
/// The wheel of luck: one spin (`Modules::totalWheelSpin`) for one of twelve prizes. Holding the spin button
/// longer (up to a second) gives more turns and a longer spin; the prize is drawn at the release and the wheel is
/// then turned so that the drawn sector stops under the pointer, which only mirrors what passes it. The prize is
/// paid on the frame after the stop; a tap then spins again while spins remain, or leaves by the wheel's route.
/// A box or card prize hands over to its own page, which comes back here.
///
/// `PageSpinWheel` sits on the "MainCamera" of `containWheelSpin`; `ArrowSpinCollider` on the pointer and
/// `BlinkLightWheel` on the border live beside it. All three last as long as the main scene.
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

}  // namespace quorvane
