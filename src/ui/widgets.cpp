/*
 * Runs small self-contained interface behaviours, driven by the engine's activation, frame and
 * physics callbacks or by handlers called by name. Most read a rectangle, image or label and write
 * the result back to their own node, and they skip the work when a needed component or link is
 * missing. Sizes derived from other objects are recomputed as the frames go by, so no caller has
 * to announce a change.
 */
#include "ui/widgets.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"
#include "state/modules.h"
#include "ui/ui_text.h"

namespace quorvane {

namespace {
constexpr float kFollowMargin = 3;

// Counts the bytes that do not continue a UTF-8 character, those not of the form 10xxxxxx. "né"
// takes three bytes but counts as 2, so accented text does not widen the background too much.
size_t CharacterCount(const std::string& utf8) {
    size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xc0u) != 0x80u) ++count;
    return count;
}
}  // namespace

void DeactiveMessageBox::PlayAudioShow() { ui::PlaySound(Modules::audioShowMessage); }

void PlayAudioOnEnable::OnActivate() { ui::PlaySound(Modules::audioBonusText); }

void AutoDisableMe::OnPhysicsStep() {
    auto* image = ui::ImageOf(imageCheck.Get());
    if (image && !image->sprite.empty()) GetNode().SetActive(false);
}

// Switches the label and not the node, so this component keeps running and can show the text again
// once the rectangle is wide enough.
void AutoHideText::OnFrame() {
    auto* label = GetNode().Get<engine::Label>();
    auto* rect = GetNode().Get<engine::Rect>();
    if (label && rect) label->SetEnabled(rect->LaidOutSize().x >= static_cast<float>(minWidth));
}

void AutoScaleUILabel::Describe(engine::Fields<AutoScaleUILabel>& f) {
    f.Value("widthStart", &AutoScaleUILabel::widthStart);
    f.Value("widthPerUnit", &AutoScaleUILabel::widthPerUnit);
    f.Link("background", &AutoScaleUILabel::background);
}

// The difference must be measured before the first OnFrame overwrites both widths; it keeps the
// designed padding between label and background.
void AutoScaleUILabel::OnStart() {
    auto* own = GetNode().Get<engine::Rect>();
    auto* back = background ? background->Get<engine::Rect>() : nullptr;
    if (own && back) deltaWidth = back->size.x - own->size.x;
}

void AutoScaleUILabel::OnFrame() {
    auto* label = GetNode().Get<engine::Label>();
    auto* own = GetNode().Get<engine::Rect>();
    auto* back = background ? background->Get<engine::Rect>() : nullptr;
    if (!label || !own || !back) return;
    // With the default 100 and 7, ten characters give a background of 170. If the padding measured
    // at start was 20, the label becomes 150 wide.
    back->size.x = BackgroundWidth(CharacterCount(label->text));
    own->size = engine::Vec2(back->size.x - deltaWidth, back->size.y);
}

void UpdateSizeDelta::OnFrameEnd() {
    auto* followed = objFollow ? objFollow->Get<engine::Rect>() : nullptr;
    auto* own = GetNode().Get<engine::Rect>();
    // Own width is written only when the followed width differs from the last one seen, so a
    // change made to it elsewhere stays until then. A followed width of 0 at the start matches the
    // initial value and changes nothing.
    if (!followed || !own || followed->size.x == oldWith) return;
    oldWith = followed->size.x;
    own->size.x = oldWith + kFollowMargin;
}

void ButtonRoom::ClickButton() {
    if (networkManagerBox) engine::World::InvokeHandler(*networkManagerBox, "ButtonJoinSelect", nameRoom);
}

void TextOutline::Describe(engine::Fields<TextOutline>& f) {
    f.Value("pixelSize", &TextOutline::pixelSize);
    f.Value("outlineColor", &TextOutline::outlineColor);
    f.Value("resolutionDependant", &TextOutline::resolutionDependant);
    f.Value("doubleResolution", &TextOutline::doubleResolution);
}

float TextOutline::WidthPixels(engine::Vec2 screenPixels) const {
    const auto limit = static_cast<float>(doubleResolution);
    // Either side can make the screen large, but it must exceed the limit: 1024 by 768 keeps the
    // single width at the default limit, 1025 by 768 doubles it.
    const bool large = screenPixels.x > limit || screenPixels.y > limit;
    return resolutionDependant && large ? 2 * pixelSize : pixelSize;
}

void TextOutline::OnFrameEnd() {
    auto* label = GetNode().Get<engine::Label>();
    auto* ui = GetWorld().Service<engine::UiSystem>();
    if (!label || !ui || ui->PixelsPerUnit() <= 0) return;
    label->outlineWidth = WidthPixels(ui->ScreenPixels()) / ui->PixelsPerUnit();
    label->outlineColor = outlineColor;
    // The text's alpha is applied twice, so at half-faded text an opaque outline is at 0.5 * 0.5 =
    // 0.25. It starts from the component's own colour each frame, so the fading does not build up.
    label->outlineColor.w = outlineColor.w * label->color.w * label->color.w;
}

}  // namespace quorvane
