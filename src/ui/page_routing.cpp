/*
 * Switches containers and boxes by their active flags and sends the main page back to the menu or
 * on into a run. `ReturnHome` and `PlayFromPage` both reach that page through `MainPage` and let
 * `Modules::statusGame` decide whether it is reset. `EscapeKey` spreads a press over two `Take`
 * calls: one notes it, the next reports it.
 */
#include "ui/page_routing.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "ui/page_main_game.h"
#include "ui/ui_text.h"

namespace quorvane::ui {

namespace {
constexpr const char* kPageChild = "MainCamera";
constexpr const char* kMainContent = "CamContent";
constexpr const char* kPageStart = "CallStart";

bool Answers(const engine::Node& node, const char* handler) {
    for (const auto& component : node.Components()) {
        const engine::TypeInfo* type = component->Type();
        if (type && type->description && type->description->FindHandler(handler)) return true;
    }
    return false;
}
}  // namespace

void FireTrigger(const NodeRef& node, const char* trigger) {
    if (!node) return;
    if (auto* animator = node->Get<engine::Animator>()) animator->SetTrigger(trigger);
}

void OpenBox(const NodeRef& box) {
    if (!box) return;
    box->SetActive(true);
    FireTrigger(box, "TriOpen");
}

void CloseBox(const NodeRef& box) { FireTrigger(box, "TriClose"); }

void EscapeKey::Open(const engine::World& world) {
    openedFrame = world.GetTime().frame;
    due = false;
}

bool EscapeKey::Take(const engine::World& world) {
    // A press seen in frame 10 is reported in frame 11, and if `Open` ran in frame 10 it is
    // dropped.
    if (due) {
        due = false;
        return true;
    }
    const auto* input = world.Service<engine::Input>();
    due = input && input->KeyPressed(engine::Key::Escape) && world.GetTime().frame != openedFrame;
    return false;
}

bool IsBoxOpen(const NodeRef& box) { return box && box->ActiveSelf(); }

bool ShowPage(const NodeRef& from, const NodeRef& to) {
    if (!to) return false;
    engine::Node* page = to->Find(kPageChild);
    // Checked before anything is hidden, so a failed switch leaves the current page on screen.
    if (!page || !Answers(*page, kPageStart)) return false;
    if (from) from->SetActive(false);
    to->SetActive(true);
    engine::World::InvokeHandler(*page, kPageStart);
    return true;
}

PageMainGame* MainPage() {
    if (!Modules::containMainGame) return nullptr;
    engine::Node* content = Modules::containMainGame->Find(kMainContent);
    return content ? content->GetInTree<PageMainGame>() : nullptr;
}

void ReturnHome(const NodeRef& from) {
    // A caller may pass the main container itself, which must not be hidden.
    if (from && from != Modules::containMainGame) from->SetActive(false);
    SetActive(Modules::containMainGame, true);
    if (Modules::statusGame != StatusGame::over) return;
    if (auto* page = MainPage()) page->ResetGame();
}

void PlayFromPage(const NodeRef& from) {
    Modules::autoTapPlay = true;
    // After a run the reset to the menu starts the run by itself, through `autoTapPlay`.
    const bool afterRun = Modules::statusGame == StatusGame::over;
    ReturnHome(from);
    if (afterRun) return;
    if (auto* page = MainPage()) page->CheckTapNow();
}

}  // namespace quorvane::ui
