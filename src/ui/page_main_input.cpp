// The player's input on the main page: swipes and double taps on the play area, the keys, and the sensitivity
// setting that sizes a swipe.
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "state/modules.h"
#include "ui/cast_access.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {

// Each threshold is worked out from its origin value and not from the current one, so changing the
// setting again and again never compounds. A call made while there is no main page changes
// nothing.
void Modules::UpdateValueSensitivity() {
    PageMainGame* page = ui::MainPage();
    if (!page) return;
    page->minSwipeDistX = SwipeThreshold(page->originSwipeDistX, valueSensitivity);
    page->minSwipeDistY = SwipeThreshold(page->originSwipeDistY, valueSensitivity);
}

// --- the play area
// -----------------------------------------------------------------------------------------------------

void PageMainGame::InputButtonDown(engine::Vec2 pointer) {
    // The game time goes in with the position because a double tap is judged by both; a true
    // answer means this press was spent on the hoverboard.
    if (touch.Press(pointer, GetWorld().GetTime().gameTime)) UseHoverboard();
}

void PageMainGame::InputButtonStay(engine::Vec2 pointer) {
    // Without an interface system the design size stands in for the screen, which makes both scale
    // factors 1.
    engine::Vec2 screen = Modules::KTCScenes;
    if (auto* ui = GetWorld().Service<engine::UiSystem>()) screen = ui->ScreenPixels();
    // The thresholds are in design units and the pointer in screen pixels, so each axis is scaled
    // on its own. With a design width of 480, a threshold of 50 on a screen 960 pixels wide
    // becomes 50 * 960 / 480 = 100 pixels.
    const engine::Vec2 minPixels(minSwipeDistX * screen.x / Modules::KTCScenes.x,
                                 minSwipeDistY * screen.y / Modules::KTCScenes.y);
    // The touch is fed before the hero is checked, so a swipe recognised while no hero runs is
    // dropped and not kept for later.
    const auto move = touch.Hold(pointer, minPixels);
    HeroController* hero = ui::RunHero();
    if (!move || !hero) return;
    switch (move->direction) {
        case SwipeDirection::left:
            hero->MoveLeft(move->checkMoreMove);
            break;
        case SwipeDirection::right:
            hero->MoveRight(move->checkMoreMove);
            break;
        case SwipeDirection::up:
            hero->MoveUp(move->checkMoreMove);
            break;
        case SwipeDirection::down:
            hero->MoveDown(move->checkMoreMove);
            break;
    }
}

void PageMainGame::InputButtonUp() { touch.Release(); }

/// Presses the interface took (a button, a list) never steer the hero; the rest of the screen is the play area.
void PageMainGame::ReadPointer() {
    auto* input = GetWorld().Service<engine::Input>();
    if (!input) return;
    // Events are handled in the order they came, so a press and its release within one frame still
    // make a whole gesture.
    for (const engine::PointerEvent& event : input->PointerEvents()) {
        switch (event.kind) {
            case engine::PointerEvent::Kind::Down:
                // Who owns the gesture is decided here, once per press. A drag begun on the play
                // area keeps steering when it crosses a button, and one begun on a button never
                // starts to steer.
                touchHeld = !input->PointerTaken();
                if (touchHeld) InputButtonDown(event.position);
                break;
            case engine::PointerEvent::Kind::Move:
                if (touchHeld) InputButtonStay(event.position);
                break;
            case engine::PointerEvent::Kind::Up:
                if (touchHeld) {
                    // The release point counts as a last move and must come before the release
                    // itself; a quick flick with no move event in between would otherwise be lost.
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
    HeroController* hero = ui::RunHero();
    // The chain acts on one key a frame: with Up and Left pressed together, only Up moves the
    // hero.
    if (input->KeyPressed(Key::Escape)) {
        if (!CheckNoMessageShow()) return false;
        if (Modules::statusGame == StatusGame::play)
            ButtonPauseGameClick();
        else if (Modules::statusGame == StatusGame::menu)
            ButtonSettingClick();
    } else if (pressed(Key::Up, Key::W)) {
        if (hero) hero->MoveUp(true);
    } else if (pressed(Key::Down, Key::S)) {
        if (hero) hero->MoveDown(true);
    } else if (pressed(Key::Left, Key::A)) {
        if (hero) hero->MoveLeft(true);
    } else if (pressed(Key::Right, Key::D)) {
        if (hero) hero->MoveRight(true);
    } else if (input->KeyPressed(Key::Space)) {
        UseHoverboard();
    }
    return true;
}

void PageMainGame::UseHoverboard() {
    // Riding counts as well as owning, so a player who is on the last board with none left does
    // not get the selling box. With a board but no hero in the run, the call ends quietly.
    if (Modules::totalSkis > 0 || Modules::useSkis) {
        if (HeroController* hero = ui::RunHero()) hero->UseSkis();
        return;
    }
    ui::PlaySound(Modules::audioButton);
    if (!mesBuyHoverMore) return;
    ui::OpenBox(mesBuyHoverMore);
    engine::World::InvokeHandler(*mesBuyHoverMore, "StartShowMessage");
}

}  // namespace quorvane
