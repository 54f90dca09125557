/*
 * Writes the run display's changing numbers: the multiplier, floating point changes, signed coin
 * changes and an animated count-up. The count-up runs on physics steps: StartEffect works out the
 * increments, and OnPhysicsStep applies them toward the highlight look and then back, ending on
 * the look Capture saved. Floating texts are clones that carry a DestroyAfter, whose timer removes
 * them.
 */
#include "ui/hud_texts.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "state/modules.h"
#include "ui/ui_text.h"

namespace quorvane {

// --- Modules' HUD rules
// ------------------------------------------------------------------------------------------------

void Modules::UpdateXPointText() { ui::SetText(textXPointPlay, "x" + std::to_string(xPointPlayer)); }

// Reads the multiplier back from the label by dropping its first character, so "x12" gives 12.
// This relies on the form UpdateXPointText writes; a missing or empty label gives 0.
int Modules::GetXScoreNow() {
    auto* label = ui::LabelOf(textXPointPlay.Get());
    if (!label || label->text.empty()) return 0;
    return IntParseFast(std::string_view(label->text).substr(1));
}

void Modules::ShowPanelEffectAddPoint(int pointAdd, engine::Vec3 location, const NodeRef& parent, float timeDestroy) {
    if (!panelEffectAddPoint || !parent) return;
    engine::Node* copy = parent->GetWorld().Clone(*panelEffectAddPoint, parent.Get());
    copy->SetLocalPosition(location);
    copy->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    copy->SetActive(true);
    const std::string sign = pointAdd < 0 ? "" : "+";  // a fall of a menu counter shows as "-N"
    ui::SetText(copy->Find("TextXPoint"), sign + std::to_string(pointAdd));
    copy->Add<DestroyAfter>()->seconds = timeDestroy;
}

// --- the count-up
// ------------------------------------------------------------------------------------------------------

void EffectUpScore::Describe(engine::Fields<EffectUpScore>& f) {
    f.Value("timeEffect", &EffectUpScore::timeEffect);
    f.Value("colorEffect", &EffectUpScore::colorEffect);
    f.Value("addSizeFont", &EffectUpScore::addSizeFont);
    f.Handler("StartEffect", &EffectUpScore::StartEffect);
}

// Runs once, from OnStart or the first StartEffect, whichever comes first, so the saved colour and
// size are the label's own and never those of a flash under way.
void EffectUpScore::Capture() {
    if (captured) return;
    captured = true;
    timeHalfEffect = timeEffect / 2;
    myText = GetNode().Get<engine::Label>();
    if (!myText) return;
    oldColor = myText->color;
    oldSize = myText->size;
}

void EffectUpScore::Show(float value) const {
    if (myText) myText->SetText(std::to_string(static_cast<long long>(std::nearbyint(value))));
}

void EffectUpScore::StartEffect(float score) {
    Capture();
    if (myText && mesEffect) {  // a count under way starts over from the text's own look
        myText->color = oldColor;
        myText->size = oldSize;
    }
    scoreNew = score;
    stepScore = timeEffect > 0 ? score / static_cast<float>(timeEffect) : score;
    // The floor of 1 avoids dividing by zero when `timeEffect` is 0 or 1. With the defaults the
    // half is 5 steps, so the size grows by 1 a step, and a score of 200 climbs by 20 a step.
    const float half = static_cast<float>(std::max(timeHalfEffect, 1));
    stepColor = (colorEffect - oldColor) / half;
    stepSize = static_cast<float>(addSizeFont) / half;
    scoreRun = 0;
    runTime = 0;
    runUp = true;
    mesEffect = true;
}

void EffectUpScore::OnPhysicsStep() {
    if (!mesEffect) return;
    // With the defaults the count needs 10 steps but the flash takes 12 (5 up, one to turn, 5
    // down, one to finish), so the cap holds the number at its target meanwhile.
    scoreRun = std::min(scoreRun + stepScore, scoreNew);
    Show(scoreRun);
    if (runTime < timeHalfEffect) {
        ++runTime;
        if (!myText) return;
        const float sign = runUp ? 1.0f : -1.0f;
        myText->color += stepColor * sign;
        myText->size = std::nearbyint(myText->size + stepSize * sign);
        return;
    }
    if (runUp) {
        runTime = 0;
        runUp = false;
        return;
    }
    mesEffect = false;
    Show(scoreNew);
    if (!myText) return;
    // The saved look is put back outright because the size is rounded on each step and may not
    // return exactly to where it began.
    myText->color = oldColor;
    myText->size = std::nearbyint(oldSize);
}

// --- small texts
// -------------------------------------------------------------------------------------------------------

void SetValueDD::SetValue(int valueSet, bool negative) {
    ui::SetText(textValue, (negative ? "-" : "+") + std::to_string(valueSet));
}

void DestroyAfter::OnStart() {
    After("DestroyAfter", seconds, [this] { GetWorld().Destroy(&GetNode()); });
}

}  // namespace quorvane
