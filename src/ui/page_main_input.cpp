// The player's input on the main page: swipes and double taps on the play area, the keys, and the sensitivity
// setting that sizes a swipe.
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "state/modules.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {

void Modules::UpdateValueSensitivity() {
    PageMainGame* page = ui::MainPage();
    if (!page) return;
    page->minSwipeDistX = SwipeThreshold(page->originSwipeDistX, valueSensitivity);
    page->minSwipeDistY = SwipeThreshold(page->originSwipeDistY, valueSensitivity);
}

void PageMainGame::AskHero(HeroAction action, bool checkMoreMove) const {
    if (NodeRef hero = Modules::mainCharacter) CallHook(uiHooks.heroAction, *hero, action, checkMoreMove);
}

// --- the play area
// -----------------------------------------------------------------------------------------------------

void PageMainGame::InputButtonDown(engine::Vec2 pointer) {
    if (touch.Press(pointer, GetWorld().GetTime().gameTime)) UseHoverboard();
}

void PageMainGame::InputButtonStay(engine::Vec2 pointer) {
    engine::Vec2 screen = Modules::KTCScenes;
    if (auto* ui = GetWorld().Service<engine::UiSystem>()) screen = ui->ScreenPixels();
    const engine::Vec2 minPixels(minSwipeDistX * screen.x / Modules::KTCScenes.x,
                                 minSwipeDistY * screen.y / Modules::KTCScenes.y);
    const auto move = touch.Hold(pointer, minPixels);
    if (!move) return;
    static constexpr HeroAction kActions[] = {HeroAction::left, HeroAction::right, HeroAction::up, HeroAction::down};
    AskHero(kActions[static_cast<int>(move->direction)], move->checkMoreMove);
}

void PageMainGame::InputButtonUp() { touch.Release(); }

/// Presses the interface took (a button, a list) never steer the hero; the rest of the screen is the play area.
void PageMainGame::ReadPointer() {
    auto* input = GetWorld().Service<engine::Input>();
    if (!input) return;
    for (const engine::PointerEvent& event : input->PointerEvents()) {
        switch (event.kind) {
            case engine::PointerEvent::Kind::Down:
                touchHeld = !input->PointerTaken();
                if (touchHeld) InputButtonDown(event.position);
                break;
            case engine::PointerEvent::Kind::Move:
                if (touchHeld) InputButtonStay(event.position);
                break;
            case engine::PointerEvent::Kind::Up:
                if (touchHeld) {
                    InputButtonStay(event.position);
                    InputButtonUp();
                }
                touchHeld = false;
                break;
        }
    }
}

// --- keys
// --------------------------------------------------------------------------------------------------------------

bool PageMainGame::ReadKeys() {
    auto* input = GetWorld().Service<engine::Input>();
    if (!input) return true;
    using engine::Key;
    auto pressed = [input](Key a, Key b) { return input->KeyPressed(a) || input->KeyPressed(b); };
    if (input->KeyPressed(Key::Escape)) {
        if (!CheckNoMessageShow()) return false;
        if (Modules::statusGame == StatusGame::play)
            ButtonPauseGameClick();
        else if (Modules::statusGame == StatusGame::menu)
            ButtonSettingClick();
    } else if (pressed(Key::Up, Key::W)) {
        AskHero(HeroAction::up, true);
    } else if (pressed(Key::Down, Key::S)) {
        AskHero(HeroAction::down, true);
    } else if (pressed(Key::Left, Key::A)) {
        AskHero(HeroAction::left, true);
    } else if (pressed(Key::Right, Key::D)) {
        AskHero(HeroAction::right, true);
    } else if (input->KeyPressed(Key::Space)) {
        UseHoverboard();
    }
    return true;
}

void PageMainGame::UseHoverboard() {
    if (Modules::totalSkis > 0 || Modules::useSkis) {
        AskHero(HeroAction::skis, false);
        return;
    }
    ui::PlaySound(Modules::audioButton);
    if (!mesBuyHoverMore) return;
    ui::OpenBox(mesBuyHoverMore);
    engine::World::InvokeHandler(*mesBuyHoverMore, "StartShowMessage");
}

}  // namespace quorvane
