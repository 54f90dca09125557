#pragma once
/// The mystery-box page: one closed box for each box waiting (`Modules::totalMysteryBox`). A tap opens it; half a
/// second later a weighted prize comes out and is paid, and a second after the tap the page takes taps again, to
/// show the next box or go on by the page's route. On the "MainCamera" of `containOpenBox`; the box, glow and
/// prize are copies of templates, made for each box and destroyed with the next.
#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

/// On each prize template of the box page: which name and note rows it shows and the range of its amount.
class ItemBonusInformation : public engine::Component {
public:
    int codeItem = 0;
    int indexInfo = 0;          ///< Row of `otherNameItemBonus` and `otherInfoItemBonus`.
    engine::Vec2 valueItem{0};  ///< Least and most amount, both included.

    static void Describe(engine::Fields<ItemBonusInformation>& fields);
};

class PageOpenMysteryBox : public engine::Component {
public:
    NodeList listItemBonus;  ///< One prize template per prize kind, in the kinds' order.
    NodeRef containItemBonus;
    NodeRef mysteryBox, effectExplosion, effectAura;  ///< Templates; "TriOpen" opens the box and lights the glow.
    NodeRef textKey, textCoin, textBox, textStatus, textTitleItem, textNoteItem;
    float timeCreateItem = 0.5f;
    bool openDone = false, allowTap = true;
    NodeRef mysteryBoxUse, effectAuraUse, itemBonus;

    static void Describe(engine::Fields<PageOpenMysteryBox>& fields);

    void CallStart();
    void TapScene();
    void CreateItemBonus();
    void AllowClickTap() { allowTap = true; }

private:
    void OnFrame() override;
    engine::Node* Copy(const NodeRef& source, engine::Node* parent);
};

}  // namespace quorvane
