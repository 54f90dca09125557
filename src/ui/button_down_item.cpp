/*
 * Animates an item's height as a small state machine: `mesRun` says a move is under way, `typeRun`
 * gives its direction (1 unfolds, -1 folds) and `statusOpen` records the last limit reached. The
 * press handlers only set these fields; OnFrame does the moving and clears `mesRun` at either
 * limit. Unfolding zeroes the scroll view's elasticity and deceleration, and reaching full height
 * puts back the values OnStart saved.
 */
#include "ui/button_down_item.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_system.h"
#include "state/modules.h"

namespace quorvane {

namespace {
engine::ScrollList* ScrollOf(const engine::Ref<engine::Node>& node) {
    return node ? node->Get<engine::ScrollList>() : nullptr;
}
}  // namespace

void ButtonDownItem::Describe(engine::Fields<ButtonDownItem>& f) {
    f.Link("listItems", &ButtonDownItem::listItems);
    f.Value("minHeightItem", &ButtonDownItem::minHeightItem);
    f.Value("maxHeightItem", &ButtonDownItem::maxHeightItem);
    f.Value("statusOpen", &ButtonDownItem::statusOpen);
    f.Link("objParent", &ButtonDownItem::objParent);
    f.Link("myScrollrect", &ButtonDownItem::myScrollrect);
    f.Value("pointWorld", &ButtonDownItem::pointWorld);
    f.Value("speedRun", &ButtonDownItem::speedRun);
    f.Handler("ButtonClick", &ButtonDownItem::ButtonClick);
    f.Handler("ButtonDown", &ButtonDownItem::ButtonDown);
    f.Handler("ButtonUp", &ButtonDownItem::ButtonUp);
}

void ButtonDownItem::OnStart() {
    if (auto* scroll = ScrollOf(myScrollrect)) {
        originElas = scroll->elasticity;
        originDeceler = scroll->decelerationRate;
    }
    engine::Node* parent = GetNode().Parent();
    layoutEdit = parent ? parent->Parent() : nullptr;
}

void ButtonDownItem::StartFolding() {
    mesRun = true;
    typeRun = -1;
}

void ButtonDownItem::ButtonClick() {
    if (!statusOpen)
        ButtonDown();
    else if (!mesRun)
        StartFolding();
}

void ButtonDownItem::ButtonUp() {
    if (!mesRun) StartFolding();
}

void ButtonDownItem::ButtonDown() {
    // A press during a move is dropped, so a direction once chosen runs on to its limit.
    if (mesRun) return;
    mesRun = true;
    typeRun = 1;
    if (auto* scroll = ScrollOf(myScrollrect)) {
        scroll->elasticity = 0;
        scroll->decelerationRate = 0;
    }
    auto* input = GetWorld().Service<engine::Input>();
    auto* ui = GetWorld().Service<engine::UiSystem>();
    if (input && ui && ui->ScreenPixels().y > 0) {
        const float screenHeight = ui->ScreenPixels().y;
        const float heightUp = screenHeight - input->PointerPosition().y;  // pixels are counted from the top
        // Converts the press to KTCScenes.y units: with a height of 800, a press 270 pixels up a
        // 1080-pixel screen gives 200, which lifts only if `pointWorld` is above 200.
        pullUp = heightUp * Modules::KTCScenes.y / screenHeight < pointWorld;
    }
    if (!listItems) return;
    for (const auto& item : listItems->Children()) {
        engine::Node* head = item->Find("AllElements/ButDown");
        auto* other = head ? head->Get<ButtonDownItem>() : nullptr;
        if (other && other != this && other->statusOpen && !other->mesRun) other->StartFolding();
    }
}

void ButtonDownItem::OnFrame() {
    if (!mesRun) return;
    auto* rect = layoutEdit ? layoutEdit->Get<engine::Rect>() : nullptr;
    // Without a rectangle the move is cancelled; otherwise `mesRun` would stay set and block later
    // presses.
    if (!rect) {
        mesRun = false;
        return;
    }
    const float change = speedRun * static_cast<float>(typeRun) * GetWorld().GetTime().deltaTime;
    rect->size.y += change;
    // The parent rises by the same step as the height. `statusOpen` stays false until the
    // unfolding ends, so folding an open item does not move the parent.
    if (objParent && !statusOpen && pullUp) {
        const engine::Vec3 p = objParent->LocalPosition();
        objParent->SetLocalPosition(engine::Vec3(0, p.y + change, p.z));
    }
    // A step can pass the limit, so the height is cut back: 158 plus a step of 5 gives 163, stored
    // as 160 with the default maximum.
    if (rect->size.y >= maxHeightItem) {
        rect->size.y = maxHeightItem;
        statusOpen = true;
        if (auto* scroll = ScrollOf(myScrollrect)) {
            scroll->elasticity = originElas;
            scroll->decelerationRate = originDeceler;
        }
    } else if (rect->size.y <= minHeightItem) {
        rect->size.y = minHeightItem;
        statusOpen = false;
    } else {
        return;
    }
    pullUp = false;
    mesRun = false;
}

}  // namespace quorvane
