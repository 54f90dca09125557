/*
 * Plays out the opening of mystery boxes one at a time. `CallStart` sets up a closed box, the
 * first tap plays its opening and starts timers, and `CreateItemBonus` draws, pays and shows the
 * prize. A later tap either starts over with the next box or leaves the page. `allowTap` blocks
 * taps while a box is opening, and `openDone` tells whether a tap opens or goes on.
 */
#include "meta/pages/page_open_mystery_box.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "meta/pages/after_run_routes.h"
#include "meta/pages/page_text.h"
#include "meta/pages/prize_rules.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

// With the default `timeCreateItem`, a tap at 0 s brings the prize at 0.5 s, removes the box at
// 0.95 s and allows taps again at 1 s. The box is thus gone before a tap can set up the next one.
constexpr float kBoxGoneAfter = 0.95f;
constexpr float kTapsBackAfter = 1;
// The roll handed to the prize rules starts at 0 and is at most 99.
constexpr int kRolls = 100;

/// "500 DIAMONDS", "3 KEY", "2x HOVERBOARD": counted things carry an "x".
std::string PrizeTitle(BoxPrize kind, int amount, int row) {
    // The kind decides only whether an "x" follows the amount; the name comes from `row`, which
    // the prize template supplies.
    const bool counted =
        kind == BoxPrize::hoverboards || kind == BoxPrize::headStarts || kind == BoxPrize::scoreBoosters;
    return std::to_string(amount) + (counted ? "x" : "") + " " + pages::Row(AllLanguages::otherNameItemBonus, row);
}

}  // namespace

void ItemBonusInformation::Describe(engine::Fields<ItemBonusInformation>& f) {
    f.Value("codeItem", &ItemBonusInformation::codeItem);
    f.Value("indexInfo", &ItemBonusInformation::indexInfo);
    f.Value("valueItem", &ItemBonusInformation::valueItem);
}

void PageOpenMysteryBox::Describe(engine::Fields<PageOpenMysteryBox>& f) {
    f.Value("listItemBonus", &PageOpenMysteryBox::listItemBonus);
    f.Link("containItemBonus", &PageOpenMysteryBox::containItemBonus);
    f.Link("mysteryBox", &PageOpenMysteryBox::mysteryBox);
    f.Link("effectExplosion", &PageOpenMysteryBox::effectExplosion);
    f.Link("effectAura", &PageOpenMysteryBox::effectAura);
    f.Link("textKey", &PageOpenMysteryBox::textKey);
    f.Link("textCoin", &PageOpenMysteryBox::textCoin);
    f.Link("textBox", &PageOpenMysteryBox::textBox);
    f.Link("textStatus", &PageOpenMysteryBox::textStatus);
    f.Link("textTitleItem", &PageOpenMysteryBox::textTitleItem);
    f.Link("textNoteItem", &PageOpenMysteryBox::textNoteItem);
    f.Value("timeCreateItem", &PageOpenMysteryBox::timeCreateItem);
    f.Handler("CallStart", &PageOpenMysteryBox::CallStart);
    f.Handler("TapScene", &PageOpenMysteryBox::TapScene);
    f.Handler("CreateItemBonus", &PageOpenMysteryBox::CreateItemBonus);
    f.Handler("AllowClickTap", &PageOpenMysteryBox::AllowClickTap);
}

// Clones a template to the origin of its new parent, unturned, wherever the template itself
// stands, and switches the copy on in case the template is kept inactive. A missing template gives
// null.
engine::Node* PageOpenMysteryBox::Copy(const NodeRef& source, engine::Node* parent) {
    if (!source) return nullptr;
    engine::Node* copy = GetWorld().Clone(*source, parent);
    copy->SetLocalPosition(engine::Vec3(0));
    copy->SetLocalEuler(engine::Vec3(0));
    copy->SetActive(true);
    return copy;
}

void PageOpenMysteryBox::CallStart() {
    openDone = false;
    allowTap = true;
    // Timers of an earlier opening are dropped; a late one would otherwise pay a prize for a box
    // that is still closed.
    CancelTimer("CreateItemBonus");
    CancelTimer("AllowClickTap");
    ui::SetText(textKey, std::to_string(Modules::totalKey));
    ui::SetText(textCoin, std::to_string(Modules::totalCoin));
    // Shows the boxes left after this one: with 3 waiting it reads 2. The count itself drops only
    // when the prize is paid.
    ui::SetText(textBox, std::to_string(std::max(Modules::totalMysteryBox - 1, 0)));
    // The copies stand where the templates' holder puts them: the page's stage.
    engine::Node* stage = containItemBonus ? containItemBonus->Parent() : nullptr;
    for (NodeRef* old : {&mysteryBoxUse, &effectAuraUse, &itemBonus}) {
        if (*old) GetWorld().Destroy(old->Get());
        *old = nullptr;
    }
    effectAuraUse = Copy(effectAura, stage);
    mysteryBoxUse = Copy(mysteryBox, stage);
    ui::SetActive(textTitleItem, false);
    ui::SetActive(textNoteItem, false);
    ui::SetCaption(textStatus, AllLanguages::otherTapOpen);
    ui::PlayLoop(NodeRef(&GetNode()), Modules::audioBGOpenBox, true);
}

// Serves both stages of the page. The lock is tested first because the prize sets `openDone`
// before the opening has run its full second.
void PageOpenMysteryBox::TapScene() {
    if (!allowTap) return;
    if (openDone) {
        ui::PlaySound(Modules::audioButton);
        if (Modules::totalMysteryBox > 0) return CallStart();
        return LeaveOpenBox(Modules::containOpenBox);
    }
    allowTap = false;
    ui::PlaySound(Modules::audioOpenBox);
    ui::FireTrigger(mysteryBoxUse, "TriOpen");
    // The timer keeps its own reference to this tap's box, as the member may point to the next box
    // by the time it fires. It is tested again then, since `CallStart` may already have destroyed
    // the box.
    if (NodeRef box = mysteryBoxUse)
        After("DestroyBox", kBoxGoneAfter, [this, box] {
            if (box) GetWorld().Destroy(box.Get());
        });
    if (effectExplosion) Copy(effectExplosion, containItemBonus ? containItemBonus->Parent() : nullptr);
    // `timeCreateItem` must stay below `kTapsBackAfter`; otherwise a tap could arrive with
    // `openDone` still false and start the opening a second time.
    After("CreateItemBonus", timeCreateItem, [this] { CreateItemBonus(); });
    After("AllowClickTap", kTapsBackAfter, [this] { AllowClickTap(); });
}

// The prize is drawn here, not at the tap. The order matters: the template copy gives the range,
// the range the amount, and the totals are written only after `PayBox` has changed them.
void PageOpenMysteryBox::CreateItemBonus() {
    ui::FireTrigger(effectAuraUse, "TriOpen");
    const BoxPrize kind = BoxPrizeFor(engine::Clock::Range(0, kRolls - 1), Modules::allowHoverbike);
    // A kind without a template still pays and lets the page go on: nothing is shown but the texts.
    const auto slot = static_cast<size_t>(kind);
    if (slot < listItemBonus.size()) itemBonus = Copy(listItemBonus[slot], containItemBonus.Get());
    ui::FireTrigger(containItemBonus, "TriOpen");
    const auto* info = itemBonus ? itemBonus->Get<ItemBonusInformation>() : nullptr;
    // Without a template or its information the range is 0 to 0 and row 0 names the prize;
    // `BoxAmount` still settles what is paid.
    const engine::Vec2 range = info ? info->valueItem : engine::Vec2(0);
    const int amount = BoxAmount(kind, engine::Clock::Range(range.x, range.y));
    PayBox(kind, amount);
    const int row = info ? info->indexInfo : 0;
    ui::SetActive(textTitleItem, true);
    ui::SetActive(textNoteItem, true);
    pages::SetTitleText(textTitleItem, PrizeTitle(kind, amount, row));
    pages::SetBodyText(textNoteItem, pages::Row(AllLanguages::otherInfoItemBonus, row));
    ui::SetText(textKey, std::to_string(Modules::totalKey));
    ui::SetText(textCoin, std::to_string(Modules::totalCoin));
    // Lowered before taps return, as `TapScene` compares it with 0 to choose between the next box
    // and leaving. It never goes below 0.
    Modules::totalMysteryBox = std::max(Modules::totalMysteryBox - 1, 0);
    ui::SetCaption(textStatus, AllLanguages::otherTapContinue);
    openDone = true;
}

void PageOpenMysteryBox::OnFrame() {
    auto* input = GetWorld().Service<engine::Input>();
    // Escape acts exactly like a tap: it opens a closed box, is ignored during the opening and
    // goes on afterwards.
    if (input && input->KeyPressed(engine::Key::Escape)) TapScene();
}

}  // namespace quorvane
