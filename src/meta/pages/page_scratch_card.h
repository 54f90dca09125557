#pragma once
/// The scratch-card page: one card for each card waiting (`Modules::totalScratchCard`). The prize is drawn when
/// the card is shown and lies under a cover that the finger scratches away; more than 80 % gone, or the
/// quick-scratch button, pays it once. A tap (or escape) then shows the next card or goes on by the page's route.
/// On the "MainCamera" of `containScratchCard`; lives as long as the main scene.
#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

class PageScratchCard : public engine::Component {
public:
    NodeRef textKey, textCoin, textBox, textStatus, textTitleItem, textNoteItem, textTitleCard, textDateCard,
        textProgress, textDetailsCard, textQuickScratch;
    NodeRef butQuickScratch;
    NodeRef meshSurfaceCard;  ///< Carries the `ScratchSurface`.
    NodeRef iconShow, valueShow;
    std::vector<SpriteRef> listIconBonus;  ///< Prize icons in the card's order; the first is replaced by the board.
    NodeRef myAniCard;                     ///< "TriPlay" shows a new card.
    ClipRef audioShowCard;
    bool isDone = false;
    int indexBonus = 0, valueBonus = 0;

    static void Describe(engine::Fields<PageScratchCard>& fields);

    void CallStart();
    void ButtonQuickScratch();
    void HandleBonus();
    /// The surface's report of the share scratched off, 0..1.
    void OnScratchProgress(float progress);
    /// A tap on the page once the card is paid.
    void TapScene();

private:
    void OnFrame() override;
    float reported = -1;
    bool pointerWasDown = false;
};

}  // namespace quorvane
