// The character page's buttons: buy or equip, try for a run, the error flash, and the ways out.
#include "engine/animation/animator.h"
#include "engine/platform/adverts.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "pages/page_construct_hero.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {

namespace {
// How long the error text stays on the label, and so how long the tab's buy button ignores clicks.
constexpr float kErrorSeconds = 1;
constexpr float kMusicPauseSeconds = 3;
// Entries are searched for a child of this name, so it must match the name used in the item lists.
constexpr const char* kLockName = "Lock";
constexpr const char* kSparkleName = "Sparkle";

/// A copy of an effect template, shown, under `parent` at a local position.
void Burst(const NodeRef& effect, engine::Node* parent, engine::Vec3 at, const char* name) {
    if (!effect || !parent) return;
    engine::Node* copy = effect->GetWorld().Clone(*effect, parent);
    // The name is what lets Sparkle find an earlier copy under the same entry and replace it.
    copy->name = name;
    copy->SetLocalPosition(at);
    copy->SetActive(true);
}
}  // namespace

using P = PageConstructHero;

// --- buy and equip -----------------------------------------------------------------------------------------------

void P::ButtonCoinHeroClick() { BuyClick(ItemKind::hero); }
void P::ButtonCoinSkisClick() { BuyClick(ItemKind::skis); }
void P::ButtonCoinJetpackClick() { BuyClick(ItemKind::jetpack); }
void P::ButtonCoinBoatClick() { BuyClick(ItemKind::boat); }

// One routine serves the four tabs: `tab` holds pointers to members of this page, and `this->*`
// picks the chosen code, label and list that belong to `kind`.
void P::BuyClick(ItemKind kind) {
    const Tab& tab = TabOf(kind);
    // While the error flash is on, the label holds the message instead of the price, so a click
    // then must not reach the parsing below.
    if (this->*tab.showError) return;
    const std::string code = this->*tab.chosen;
    if (!FindModel(kind, code)) return;
    const engine::Label* label = ui::LabelOf((this->*tab.label).Get());
    const int price = label ? Modules::IntParseFast(label->text) : 0;

    // Too few coins and a plain selection finish inside the switch; a purchase alone goes on to
    // the unlock effects below it.
    switch (BuyOrSelect(kind, code, price)) {
        case BuyOutcome::tooFewCoins:
            ShowMessageError(kind, ui::Tr(AllLanguages::heroNotEnough));
            ui::PlaySound(Modules::audioButton);
            return;
        case BuyOutcome::selected:
            LoadChoose(kind);
            ui::PlaySound(Modules::audioButton);
            return;
        case BuyOutcome::bought:
            break;
    }
    // The coin total is read after BuyOrSelect has returned, so the text shows what is left once
    // the price is taken.
    ui::SetText(textCoin, std::to_string(Modules::totalCoin));
    StopAudioHero();
    ui::FireTrigger(backgroundContent, tab.unlockTrigger);
    CheckShowroomModels();
    Burst(effectUnlock, Modules::containHeroConstruct.Get(), pointShowEffect, "UnlockBurst");
    if (NodeRef content = this->*tab.content)
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            engine::Node* entry = content->Child(i);
            const auto* look = entry->Get<ChangeImageClick>();
            // Children without a ChangeImageClick or with another code are skipped. The loop
            // doesn't stop at the first match, so repeated entries for one code are all unlocked.
            if (!look || look->codeObject != code) continue;
            if (engine::Node* lock = entry->Find(kLockName)) lock->SetActive(false);
            Sparkle(*entry);
        }
    // The background audio comes back three seconds after the purchase, leaving room for the
    // unlock effect and the buying sound.
    After("PlayBackgroundAudio", kMusicPauseSeconds, [this] { PlayBackgroundAudio(); });
    LoadChoose(kind);
    ui::SetActive(this->*tab.trialButton, false);
    ui::PlaySound(Modules::audioBuyCoin);
}

void P::Sparkle(engine::Node& entry) {
    if (engine::Node* old = entry.Find(kSparkleName)) {
        // Without its name the old sparkle can't be found by a later lookup, even if the node
        // stays in the tree for a while after Destroy.
        old->name.clear();
        GetWorld().Destroy(old);
    }
    // The copy takes the template's own local position, now measured from the entry, so the offset
    // set on the template decides where it shows.
    if (parUnlockB) Burst(parUnlockB, &entry, parUnlockB->LocalPosition(), kSparkleName);
}

// --- the error flash ---------------------------------------------------------------------------------------------

void P::ShowMessageError(ItemKind kind, const std::string& textError) {
    const Tab& tab = TabOf(kind);
    // Blocks BuyClick for this tab until ResetValueOrigin clears it; the other tabs have flags of
    // their own and stay usable.
    this->*tab.showError = true;
    ui::SetText(this->*tab.label, textError);
    if (auto* label = ui::LabelOf((this->*tab.label).Get())) label->color = colorError;
    if (NodeRef label = this->*tab.label; label && label->Parent())
        if (engine::Node* coin = label->Parent()->Find("Coin")) coin->SetActive(false);
    // The callback keeps `kind` and looks the tab up again when it runs, so it holds no reference
    // to the local `tab`.
    After(tab.resetHandler, kErrorSeconds, [this, kind] { ResetValueOrigin(kind); });
}

void P::ResetValueOriginHero() { ResetValueOrigin(ItemKind::hero); }
void P::ResetValueOriginSkis() { ResetValueOrigin(ItemKind::skis); }
void P::ResetValueOriginJetpack() { ResetValueOrigin(ItemKind::jetpack); }
void P::ResetValueOriginBoat() { ResetValueOrigin(ItemKind::boat); }

// Puts back the text and colour held in the tab's `labelText` and `labelColor`, not what the label
// showed before the error. An item chosen during the flash therefore gets its own text if those
// fields were updated with it.
void P::ResetValueOrigin(ItemKind kind) {
    const Tab& tab = TabOf(kind);
    this->*tab.showError = false;
    ui::SetText(this->*tab.label, this->*tab.labelText);
    if (auto* label = ui::LabelOf((this->*tab.label).Get())) label->color = this->*tab.labelColor;
    // The coin icon is decided afresh from the item chosen now, because the choice may have
    // changed during the flash; it returns only beside a price.
    if (NodeRef label = this->*tab.label; label && label->Parent())
        if (engine::Node* coin = label->Parent()->Find("Coin"))
            coin->SetActive(BuyLabelFor(kind, this->*tab.chosen) == BuyLabel::price);
}

// --- try for a run -----------------------------------------------------------------------------------------------

void P::ButtonTrialHeroClick() { TrialClick(ItemKind::hero); }
void P::ButtonTrialSkisClick() { TrialClick(ItemKind::skis); }
void P::ButtonTrialJetpackClick() { TrialClick(ItemKind::jetpack); }
void P::ButtonTrialBoatClick() { TrialClick(ItemKind::boat); }

void P::TrialClick(ItemKind kind) {
    const Tab& tab = TabOf(kind);
    const std::string code = this->*tab.chosen;
    if (!CanTry(kind, code)) return;
    // Lending is quiet: the lock lifting and the sparkle say it.
    const std::string previous = TryItem(kind, code);
    // One pass settles both entries: going from a lent item A to B locks A again and lifts the
    // lock of B.
    if (NodeRef content = this->*tab.content)
        for (size_t i = 0; i < content->ChildCount(); ++i) {
            engine::Node* entry = content->Child(i);
            const auto* look = entry->Get<ChangeImageClick>();
            engine::Node* lock = entry->Find(kLockName);
            // An entry without a lock child is passed over entirely here, sparkle included,
            // whereas BuyClick still adds the sparkle to such an entry.
            if (!look || !lock) continue;
            // An item bought since it was lent is owned and must keep its lock off, hence the
            // ownership check.
            if (look->codeObject == previous && !IsOwned(kind, previous)) {
                lock->SetActive(true);
            } else if (look->codeObject == code) {
                lock->SetActive(false);
                Sparkle(*entry);
            }
        }
    ui::SetActive(this->*tab.trialButton, false);
}

// --- ways out ----------------------------------------------------------------------------------------------------

void P::Leave(const NodeRef& to) {
    Modules::useRocket = false;
    Modules::useBoat = false;
    // A null `to` means home, as ButtonGoHomeClick asks. A page that ShowPage reports as not shown
    // also ends at home, so the player isn't left on this page.
    if (to) {
        if (ui::ShowPage(Modules::containHeroConstruct, to)) return;
    }
    ui::ReturnHome(Modules::containHeroConstruct);
}

void P::ButtonPlayClick() {
    ui::PlaySound(Modules::audioButton);
    // Play doesn't pass through Leave, so the two vehicle flags are cleared here as well, before
    // the run is started.
    Modules::useRocket = false;
    Modules::useBoat = false;
    ui::PlayFromPage(Modules::containHeroConstruct);
}

void P::ButtonGoHomeClick() {
    // The advert service may be absent; the way home works without it.
    if (auto* adverts = GetWorld().Service<engine::Adverts>()) adverts->ShowBanner();
    ui::PlaySound(Modules::audioButton);
    Leave(nullptr);
}

void P::ButtonRankClick() {
    ui::PlaySound(Modules::audioButton);
    Leave(Modules::containAchievement);
}

}  // namespace quorvane
