/*
 * Runs the wheel page from hold to payment, together with its pointer, its border lights and a
 * wheel that pays nothing. ButtonDown starts a hold, OnFrame lets it grow through ButtonStay, and
 * ButtonUp passes through TapScene to ClickSpin, which draws the sector before the disc moves.
 * SpinTheWheel turns the disc to that sector, spends the spin and raises mesReward, on which
 * OnFrame pays through HandleBonus. allowTap is false from launch to payment and openDone marks a
 * paid result; together they decide what a tap does. CallStart must come first, since it derives
 * anglePerItem from prize.
 */
#include "meta/pages/page_spin_wheel.h"

#include <algorithm>

#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "meta/pages/after_run_routes.h"
#include "meta/pages/prize_rules.h"
#include "meta/task_data.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

// Seconds from the stop of the wheel to the result's pop. The payment does not wait for it.
constexpr float kResultShowDelay = 1.5f;
/// The caption reddens over a second of holding and whitens twice as fast while the wheel turns.
constexpr float kWhitenRate = 2;
constexpr size_t kSectorText = 1;
constexpr size_t kSectorIcon = 2;
constexpr size_t kLitBulb = 1;

engine::Label* CaptionOf(const NodeRef& node) { return ui::LabelOf(node.Get()); }

// Whole degrees, so the sectors close the circle only when their number divides 360: 12 prizes
// give 30. An empty list gives 0, which SectorUnderPointer accepts.
int AnglePerItem(const std::vector<int>& prize) { return prize.empty() ? 0 : 360 / static_cast<int>(prize.size()); }

}  // namespace

// The -1 that DrawWheelCurve returns for an empty list lands in the range check here and gives a
// linear spin.
float WheelEase(const std::vector<engine::AnimationCurve>& curves, int curve, float t) {
    if (curve < 0 || curve >= static_cast<int>(curves.size())) return t;
    return curves[static_cast<size_t>(curve)].Evaluate(t);
}

int DrawWheelCurve(const std::vector<engine::AnimationCurve>& curves) {
    return curves.empty() ? -1 : engine::Clock::Range(0, static_cast<int>(curves.size()) - 1);
}

void PageSpinWheel::Describe(engine::Fields<PageSpinWheel>& f) {
    f.Link("textKey", &PageSpinWheel::textKey);
    f.Link("textCoin", &PageSpinWheel::textCoin);
    f.Link("textWheel", &PageSpinWheel::textWheel);
    f.Link("textStatus", &PageSpinWheel::textStatus);
    f.Link("borderWheel", &PageSpinWheel::borderWheel);
    f.Link("contentWheel", &PageSpinWheel::contentWheel);
    f.Link("containResult", &PageSpinWheel::containResult);
    f.Link("imgResult", &PageSpinWheel::imgResult);
    f.Link("spinButton", &PageSpinWheel::spinButton);
    f.Link("textTitle", &PageSpinWheel::textTitle);
    f.Link("textSpin", &PageSpinWheel::textSpin);
    f.Link("particleEffect", &PageSpinWheel::particleEffect);
    f.Value("defaultSprite", &PageSpinWheel::defaultSprite);
    f.Value("audioEffect", &PageSpinWheel::audioEffect);
    f.Value("listSkisIcon", &PageSpinWheel::listSkisIcon);
    f.Value("prize", &PageSpinWheel::prize);
    f.Value("animationCurves", &PageSpinWheel::animationCurves);
    f.Handler("CallStart", &PageSpinWheel::CallStart);
    f.Handler("ButtonDown", &PageSpinWheel::ButtonDown);
    f.Handler("ButtonUp", &PageSpinWheel::ButtonUp);
    f.Handler("TapScene", &PageSpinWheel::TapScene);
    f.Handler("ButtonHomeClick", &PageSpinWheel::ButtonHomeClick);
}

void PageSpinWheel::ShowTotals() {
    ui::SetText(textKey, std::to_string(Modules::totalKey));
    ui::SetText(textCoin, std::to_string(Modules::totalCoin));
    // Shows one spin fewer than the count, and not below zero: 3 is shown as 2, while 1 and 0 are
    // both shown as 0.
    ui::SetText(textWheel, std::to_string(std::max(Modules::totalWheelSpin - 1, 0)));
}

// Puts the page back to the state before a spin. TapScene calls it after a paid result, so that
// tap only clears the result and a further one launches the wheel.
void PageSpinWheel::CallStart() {
    mesReward = false;
    openDone = false;
    allowTap = true;
    startEffect = false;
    ShowTotals();
    if (auto* caption = CaptionOf(textStatus)) caption->color = engine::Color(1);
    ui::SetCaption(textStatus, AllLanguages::otherTapSpin);
    ui::SetCaption(textTitle, AllLanguages::menuSpin);
    ui::SetCaption(textSpin, AllLanguages::menuSpin);
    const SpriteRef board = Modules::ChangeIconHoverboard("");
    for (const auto& icon : listSkisIcon) ui::SetSprite(icon.Get(), board);
    ui::SetActive(imgResult, true);
    ui::SetSprite(imgResult.Get(), defaultSprite);
    ui::SetActive(containResult, false);
    if (borderWheel)
        if (auto* lights = borderWheel->Get<BlinkLightWheel>()) lights->CallStart();
    spinning = false;
    // The stop angle and the pointer's sector both use this value, so a changed prize list takes
    // effect only after another CallStart.
    anglePerItem = AnglePerItem(prize);
    ui::PlayLoop(NodeRef(&GetNode()), Modules::audioBGWheelSpin, true);
    // A tap can arrive after the payment but before the delayed pop; without the cancel, the old
    // result would pop on the page that was just reset.
    CancelTimer("PlayAnimationShow");
}

// Reached both as a registered handler and from OnFrame's own press test. A second call for the
// same press merely restarts the hold at zero.
void PageSpinWheel::ButtonDown() {
    timeStay = 0;
    startEffect = true;
}

// After a paid result the release counts as a tap too: TapScene then resets the page or leaves
// instead of spinning.
void PageSpinWheel::ButtonUp() {
    startEffect = false;
    TapScene();
}

void PageSpinWheel::ButtonStay() {
    // Holding during a spin or over a paid result charges nothing and leaves the caption's colour
    // alone.
    if (!allowTap || openDone) return;
    const float dt = GetWorld().GetTime().deltaTime;
    timeStay = std::min(timeStay + dt, kWheelLongestHold);
    // Green and blue fall by the seconds held while red stays, so a hold of 0.4 s leaves both at
    // 0.6.
    if (auto* caption = CaptionOf(textStatus)) {
        caption->color.y = std::max(caption->color.y - dt, 0.0f);
        caption->color.z = std::max(caption->color.z - dt, 0.0f);
    }
}

// Three cases: a tap during a spin is dropped, a tap on a paid result resets or leaves, and a tap
// on a ready wheel launches it with the turns earned by timeStay.
void PageSpinWheel::TapScene() {
    if (!allowTap) return;
    if (openDone) {
        ui::PlaySound(Modules::audioButton);
        if (Modules::totalWheelSpin <= 0) return ButtonHomeClick();
        return CallStart();
    }
    if (Modules::totalWheelSpin <= 0) return;  // nothing to spend: the wheel stays where it is
    // Closed before the launch, so neither another tap nor ButtonHomeClick can act until
    // HandleBonus opens it again. It also lets the pointer start mirroring sectors.
    allowTap = false;
    ui::PlaySound(Modules::audioOpenBox);
    ui::SetActive(containResult, true);
    ui::SetActive(imgResult, false);
    // ClickSpin adds the one back. A hold of 0.4 s gives WheelTurns 3, so 2 is passed, randomTime
    // becomes 3 and the spin lasts 15 s.
    ClickSpin(WheelTurns(timeStay) - 1);
    // Cleared so that a tap without a new hold launches with a single turn.
    timeStay = 0;
}

void PageSpinWheel::ClickSpin(int timeSpin) {
    if (spinning || prize.empty()) return;
    TaskData::Feed(TaskFeed::wheelSpun, 1);
    randomTime = timeSpin + 1;
    // Range includes both of its ends, hence the last index as upper bound. The result is a sector
    // index, not a prize code; the code is looked up after the stop.
    itemNumber = engine::Clock::Range(0, static_cast<int>(prize.size()) - 1);
    spinning = true;  // at once, so that a second launch in this frame finds the wheel busy
    StartRoutine(SpinTheWheel(WheelSpinSeconds(randomTime), WheelStopAngle(randomTime, anglePerItem, itemNumber)));
}

// Eases the disc from its present angle to maxAngle over `time` seconds. The travel is measured
// from the start angle, so the disc ends on the drawn sector wherever the last spin left it: for a
// target of 1200 and a start of 90 it travels 1110 degrees.
engine::Routine PageSpinWheel::SpinTheWheel(float time, float maxAngle) {
    spinning = true;
    float timer = 0;
    const float startAngle = contentWheel ? contentWheel->LocalEuler().z : 0;
    const float travel = maxAngle - startAngle;
    const int curve = DrawWheelCurve(animationCurves);
    while (timer < time) {
        const float eased = WheelEase(animationCurves, curve, timer / time);
        if (contentWheel) contentWheel->SetLocalEuler(engine::Vec3(0, 0, startAngle + travel * eased));
        const float dt = GetWorld().GetTime().deltaTime;
        timer += dt;
        if (auto* caption = CaptionOf(textStatus)) {
            caption->color.y = std::min(caption->color.y + kWhitenRate * dt, 1.0f);
            caption->color.z = std::min(caption->color.z + kWhitenRate * dt, 1.0f);
        }
        co_await engine::NextFrame();
    }
    // The loop ends before the easing is evaluated at 1, so the exact stop angle is set here. The
    // pointer would otherwise read an angle slightly off the drawn sector.
    if (contentWheel) contentWheel->SetLocalEuler(engine::Vec3(0, 0, startAngle + travel));
    spinning = false;
    // The spin is spent and saved here at the stop, not at the launch, and before the prize is
    // paid.
    Modules::totalWheelSpin = std::max(Modules::totalWheelSpin - 1, 0);
    Modules::SaveSpinWheel();
    if (auto* caption = CaptionOf(textStatus)) caption->color = engine::Color(1);
    ui::SetCaption(textStatus, AllLanguages::otherTapContinue);
    // Turns the drawn sector into the prize code that PayWheelPrize expects.
    codeResult = prize[static_cast<size_t>(itemNumber)];
    // Leaves the payment to OnFrame. allowTap is still false, so no tap can come between the stop
    // and the payment.
    mesReward = true;
    ui::FireTrigger(particleEffect, "TriPlay");
    ui::PlaySound(audioEffect);
    After("PlayAnimationShow", kResultShowDelay, [this] { PlayAnimationShow(); });
}

void PageSpinWheel::HandleBonus(int code) {
    // Paid before ShowTotals so that the labels include the prize.
    const WheelHandOver handOver = PayWheelPrize(code);
    ShowTotals();
    // Both flags are set before a box or card prize hands over to its page, so this page already
    // accepts a tap to continue.
    openDone = true;
    allowTap = true;
    if (handOver == WheelHandOver::mysteryBox) HandWheelPrizeToOpenBox(Modules::containWheelSpin);
    if (handOver == WheelHandOver::scratchCard) HandWheelPrizeToScratchCard(Modules::containWheelSpin);
}

void PageSpinWheel::PlayAnimationShow() {
    ui::SetActive(imgResult, true);
    ui::FireTrigger(containResult, "TriPlay");
}

void PageSpinWheel::ButtonHomeClick() {
    // Refuses to leave while a spin runs or its prize is unpaid; the escape key comes through here
    // as well.
    if (!allowTap) return;
    ui::PlaySound(Modules::audioButton);
    LeaveWheel(Modules::containWheelSpin);
}

// Finds the frame on which the pointer goes down. It has to run each frame, because pointerWasDown
// is updated even when the answer is no; otherwise a finger already held elsewhere could count as
// a new press on sliding onto the button.
bool PageSpinWheel::PressedOnSpinButton() {
    auto* input = GetWorld().Service<engine::Input>();
    auto* ui = GetWorld().Service<engine::UiSystem>();
    const bool down = input && input->PointerHeld();
    const bool pressed = down && !pointerWasDown;
    pointerWasDown = down;
    if (!pressed || !ui || !spinButton) return false;
    engine::Component* top = ui->TopmostAt(ui->PixelsToReference(input->PointerPosition()));
    // The topmost component must sit on the button's own node, so anything lying over the button
    // takes the press.
    return top && &top->GetNode() == spinButton.Get();
}

void PageSpinWheel::OnFrame() {
    // Payment comes before input, so an escape on the same frame finds the prize paid and may
    // leave. The flag is cleared first, which keeps one stop to one payment.
    if (mesReward) {
        mesReward = false;
        HandleBonus(codeResult);
    }
    // The press is handled before ButtonStay, so the frame of the press already counts towards the
    // hold.
    if (PressedOnSpinButton()) ButtonDown();
    if (startEffect) ButtonStay();
    auto* input = GetWorld().Service<engine::Input>();
    if (input && input->KeyPressed(engine::Key::Escape)) ButtonHomeClick();
}

// --- the bare wheel ------------------------------------------------------------------------------------------------

void WheelSpin::Describe(engine::Fields<WheelSpin>& f) {
    f.Value("prize", &WheelSpin::prize);
    f.Value("animationCurves", &WheelSpin::animationCurves);
    f.Handler("CallStart", &WheelSpin::CallStart);
    f.Handler("ClickSpin", &WheelSpin::ClickSpin);
}

void WheelSpin::CallStart() {
    spinning = false;
    anglePerItem = AnglePerItem(prize);
}

void WheelSpin::ClickSpin(int timeSpin) {
    if (spinning || prize.empty()) return;
    // Held to the turns a page spin can have. With a longest hold of one second the limit is 5, so
    // a timeSpin of 9 gives 6 turns and a negative one gives 1.
    randomTime = std::clamp(timeSpin, 0, WheelTurns(kWheelLongestHold) - 1) + 1;
    itemNumber = engine::Clock::Range(0, static_cast<int>(prize.size()) - 1);
    spinning = true;
    StartRoutine(SpinTheWheel(WheelSpinSeconds(randomTime), WheelStopAngle(randomTime, anglePerItem, itemNumber)));
}

// Same motion as the page's spin, but on its own node; the drawn prize is only logged and no total
// changes.
engine::Routine WheelSpin::SpinTheWheel(float time, float maxAngle) {
    const float startAngle = GetNode().LocalEuler().z;
    const float travel = maxAngle - startAngle;
    const int curve = DrawWheelCurve(animationCurves);
    engine::LogLine("Animation Curve No. : " + std::to_string(curve));
    for (float timer = 0; timer < time; timer += GetWorld().GetTime().deltaTime) {
        GetNode().SetLocalEuler(
            engine::Vec3(0, 0, startAngle + travel * WheelEase(animationCurves, curve, timer / time)));
        co_await engine::NextFrame();
    }
    GetNode().SetLocalEuler(engine::Vec3(0, 0, startAngle + travel));
    spinning = false;
    engine::LogLine("Prize: " + std::to_string(prize[static_cast<size_t>(itemNumber)]));
}

// --- the pointer ---------------------------------------------------------------------------------------------------

void ArrowSpinCollider::Describe(engine::Fields<ArrowSpinCollider>& f) {
    f.Value("audioPlay", &ArrowSpinCollider::audioPlay);
    f.Link("textResult", &ArrowSpinCollider::textResult);
    f.Link("imgResult", &ArrowSpinCollider::imgResult);
    f.Link("mainPage", &ArrowSpinCollider::mainPage);
}

void ArrowSpinCollider::OnFrame() {
    const PageSpinWheel* page = mainPage ? mainPage->Get<PageSpinWheel>() : nullptr;
    if (!page || !page->contentWheel || page->prize.empty()) return;
    const engine::Node& disc = *page->contentWheel;
    // Bounded by the disc's children as well as the prizes, so the sector found is a valid child
    // index.
    const int sectors = std::min(static_cast<int>(page->prize.size()), static_cast<int>(disc.ChildCount()));
    const int sector = SectorUnderPointer(disc.LocalEuler().z, page->anglePerItem, sectors);
    if (sector == shown || sectors == 0) return;
    // Remembered even while no spin runs, so a launch does not tick for the sector already under
    // the pointer. The initial -1 makes the first reading count as a change.
    shown = sector;
    if (!page->AllowCollider()) return;
    ui::PlaySound(audioPlay);
    const engine::Node* wedge = disc.Child(static_cast<size_t>(sector));
    if (wedge->ChildCount() > kSectorText) {
        const engine::Label* label = ui::LabelOf(wedge->Child(kSectorText));
        if (auto* target = ui::LabelOf(textResult.Get()); target && label) {
            target->SetText(label->text);
            target->color = label->color;
        }
    }
    if (wedge->ChildCount() > kSectorIcon)
        if (const engine::Image* icon = ui::ImageOf(wedge->Child(kSectorIcon)))
            ui::SetSprite(imgResult.Get(), icon->sprite);
}

// --- the border lights ---------------------------------------------------------------------------------------------

void BlinkLightWheel::Describe(engine::Fields<BlinkLightWheel>& f) {
    f.Link("containLight", &BlinkLightWheel::containLight);
    f.Value("timeBlink", &BlinkLightWheel::timeBlink);
    f.Handler("CallStart", &BlinkLightWheel::CallStart);
    f.Handler("BlinkStepLight", &BlinkLightWheel::BlinkStepLight);
}

void BlinkLightWheel::OnStart() { CollectLights(); }

// Called from OnStart and CallStart, whichever comes first. The list is filled once, so a restart
// adds no bulb twice; holders without a second child are left out.
void BlinkLightWheel::CollectLights() {
    if (!lightOn.empty() || !containLight) return;
    for (const auto& holder : containLight->Children())
        if (holder->ChildCount() > kLitBulb) lightOn.push_back(holder->Child(kLitBulb));
}

void BlinkLightWheel::ShowAll(bool even, bool odd) {
    for (size_t i = 0; i < lightOn.size(); ++i) ui::SetActive(lightOn[i], i % 2 == 0 ? even : odd);
}

void BlinkLightWheel::CallStart() {
    CollectLights();
    ShowAll(false, false);
    codeType = runBlink = timeEvenOdd = 0;
    // Each step books the next one, so a restart must drop the pending step or two chains would
    // blink at once.
    CancelTimer("BlinkStepLight");
    After("BlinkStepLight", timeBlink, [this] { BlinkStepLight(); });
}

// One step of an endless cycle. codeType is the phase: 0 lights the bulbs in turn, 1 puts them out
// in turn, 2 shows the even ones, 3 the odd ones. runBlink is the next bulb in phases 0 and 1, but
// a mere "already shown" flag in 2 and 3.
void BlinkLightWheel::BlinkStepLight() {
    constexpr int kAlternations = 10;
    const int lights = static_cast<int>(lightOn.size());
    switch (codeType) {
        case 0:
        case 1:
            if (runBlink < lights) {
                ui::SetActive(lightOn[static_cast<size_t>(runBlink++)], codeType == 0);
            } else {
                // The change of phase uses a step of its own, so 20 bulbs take 21 steps. With no
                // bulbs the phase moves on at once and nothing is indexed.
                ++codeType;
                runBlink = 0;
            }
            break;
        case 2:
            if (runBlink == 0) {
                ShowAll(true, false);
                runBlink = 1;
            } else {
                // A pattern stands for two steps, the one that shows it and this one: 0.2 s at the
                // default timeBlink.
                codeType = 3;
                runBlink = 0;
            }
            break;
        default:
            if (runBlink == 0) {
                ShowAll(false, true);
                runBlink = 1;
            } else {
                // Counts repeats after the first pass: timeEvenOdd runs from 0 to 10, and at 10
                // the cycle returns to phase 0.
                const bool again = timeEvenOdd < kAlternations;
                codeType = again ? 2 : 0;
                timeEvenOdd = again ? timeEvenOdd + 1 : 0;
                runBlink = 0;
            }
            break;
    }
    After("BlinkStepLight", timeBlink, [this] { BlinkStepLight(); });
}

}  // namespace quorvane
