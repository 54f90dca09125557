/*
 * Runs the shop page: fills its texts in the player's language, sells single goods, raises upgrade
 * levels and leads to other pages. Opening goes through CallStart, which sets icons, captions,
 * counters and offers and has the rows of the buy tab reload their totals. A tap on a buy or
 * upgrade button reads the price from a label, passes it to the shop rules and shows the outcome.
 * Balances and levels are shared through Modules, so labels are rewritten from there after a
 * purchase. A refusal takes over the note for a second, then a delayed call puts the normal look
 * back.
 */
#include "pages/page_shop_items.h"

#include <tuple>
#include <utility>

#include "engine/input/input.h"
#include "engine/platform/adverts.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/pages/menu_boxes.h"
#include "pages/shop_rules.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/hud_texts.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {

namespace {
// How long a refusal stays readable before the note goes back to normal, on both tabs.
constexpr float kNoteSeconds = 1;
constexpr const char* kRestore = "ReturnValueTotal";
// Goes into Modules::nextPageOpenBox when a mystery box is bought, just before the box page is
// shown.
constexpr const char* kAfterBoxPage = "ShopItems";

/// Whether a container holds a page that opens (the mystery-box page may not be in the game).
bool HasPage(const NodeRef& container) {
    // An empty reference, or a container without a "MainCamera" child, counts as having no page.
    engine::Node* page = container ? container->Find("MainCamera") : nullptr;
    if (!page) return false;
    for (const auto& component : page->Components()) {
        const engine::TypeInfo* type = component->Type();
        // A page is recognised by its registered "CallStart" handler, not by its class, so the
        // shop needs no knowledge of the box page's type. Components without a type or description
        // are passed over.
        if (type && type->description && type->description->FindHandler("CallStart")) return true;
    }
    return false;
}

// Takes the price from the text on the label, so the amount charged is the one the player sees. A
// node without a label gives 0.
int PriceOn(const NodeRef& label) {
    const engine::Label* text = ui::LabelOf(label.Get());
    return text ? Modules::IntParseFast(text->text) : 0;
}

// The line under a good on the buy tab. The mystery box has a fixed phrase, since its row shows no
// stock. Coin and key packs show the player's balance, and other goods the counter that GoodFor
// points to. With 1500 coins, the coin pack reads as the translated word for total, a space and
// 1500; a code GoodFor doesn't know shows 0.
std::string CountText(int code) {
    if (code == static_cast<int>(ShopGood::mysteryBox)) return ui::Tr(AllLanguages::shopUseRight);
    const int count = code == static_cast<int>(ShopGood::coinPack)  ? Modules::totalCoin
                      : code == static_cast<int>(ShopGood::keyPack) ? Modules::totalKey
                                                                    : (GoodFor(code) ? *GoodFor(code)->count : 0);
    return ui::Tr(AllLanguages::shopTotal) + " " + std::to_string(count);
}

// Does nothing when the node has no label, so callers needn't check their links first.
void SetColor(const NodeRef& node, engine::Color color) {
    if (auto* label = ui::LabelOf(node.Get())) label->color = color;
}

// Writes the text and moves the label to the body font with the current language tag. Both are set
// on each call, so a note written after a language change doesn't keep the earlier tag.
void ShowNote(const NodeRef& node, const std::string& text) {
    ui::SetText(node, text);
    if (auto* label = ui::LabelOf(node.Get())) {
        label->font = engine::FontRole::Body;
        label->language = ui::LanguageTag();
    }
}
}  // namespace

// --- the page ----------------------------------------------------------------------------------------------------

using S = PageShopItems;

// Registers the page's fields and handlers under string names. Single nodes go through one table
// of names and member pointers; textBuy and listSingleItems are linked apart because they hold
// several nodes and don't fit that pointer type. A new single-node field needs a row here to be
// linked.
void S::Describe(engine::Fields<S>& f) {
    for (auto [name, field] :
         std::initializer_list<std::pair<const char*, NodeRef S::*>>{{"textKey", &S::textKey},
                                                                     {"textCoin", &S::textCoin},
                                                                     {"textHighScore", &S::textHighScore},
                                                                     {"textTotalScore", &S::textTotalScore},
                                                                     {"panelBuyItem", &S::panelBuyItem},
                                                                     {"panelUpgrades", &S::panelUpgrades},
                                                                     {"itemDoubleCoin", &S::itemDoubleCoin},
                                                                     {"itemStarterPack", &S::itemStarterPack},
                                                                     {"itemSupportParent", &S::itemSupportParent},
                                                                     {"textSupportItem", &S::textSupportItem},
                                                                     {"textBuyCoins", &S::textBuyCoins},
                                                                     {"textBuyKeys", &S::textBuyKeys},
                                                                     {"iconSkisBuy", &S::iconSkisBuy},
                                                                     {"iconSkisUpgrade", &S::iconSkisUpgrade},
                                                                     {"textBuyItemA", &S::textBuyItemA},
                                                                     {"textBuyItemB", &S::textBuyItemB},
                                                                     {"textUpgradeA", &S::textUpgradeA},
                                                                     {"textUpgradeB", &S::textUpgradeB},
                                                                     {"textSingleUse", &S::textSingleUse},
                                                                     {"textPlay", &S::textPlay},
                                                                     {"textHoverboard", &S::textHoverboard},
                                                                     {"textChestBox", &S::textChestBox},
                                                                     {"textHeadStart", &S::textHeadStart},
                                                                     {"textScoreBooster", &S::textScoreBooster},
                                                                     {"textWheelSpin", &S::textWheelSpin},
                                                                     {"textHoverboardNote", &S::textHoverboardNote},
                                                                     {"textChestBoxNote", &S::textChestBoxNote},
                                                                     {"textHeadStartNote", &S::textHeadStartNote},
                                                                     {"textScoreBoosterNote", &S::textScoreBoosterNote},
                                                                     {"textWheelSpinNote", &S::textWheelSpinNote},
                                                                     {"textJetpack", &S::textJetpack},
                                                                     {"textSuperSneaker", &S::textSuperSneaker},
                                                                     {"textMagnet", &S::textMagnet},
                                                                     {"textMultiplier", &S::textMultiplier},
                                                                     {"textHoverbike", &S::textHoverbike},
                                                                     {"textHoverboardU", &S::textHoverboardU},
                                                                     {"textJetBall", &S::textJetBall},
                                                                     {"textDouble", &S::textDouble},
                                                                     {"textJetpackNote", &S::textJetpackNote},
                                                                     {"textSuperSneakerNote", &S::textSuperSneakerNote},
                                                                     {"textMagnetNote", &S::textMagnetNote},
                                                                     {"textMultiplierNote", &S::textMultiplierNote},
                                                                     {"textHoverbikeNote", &S::textHoverbikeNote},
                                                                     {"textHoverboardUNote", &S::textHoverboardUNote},
                                                                     {"textJetBallNote", &S::textJetBallNote},
                                                                     {"textDoubleNote", &S::textDoubleNote}})
        f.Link(name, field);
    f.Link("textBuy", &S::textBuy);
    f.Link("listSingleItems", &S::listSingleItems);
    // Keep this name: HasPage looks for "CallStart" by string to tell whether a container holds a
    // page that opens.
    f.Handler("CallStart", &S::CallStart);
    f.Handler("ButtonBuyItemClick", &S::ButtonBuyItemClick);
    f.Handler("ButtonUpgradesClick", &S::ButtonUpgradesClick);
    f.Handler("ButtonPlayClick", &S::ButtonPlayClick);
    f.Handler("ButtonGoHomeClick", &S::ButtonGoHomeClick);
    f.Handler("ButtonRankClick", &S::ButtonRankClick);
    f.Handler("UpdateItemSupport", &S::UpdateItemSupport);
    f.Handler("UpdateBuyStarterPack", &S::UpdateBuyStarterPack);
}

// Brings the whole page up to date from Modules, so changes made elsewhere, such as coins earned
// or another language chosen, show at the next opening. ChangeAllLanguage also reloads the buy
// rows, so their totals need no separate call here.
void S::CallStart() {
    const SpriteRef board = Modules::ChangeIconHoverboard("");
    ui::SetSprite(iconSkisBuy.Get(), board);
    ui::SetSprite(iconSkisUpgrade.Get(), board);
    ChangeAllLanguage();
    UpdateCoins();
    UpdateKeys();
    if (textHighScore)
        if (auto* count = textHighScore->Get<EffectUpScore>()) count->StartEffect(Modules::totalScore);
    UpdateItemSupport();
    UpdateBuyStarterPack();  // the offer's booster count shows from the start, not only after a tap on it
    ui::PlayLoop(NodeRef(&GetNode()), Modules::audioBGMenu, true);
}

// Rewrites every text table of the page in the current language. Captions and notes go through
// different helpers, so a new text belongs in the table that matches its role.
void S::ChangeAllLanguage() {
    const std::pair<NodeRef S::*, const TextEntry*> captions[] = {
        {&S::textBuyItemA, &AllLanguages::shopButtonBuy},
        {&S::textBuyItemB, &AllLanguages::shopButtonBuy},
        {&S::textUpgradeA, &AllLanguages::shopUpgrades},
        {&S::textUpgradeB, &AllLanguages::shopUpgrades},
        {&S::textSingleUse, &AllLanguages::shopSingleUse},
        {&S::textSupportItem, &AllLanguages::shopSupportItem},
        {&S::textBuyCoins, &AllLanguages::shopBuyCoin},
        {&S::textBuyKeys, &AllLanguages::shopBuyKey},
        {&S::textPlay, &AllLanguages::menuPlay},
        {&S::textHoverboard, &AllLanguages::shopHoverboard},
        {&S::textChestBox, &AllLanguages::shopChestBox},
        {&S::textHeadStart, &AllLanguages::shopHeadStart},
        {&S::textScoreBooster, &AllLanguages::shopScoreBooster},
        {&S::textWheelSpin, &AllLanguages::shopWheelSpin},
        {&S::textJetpack, &AllLanguages::shopJetpack},
        {&S::textSuperSneaker, &AllLanguages::shopSneaker},
        {&S::textMagnet, &AllLanguages::shopCoinMagnet},
        {&S::textMultiplier, &AllLanguages::shop2xMultiplier},
        {&S::textHoverbike, &AllLanguages::shopHoverbike},
        {&S::textHoverboardU, &AllLanguages::shopHoverboard},
        {&S::textJetBall, &AllLanguages::shopJetBall},
        {&S::textDouble, &AllLanguages::shopDouble}};
    for (const auto& [label, entry] : captions) ui::SetCaption(this->*label, *entry);
    const std::pair<NodeRef S::*, const TextEntry*> notes[] = {
        {&S::textHoverboardNote, &AllLanguages::shopDetailHoverboard},
        {&S::textChestBoxNote, &AllLanguages::shopDetailChestbox},
        {&S::textHeadStartNote, &AllLanguages::shopDetailHeadstart},
        {&S::textScoreBoosterNote, &AllLanguages::shopDetailScoreBooster},
        {&S::textWheelSpinNote, &AllLanguages::shopDetailWheelSpin}};
    for (const auto& [label, entry] : notes) ui::SetNote(this->*label, *entry);
    // Upgrade notes have no sentence of their own: each is the shared shopDetailUpgrades phrase, a
    // space and the item's name. The entries are therefore the same ones that serve as titles in
    // the captions table.
    const std::pair<NodeRef S::*, const TextEntry*> upgradeNotes[] = {
        {&S::textJetpackNote, &AllLanguages::shopJetpack},
        {&S::textSuperSneakerNote, &AllLanguages::shopSneaker},
        {&S::textMagnetNote, &AllLanguages::shopCoinMagnet},
        {&S::textMultiplierNote, &AllLanguages::shop2xMultiplier},
        {&S::textHoverbikeNote, &AllLanguages::shopHoverbike},
        {&S::textHoverboardUNote, &AllLanguages::shopHoverboard},
        {&S::textJetBallNote, &AllLanguages::shopJetBall},
        {&S::textDoubleNote, &AllLanguages::shopDouble}};
    for (const auto& [label, entry] : upgradeNotes)
        ShowNote(this->*label, ui::Tr(AllLanguages::shopDetailUpgrades) + " " + ui::Tr(*entry));
    for (const NodeRef& label : textBuy) ui::SetCaption(label, AllLanguages::shopButtonBuy);
    // The offers' cards carry their names and lines in the player's language.
    constexpr size_t kDoubleCoinPackage = 3, kStarterPackage = 4;
    // Ties an offer card to its place in shopPackage, which gives the title, and to the entry for
    // its description. The places are fixed numbers, so reordering shopPackage means changing the
    // two constants as well.
    const std::tuple<NodeRef S::*, size_t, const TextEntry*> offers[] = {
        {&S::itemDoubleCoin, kDoubleCoinPackage, &AllLanguages::shopDoubleCoin},
        {&S::itemStarterPack, kStarterPackage, &AllLanguages::shopStarterPack}};
    for (const auto& [offer, package, line] : offers) {
        engine::Node* card = (this->*offer).Get();
        // Skips a card that isn't linked and a place beyond the end of the list. With four
        // packages, for example, place 3 is filled for the double coin card and place 4 for the
        // starter pack is left as it was.
        if (!card || package >= AllLanguages::shopPackage.size()) continue;
        ui::SetCaption(NodeRef(card->Find("Title")), AllLanguages::shopPackage[package]);
        ui::SetNote(NodeRef(card->Find("Description")), *line);
    }
    // The rows' totals contain a translated word, so they are rebuilt along with the other texts.
    // Empty references and rows without a BuyItemController are skipped.
    for (const NodeRef& row : listSingleItems)
        if (auto* controller = row ? row->Get<BuyItemController>() : nullptr) controller->LoadDataNow();
}

void S::UpdateCoins() { ui::SetText(textCoin, std::to_string(Modules::totalCoin)); }
void S::UpdateKeys() { ui::SetText(textKey, std::to_string(Modules::totalKey)); }

// Hides offers the player already owns, where 2 in the purchase state means owned. With double
// coins at 2 and the starter pack at 0, only the double coin card goes; with both at 2 the parent
// is hidden, taking the whole section away. Nothing here turns a card back on.
void S::UpdateItemSupport() {
    constexpr int kOwned = 2;
    const bool doubleCoins = Modules::buyDoubleCoins == kOwned;
    const bool starterPack = Modules::buyStarterPack == kOwned;
    if (doubleCoins && starterPack) return ui::SetActive(itemSupportParent, false);
    if (doubleCoins) return ui::SetActive(itemDoubleCoin, false);
    if (starterPack) ui::SetActive(itemStarterPack, false);
}

// Redraws the figures a purchase can change: coins, keys and the score booster total. It only
// reads Modules, so it can be called at any time; CallStart and ButtonBuyItem both use it.
void S::UpdateBuyStarterPack() {
    UpdateCoins();
    UpdateKeys();
    ui::SetText(textTotalScore, ui::Tr(AllLanguages::shopTotal) + " " + std::to_string(Modules::totalScoreBooster));
}

// The two tab buttons mirror each other: each sets both panels, so one tab shows whichever was
// open before.
void S::ButtonBuyItemClick() {
    ui::PlaySound(Modules::audioButton);
    ui::SetActive(panelBuyItem, true);
    ui::SetActive(panelUpgrades, false);
}

void S::ButtonUpgradesClick() {
    ui::PlaySound(Modules::audioButton);
    ui::SetActive(panelBuyItem, false);
    ui::SetActive(panelUpgrades, true);
}

void S::ButtonPlayClick() {
    ui::PlaySound(Modules::audioTapPlay);
    ui::PlayFromPage(Modules::containShopItem);
}

void S::ButtonGoHomeClick() {
    ui::PlaySound(Modules::audioButton);
    ui::ReturnHome(Modules::containShopItem);
}

void S::ButtonRankClick() {
    ui::PlaySound(Modules::audioButton);
    // If the achievement page can't be shown, the player is taken home, so the tap still leads
    // somewhere.
    if (!ui::ShowPage(Modules::containShopItem, Modules::containAchievement)) ui::ReturnHome(Modules::containShopItem);
}

// Escape works as the home button, with the same sound and exit, unless the starter pack box is
// open.
void S::OnFrame() {
    auto* input = GetWorld().Service<engine::Input>();
    if (!input || !input->KeyPressed(engine::Key::Escape)) return;
    // The starter pack's box closes itself on the key; the page stays.
    if (const auto* box = GetNode().GetInTree<MessageBuyStarterPack>(); box && box->GetNode().ActiveSelf()) return;
    ButtonGoHomeClick();
}

// --- store products ---------------------------------------------------------------------------------------------

void ProductButton::Describe(engine::Fields<ProductButton>& f) {
    f.Value("Name", &ProductButton::Name);
    f.Value("productID", &ProductButton::productID);
    for (auto [name, field] : std::initializer_list<std::pair<const char*, NodeRef ProductButton::*>>{
             {"title", &ProductButton::title},
             {"total", &ProductButton::total},
             {"description", &ProductButton::description},
             {"price", &ProductButton::price},
             {"textButton", &ProductButton::textButton},
             {"image", &ProductButton::image},
             {"iconSale", &ProductButton::iconSale}})
        f.Link(name, field);
    f.Handler("OnClick", &ProductButton::OnClick);
}

// Sets fonts only and leaves the texts alone. Doing it at activation lets the body labels pick up
// the language tag in force at that moment.
void ProductButton::OnActivate() {
    for (const NodeRef* label : {&title, &textButton}) ui::UseTitleFont(*label);
    for (const NodeRef* label : {&total, &description})
        if (auto* text = ui::LabelOf(label->Get())) {
            text->font = engine::FontRole::Body;
            text->language = ui::LanguageTag();
        }
}

// --- the buy tab -------------------------------------------------------------------------------------------------

void ButtonBuyItem::Describe(engine::Fields<ButtonBuyItem>& f) {
    f.Value("codeItem", &ButtonBuyItem::codeItem);
    f.Link("textCost", &ButtonBuyItem::textCost);
    f.Link("textNote", &ButtonBuyItem::textNote);
    f.Link("textCoin", &ButtonBuyItem::textCoin);
    f.Value("colorNotCoin", &ButtonBuyItem::colorNotCoin);
    f.Value("originColorNote", &ButtonBuyItem::originColorNote);
    f.Handler("ButtonClick", &ButtonBuyItem::ButtonClick);
}

// Remembers the note's normal colour before a refusal can tint it. It replaces the described
// value; without a label, that value stays.
void ButtonBuyItem::OnStart() {
    if (auto* label = ui::LabelOf(textNote.Get())) originColorNote = label->color;
}

// Checks run before any payment: an unknown code or a box without a page to open just clicks and
// leaves the balance alone. Then BuyGood decides, and both refusals return from the switch, so
// what follows it runs only after a completed purchase.
void ButtonBuyItem::ButtonClick() {
    if (!GoodFor(codeItem)) return ui::PlaySound(Modules::audioButton);
    const bool box = codeItem == static_cast<int>(ShopGood::mysteryBox);
    // Has to come before BuyGood, or the player would pay for a box that no page can open.
    if (box && !HasPage(Modules::containOpenBox)) return ui::PlaySound(Modules::audioButton);
    switch (BuyGood(codeItem, PriceOn(textCost))) {
        case ShopOutcome::tooFewCoins:
            return Refuse(ui::Tr(AllLanguages::shopNotEnough));
        case ShopOutcome::atCap:
            return Refuse(ui::Tr(AllLanguages::shopMaxNumber));
        case ShopOutcome::bought:
            break;
    }
    ui::SetText(textCoin, std::to_string(Modules::totalCoin));
    ui::PlaySound(Modules::audioBuyCoin);
    // The button sits in a row and holds no link to the page, so the page is found through its
    // container. Its own counters then follow the purchase, including the booster total on the
    // starter pack card.
    if (auto* page = Modules::containShopItem ? Modules::containShopItem->GetInTree<PageShopItems>() : nullptr)
        page->UpdateBuyStarterPack();
    // Ordinary goods end here with the new total in the note. A mystery box goes on to be opened
    // straight away.
    if (!box) return ShowNote(textNote, CountText(codeItem));
    // Set before the switch, so the value is already in place when the box page opens.
    Modules::nextPageOpenBox = kAfterBoxPage;
    ui::ShowPage(Modules::containShopItem, Modules::containOpenBox);
}

// Shows the reason in the warning colour and schedules the normal note. The text is set first,
// then the colour, as ShowNote doesn't touch colour.
void ButtonBuyItem::Refuse(const std::string& text) {
    ShowNote(textNote, text);
    SetColor(textNote, colorNotCoin);
    ui::PlaySound(Modules::audioButton);
    After(kRestore, kNoteSeconds, [this] { ReturnValueTotal(); });
}

// Builds the total afresh instead of restoring a saved string, so a balance that changed during
// the wait is shown correctly.
void ButtonBuyItem::ReturnValueTotal() {
    ShowNote(textNote, CountText(codeItem));
    SetColor(textNote, originColorNote);
}

void BuyItemController::Describe(engine::Fields<BuyItemController>& f) {
    f.Value("codeItem", &BuyItemController::codeItem);
    f.Link("textTotal", &BuyItemController::textTotal);
    f.Handler("LoadDataNow", &BuyItemController::LoadDataNow);
}

void BuyItemController::LoadDataNow() {
    // Codes outside the range from 0 to wheelSpin leave the label untouched. wheelSpin serves as
    // the upper bound, so a good numbered above it would show no total until this check is
    // widened.
    if (codeItem < 0 || codeItem > static_cast<int>(ShopGood::wheelSpin)) return;
    ShowNote(textTotal, CountText(codeItem));
}

// --- the upgrades tab --------------------------------------------------------------------------------------------

void ButtonUpgradesItem::Describe(engine::Fields<ButtonUpgradesItem>& f) {
    f.Value("codeItem", &ButtonUpgradesItem::codeItem);
    f.Link("progressBox", &ButtonUpgradesItem::progressBox);
    f.Link("textCost", &ButtonUpgradesItem::textCost);
    f.Link("textNote", &ButtonUpgradesItem::textNote);
    f.Link("textCoin", &ButtonUpgradesItem::textCoin);
    f.Value("colorError", &ButtonUpgradesItem::colorError);
    f.Value("originColorNote", &ButtonUpgradesItem::originColorNote);
    f.Handler("ButtonClick", &ButtonUpgradesItem::ButtonClick);
}

void ButtonUpgradesItem::OnStart() {
    if (auto* label = ui::LabelOf(textNote.Get())) originColorNote = label->color;
}

// The sound plays ahead of the checks, so refused taps are heard too. An unknown code stops before
// the price is read, and the lines after the switch are reached only when the level has gone up.
void ButtonUpgradesItem::ButtonClick() {
    ui::PlaySound(Modules::audioUpgrade);
    if (!UpgradeFor(codeItem)) return;
    switch (BuyUpgrade(codeItem, PriceOn(textCost))) {
        case UpgradeOutcome::tooFewCoins:
            return ShowError(ui::Tr(AllLanguages::shopNotEnough));
        case UpgradeOutcome::atTop:
            return ShowError(ui::Tr(AllLanguages::shopMaxLevel));
        case UpgradeOutcome::upgraded:
            break;
    }
    ui::SetText(textCoin, std::to_string(Modules::totalCoin));
    // The row is looked up among the button's parents, so the button has to stay beneath it in the
    // scene. Reloading writes the next level's cost and a longer bar; where both components link
    // the same cost label, the next tap reads that new price.
    if (auto* row = GetNode().GetInParents<UpgradesController>()) row->LoadDataNow();
}

// The progress bar and the note take turns: the bar is hidden while the message shows, and
// ReturnValueTotal swaps them back after the delay.
void ButtonUpgradesItem::ShowError(const std::string& text) {
    ui::SetActive(progressBox, false);
    ui::SetActive(textNote, true);
    ShowNote(textNote, text);
    SetColor(textNote, colorError);
    After(kRestore, kNoteSeconds, [this] { ReturnValueTotal(); });
}

// Unlike the buy tab, the note has no resting text here, so it is emptied and hidden and gets its
// normal colour back for the next message.
void ButtonUpgradesItem::ReturnValueTotal() {
    ui::SetActive(progressBox, true);
    ui::SetActive(textNote, false);
    ui::SetText(textNote, "");
    SetColor(textNote, originColorNote);
}

void UpgradesController::Describe(engine::Fields<UpgradesController>& f) {
    f.Value("codeItem", &UpgradesController::codeItem);
    f.Link("progressBox", &UpgradesController::progressBox);
    f.Link("textCost", &UpgradesController::textCost);
    f.Link("textNote", &UpgradesController::textNote);
    f.Value("maxCost", &UpgradesController::maxCost);
    f.Handler("LoadDataNow", &UpgradesController::LoadDataNow);
}

// Hides the note after loading, so the row starts with the bar showing, the same state
// ReturnValueTotal goes back to.
void UpgradesController::OnStart() {
    LoadDataNow();
    ui::SetActive(textNote, false);
}

// Draws the row from the stored level: the cost label and the bar's fill. It changes no state, so
// it can be repeated after each upgrade. A code without an upgrade leaves the row as it is.
void UpgradesController::LoadDataNow() {
    const auto slots = UpgradeFor(codeItem);
    if (!slots) return;
    // The cost comes from the item's base, its present level and this row's maxCost, so it must be
    // rewritten whenever the level changes.
    ui::SetText(textCost, std::to_string(UpgradeCost(slots->costBase, *slots->level, maxCost)));
    if (auto* bar = ui::ImageOf(progressBox.Get()))
        bar->fillAmount = static_cast<float>(*slots->level) / static_cast<float>(Modules::maxLevelItem);
}

}  // namespace quorvane
