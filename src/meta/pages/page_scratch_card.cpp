/*
 * Runs the scratch-card page, one card at a time. `CallStart` draws the prize and writes it on the
 * card before anything is scratched. Enough scratching or the quick button leads to `HandleBonus`,
 * which pays that same prize once, and the next tap shows another card or leaves the page.
 * `isDone` separates the two stages: scratching before it is set, going on after.
 */
#include "meta/pages/page_scratch_card.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/sound_clip.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/scratch_surface.h"
#include "meta/pages/after_run_routes.h"
#include "meta/pages/prize_rules.h"
#include "state/modules.h"
#include "state/saved_formats.h"
#include "texts/all_languages.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {

void PageScratchCard::Describe(engine::Fields<PageScratchCard>& f) {
    f.Link("textKey", &PageScratchCard::textKey);
    f.Link("textCoin", &PageScratchCard::textCoin);
    f.Link("textBox", &PageScratchCard::textBox);
    f.Link("textStatus", &PageScratchCard::textStatus);
    f.Link("textTitleItem", &PageScratchCard::textTitleItem);
    f.Link("textNoteItem", &PageScratchCard::textNoteItem);
    f.Link("textTitleCard", &PageScratchCard::textTitleCard);
    f.Link("textDateCard", &PageScratchCard::textDateCard);
    f.Link("textProgress", &PageScratchCard::textProgress);
    f.Link("textDetailsCard", &PageScratchCard::textDetailsCard);
    f.Link("textQuickScratch", &PageScratchCard::textQuickScratch);
    f.Link("butQuickScratch", &PageScratchCard::butQuickScratch);
    f.Link("meshSurfaceCard", &PageScratchCard::meshSurfaceCard);
    f.Link("iconShow", &PageScratchCard::iconShow);
    f.Link("valueShow", &PageScratchCard::valueShow);
    f.Value("listIconBonus", &PageScratchCard::listIconBonus);
    f.Link("myAniCard", &PageScratchCard::myAniCard);
    f.Value("audioShowCard", &PageScratchCard::audioShowCard);
    f.Handler("CallStart", &PageScratchCard::CallStart);
    f.Handler("ButtonQuickScratch", &PageScratchCard::ButtonQuickScratch);
    f.Handler("OnScratchProgress", &PageScratchCard::OnScratchProgress);
    f.Handler("TapScene", &PageScratchCard::TapScene);
}

// Resets all that the previous card changed, since the same nodes serve every card: the surface,
// button and hint come back and the "continue" line is hidden.
void PageScratchCard::CallStart() {
    isDone = false;
    ui::SetText(textKey, std::to_string(Modules::totalKey));
    ui::SetText(textCoin, std::to_string(Modules::totalCoin));
    // Counts the cards after this one, so 3 waiting shows 2 and the last card shows 0.
    ui::SetText(textBox, std::to_string(std::max(Modules::totalScratchCard - 1, 0)));
    ui::SetCaption(textTitleItem, AllLanguages::otherTitleItemCard);
    ui::SetNote(textNoteItem, AllLanguages::otherNoteItemCard);
    ui::SetCaption(textTitleCard, AllLanguages::otherTitleCard);
    ui::SetNote(textDetailsCard, AllLanguages::otherDetailsCard);
    ui::SetNote(textProgress, AllLanguages::otherProgressCard);
    ui::SetCaption(textQuickScratch, AllLanguages::otherQuickScratch);
    ui::SetCaption(textStatus, AllLanguages::otherTapContinue);
    const DateParts today = LocalParts(engine::Clock::Now());
    ui::SetText(textDateCard, fmt::format("{:04}/{:02}/{:02}", today.year, today.month, today.day));
    ui::SetActive(textStatus, false);
    ui::SetActive(butQuickScratch, true);
    ui::SetActive(meshSurfaceCard, true);
    // The hint's parent is switched rather than the text alone, so whatever surrounds the text
    // comes and goes with it.
    if (textProgress) ui::SetActive(NodeRef(textProgress->Parent()), true);
    ui::PlayLoop(NodeRef(&GetNode()), Modules::audioBGOpenBox, true);
    if (meshSurfaceCard)
        if (auto* surface = meshSurfaceCard->Get<engine::ScratchSurface>()) surface->Reset();
    // An erased share is never negative, so -1 differs from any reading and the first frame of a
    // new card always reports, even at 0.
    reported = -1;
    ui::FireTrigger(myAniCard, "TriPlay");
    ui::PlaySound(audioShowCard);

    const int prizes = static_cast<int>(listIconBonus.size());
    // The prize is settled here and kept in `indexBonus` and `valueBonus`; `HandleBonus` pays
    // these fields, so what the card shows is what is paid. An empty icon list gives index 0.
    indexBonus = prizes > 0 ? engine::Clock::Range(0, prizes - 1) : 0;
    valueBonus = DrawCardAmount(indexBonus);
    ui::SetText(valueShow, "x" + std::to_string(valueBonus));
    const bool board = indexBonus == static_cast<int>(CardPrize::hoverboards);
    // Hoverboards take their icon from `Modules` instead of the list. For the others the bound is
    // tested again, because with an empty list index 0 has no entry.
    const SpriteRef icon = board ? Modules::ChangeIconHoverboard("")
                                 : (indexBonus < prizes ? listIconBonus[static_cast<size_t>(indexBonus)] : "");
    ui::SetSprite(iconShow.Get(), icon);
}

// Hiding the surface uncovers the prize and also ends the progress reports, as `OnFrame` reads
// only an active surface.
void PageScratchCard::ButtonQuickScratch() {
    ui::PlaySound(Modules::audioButton);
    ui::SetActive(meshSurfaceCard, false);
    HandleBonus();
}

void PageScratchCard::HandleBonus() {
    // Reached again at each report once enough is scratched, and possibly by the quick button too;
    // only the first call may pay and lower the card count.
    if (isDone) return;
    isDone = true;
    ui::SetActive(textStatus, true);
    ui::SetActive(butQuickScratch, false);
    Modules::totalScratchCard = std::max(Modules::totalScratchCard - 1, 0);
    PayCard(indexBonus, valueBonus);
    // Written after `PayCard`, so the totals include the prize.
    ui::SetText(textKey, std::to_string(Modules::totalKey));
    ui::SetText(textCoin, std::to_string(Modules::totalCoin));
    ui::PlaySound(Modules::audioTaskDone);
}

void PageScratchCard::OnScratchProgress(float progress) {
    if (CardScratchedEnough(progress)) HandleBonus();
}

void PageScratchCard::TapScene() {
    if (!isDone) return;
    ui::PlaySound(Modules::audioButton);
    // The card just paid is already off the count: with 2 cards, the first leaves 1 and leads to
    // `CallStart`, the second leaves 0 and leads out.
    if (Modules::totalScratchCard > 0) return CallStart();
    LeaveScratchCard(Modules::containScratchCard);
}

void PageScratchCard::OnFrame() {
    // The surface reports as the finger scratches; the page hears it once per change.
    if (meshSurfaceCard && meshSurfaceCard->Active())
        if (const auto* surface = meshSurfaceCard->Get<engine::ScratchSurface>()) {
            const float erased = surface->ErasedFraction();
            // An exact comparison is enough, as it only asks whether the reading changed since the
            // last report.
            if (erased != reported) {
                reported = erased;
                // The hint goes with the first scratch.
                if (erased > 0 && textProgress) ui::SetActive(NodeRef(textProgress->Parent()), false);
                OnScratchProgress(erased);
            }
        }
    auto* input = GetWorld().Service<engine::Input>();
    if (!input) return;
    const bool down = input->PointerHeld();
    // Only the frame in which the pointer goes down counts as a tap, however long it is held. A
    // finger still down from scratching when the prize is paid therefore does not skip past it; it
    // must lift and press again.
    const bool tapped = down && !pointerWasDown;
    // Updated every frame, also before the card is done; otherwise that scratching finger would
    // look like a new press.
    pointerWasDown = down;
    if (isDone && (tapped || input->KeyPressed(engine::Key::Escape))) TapScene();
}

}  // namespace quorvane
