// The character page: opening, captions, the tab switch, the lists and their entries.
#include "pages/page_construct_hero.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/model_view.h"
#include "engine/ui/scroll_list.h"
#include "hero/hero_controller.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/hud_texts.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {

namespace {
constexpr const char* kThumbLayer = "WQJ-Thumb";  ///< Thumbnails: drawn by their entries alone.
// BuildEntry gives this name to the model it adds, and ChangeImageClick finds the model by it to
// start or stop the spin.
constexpr const char* kModelName = "Model";
// This and the next two are looked up inside a cloned entry; an entry template without such a
// child simply goes without that part.
constexpr const char* kLockName = "Lock";
constexpr const char* kSaleName = "Sale";
constexpr const char* kViewName = "View";
constexpr int kShowcaseNoShadow = 2;
constexpr float kBikeThumbScale = 0.62f;
// ItemListOffset scrolls by a step of its own that must equal this one.
constexpr int kEntryStep = 140;  ///< Entries and the gap after each, along their list.

// The table below is indexed by the number of the kind, so its rows follow the order of ItemKind.
struct Angles {
    engine::Vec3 thumb;
    bool spins;
};
/// How a kind's thumbnail is turned toward its card's camera, which looks along the sunlight so that faces are
/// lit, and whether it spins while its entry is chosen.
constexpr Angles kThumbAngles[] = {
    {{0, 180, 0}, false}, {{0, 150, 0}, true}, {{0, -20, 0}, false}, {{0, 150, 0}, true}};
}  // namespace

using P = PageConstructHero;

// clang-format off
const P::Tab& P::TabOf(ItemKind kind) {
    // Each row names one kind's members, so a single method can serve all four tabs by writing
    // this->*tab.member. The rows follow ItemKind, and the values follow the order in which Tab
    // declares them. Many neighbours have the same type, so the compiler would accept two that are
    // swapped. The table is built once, on the first call.
    static const Tab tabs[] = {
        {&P::panelBuyHero, &P::panelBuyHeroList, &P::textValueHero, &P::textNoteHero, &P::contentHero,
         &P::itemTempHero, &P::butTrialHero, &P::iconHeroSale, &P::pointShowThumHero, &P::scaleShowThumHero,
         &P::codeHeroChoose, &P::indexChooseHero, &P::mesLoadListHero, &P::runLoadListHero, &P::showErrorHero,
         &P::valueOriginButBuyHero, &P::colorOriginButBuyHero, "ButtonHeroClick", "ResetValueOriginHero",
         "TriUnlockHero"},
        {&P::panelBuySkis, &P::panelBuySkisList, &P::textValueSkis, &P::textNoteSkis, &P::contentSkis,
         &P::itemTempSkis, &P::butTrialSkis, &P::iconSkisSale, &P::pointShowThumSkis, &P::scaleShowThumSkis,
         &P::codeSkisChoose, &P::indexChooseSkis, &P::mesLoadListSkis, &P::runLoadListSkis, &P::showErrorSkis,
         &P::valueOriginButBuySkis, &P::colorOriginButBuySkis, "ButtonSkisClick", "ResetValueOriginSkis",
         "TriUnlockSkis"},
        {&P::panelBuyJetpack, &P::panelBuyJetpackList, &P::textValueJetpack, &P::textNoteJetpack,
         &P::contentJetpack, &P::itemTempJetpack, &P::butTrialJetpack, &P::iconJetpackSale, &P::pointShowThumJetpack,
         &P::scaleShowThumJetpack, &P::codeJetpackChoose, &P::indexChooseJetpack, &P::mesLoadListJetpack,
         &P::runLoadListJetpack, &P::showErrorJetpack, &P::valueOriginButBuyJetpack, &P::colorOriginButBuyJetpack,
         "ButtonJetpackClick", "ResetValueOriginJetpack", "TriUnlockJetpack"},
        {&P::panelBuyBoat, &P::panelBuyBoatList, &P::textValueBoat, &P::textNoteBoat, &P::contentBoat,
         &P::itemTempBoat, &P::butTrialBoat, &P::iconBoatSale, &P::pointShowThumBoat, &P::scaleShowThumBoat,
         &P::codeBoatChoose, &P::indexChooseBoat, &P::mesLoadListBoat, &P::runLoadListBoat, &P::showErrorBoat,
         &P::valueOriginButBuyBoat, &P::colorOriginButBuyBoat, "ButtonBoatClick", "ResetValueOriginBoat",
         "TriUnlockBoat"},
    };
    return tabs[static_cast<int>(kind)];
}

// Registers the fields and handlers under the names by which they are found from outside the
// class. The handler names also occur as plain strings, for example in the rows of TabOf, so
// renaming one here means renaming it there as well.
void P::Describe(engine::Fields<P>& f) {
    // Node links share one type, which lets a single loop register them all; the vectors below are
    // handled the same way.
    for (auto [name, field] : std::initializer_list<std::pair<const char*, NodeRef P::*>>{
             {"textKey", &P::textKey}, {"textCoin", &P::textCoin}, {"textHighScore", &P::textHighScore},
             {"backgroundContent", &P::backgroundContent},
             {"panelBuyHero", &P::panelBuyHero}, {"panelBuySkis", &P::panelBuySkis},
             {"panelBuyJetpack", &P::panelBuyJetpack}, {"panelBuyBoat", &P::panelBuyBoat},
             {"panelBuyHeroList", &P::panelBuyHeroList}, {"panelBuySkisList", &P::panelBuySkisList},
             {"panelBuyJetpackList", &P::panelBuyJetpackList}, {"panelBuyBoatList", &P::panelBuyBoatList},
             {"textValueHero", &P::textValueHero}, {"textValueSkis", &P::textValueSkis},
             {"textValueJetpack", &P::textValueJetpack}, {"textValueBoat", &P::textValueBoat},
             {"textNoteHero", &P::textNoteHero}, {"textNoteSkis", &P::textNoteSkis},
             {"textNoteJetpack", &P::textNoteJetpack}, {"textNoteBoat", &P::textNoteBoat},
             {"contentHero", &P::contentHero}, {"contentSkis", &P::contentSkis},
             {"contentJetpack", &P::contentJetpack}, {"contentBoat", &P::contentBoat},
             {"itemTempHero", &P::itemTempHero}, {"itemTempSkis", &P::itemTempSkis},
             {"itemTempJetpack", &P::itemTempJetpack}, {"itemTempBoat", &P::itemTempBoat},
             {"iconHeroSale", &P::iconHeroSale}, {"iconSkisSale", &P::iconSkisSale},
             {"iconJetpackSale", &P::iconJetpackSale}, {"iconBoatSale", &P::iconBoatSale},
             {"butTrialHero", &P::butTrialHero}, {"butTrialSkis", &P::butTrialSkis},
             {"butTrialJetpack", &P::butTrialJetpack}, {"butTrialBoat", &P::butTrialBoat},
             {"parUnlockB", &P::parUnlockB}, {"effectUnlock", &P::effectUnlock},
             {"textCharactersA", &P::textCharactersA}, {"textCharactersB", &P::textCharactersB},
             {"textHoverboardA", &P::textHoverboardA}, {"textHoverboardB", &P::textHoverboardB},
             {"textJetpackA", &P::textJetpackA}, {"textJetpackB", &P::textJetpackB},
             {"textBoatA", &P::textBoatA}, {"textBoatB", &P::textBoatB}, {"textPlay", &P::textPlay},
             {"textTrialHero", &P::textTrialHero}, {"textTrialSkis", &P::textTrialSkis},
             {"textTrialJetpack", &P::textTrialJetpack}, {"textTrialBoat", &P::textTrialBoat}})
        f.Link(name, field);
    for (auto [name, field] : std::initializer_list<std::pair<const char*, engine::Vec3 P::*>>{
             {"pointShowHero", &P::pointShowHero}, {"pointShowSkis", &P::pointShowSkis},
             {"pointShowHoverbike", &P::pointShowHoverbike}, {"pointShowJetpack", &P::pointShowJetpack},
             {"pointShowBoat", &P::pointShowBoat}, {"pointShowThumHero", &P::pointShowThumHero},
             {"pointShowThumSkis", &P::pointShowThumSkis}, {"pointShowThumJetpack", &P::pointShowThumJetpack},
             {"pointShowThumBoat", &P::pointShowThumBoat}, {"scaleShowHero", &P::scaleShowHero}, {"scaleIdleHero", &P::scaleIdleHero},
             {"scaleShowSkis", &P::scaleShowSkis}, {"scaleShowHoverbike", &P::scaleShowHoverbike},
             {"scaleShowBoat", &P::scaleShowBoat}, {"scaleShowJetpack", &P::scaleShowJetpack},
             {"scaleShowThumHero", &P::scaleShowThumHero}, {"scaleShowThumSkis", &P::scaleShowThumSkis},
             {"scaleShowThumJetpack", &P::scaleShowThumJetpack}, {"scaleShowThumBoat", &P::scaleShowThumBoat},
             {"pointShowEffect", &P::pointShowEffect}})
        f.Value(name, field);
    f.Value("colorError", &P::colorError);
    f.Value("curveJump", &P::curveJump);
    f.Value("speedTurnPreview", &P::speedTurnPreview);
    // The registered values of the four chosen codes last only until CallStart, which overwrites
    // them with the equipped codes.
    f.Value("codeHeroChoose", &P::codeHeroChoose);
    f.Value("codeSkisChoose", &P::codeSkisChoose);
    f.Value("codeJetpackChoose", &P::codeJetpackChoose);
    f.Value("codeBoatChoose", &P::codeBoatChoose);
    f.Handler("CallStart", &P::CallStart);
    f.Handler("ButtonBuyHeroClick", &P::ButtonBuyHeroClick);
    f.Handler("ButtonBuySkisClick", &P::ButtonBuySkisClick);
    f.Handler("ButtonBuyJetpackClick", &P::ButtonBuyJetpackClick);
    f.Handler("ButtonBuyBoatClick", &P::ButtonBuyBoatClick);
    f.Handler("ButtonHeroClick", &P::ButtonHeroClick);
    f.Handler("ButtonSkisClick", &P::ButtonSkisClick);
    f.Handler("ButtonJetpackClick", &P::ButtonJetpackClick);
    f.Handler("ButtonBoatClick", &P::ButtonBoatClick);
    f.Handler("OnPrevChar", &P::OnPrevChar);
    f.Handler("OnNextChar", &P::OnNextChar);
    f.Handler("ButtonCoinHeroClick", &P::ButtonCoinHeroClick);
    f.Handler("ButtonCoinSkisClick", &P::ButtonCoinSkisClick);
    f.Handler("ButtonCoinJetpackClick", &P::ButtonCoinJetpackClick);
    f.Handler("ButtonCoinBoatClick", &P::ButtonCoinBoatClick);
    f.Handler("ButtonTrialHeroClick", &P::ButtonTrialHeroClick);
    f.Handler("ButtonTrialSkisClick", &P::ButtonTrialSkisClick);
    f.Handler("ButtonTrialJetpackClick", &P::ButtonTrialJetpackClick);
    f.Handler("ButtonTrialBoatClick", &P::ButtonTrialBoatClick);
    // These four are the resetHandler names in TabOf, by which CallStart cancels a pending colour
    // reset.
    f.Handler("ResetValueOriginHero", &P::ResetValueOriginHero);
    f.Handler("ResetValueOriginSkis", &P::ResetValueOriginSkis);
    f.Handler("ResetValueOriginJetpack", &P::ResetValueOriginJetpack);
    f.Handler("ResetValueOriginBoat", &P::ResetValueOriginBoat);
    f.Handler("ButtonPlayClick", &P::ButtonPlayClick);
    f.Handler("ButtonGoHomeClick", &P::ButtonGoHomeClick);
    f.Handler("ButtonRankClick", &P::ButtonRankClick);
    f.Handler("PlayBackgroundAudio", &P::PlayBackgroundAudio);
}
// clang-format on

// --- opening -----------------------------------------------------------------------------------------------------

void P::CheckShowroomModels() {
    // Has each showroom model test its own unlock state; a page without a background has none to
    // test.
    if (!backgroundContent) return;
    std::vector<CheckMatUnlock*> models;
    backgroundContent->GetAllInTree(models);
    for (CheckMatUnlock* model : models) model->CheckNow();
}

// Brings the page up to date with the global state each time it opens, then shows the hero tab.
// The equipped codes are settled first, because the chosen codes are copied from them further down
// and should name items that exist in the catalogue.
void P::CallStart() {
    SettleEquippedCodes();
    ChangeAllLanguage();
    for (ItemKind kind : kItemKinds) {
        const Tab& tab = TabOf(kind);
        auto* label = ui::LabelOf((this->*tab.label).Get());
        // With no flash running, the label has its normal colour now, so this is the moment to
        // remember it. During a flash the remembered colour is put back instead.
        if (!(this->*tab.showError)) {
            if (label) this->*tab.labelColor = label->color;
            continue;
        }
        // An error flash still running from the last visit ends now, so its red is never taken for the normal
        // colour.
        CancelTimer(tab.resetHandler);
        this->*tab.showError = false;
        if (label) label->color = this->*tab.labelColor;
    }
    ui::SetText(textKey, std::to_string(Modules::totalKey));
    ui::SetText(textCoin, std::to_string(Modules::totalCoin));
    // The choice starts at what is equipped, dropping anything merely looked at during an earlier
    // visit.
    codeHeroChoose = Modules::codeHeroUse;
    codeSkisChoose = Modules::codeSkisUse;
    codeJetpackChoose = Modules::codeJetpackUse;
    codeBoatChoose = Modules::codeBoatUse;
    if (textHighScore)
        if (auto* count = textHighScore->Get<EffectUpScore>()) count->StartEffect(Modules::totalScore);
    // Passes 0 to open the tab without the button sound. It has to follow the four copies above,
    // since building the preview and the list reads the chosen codes.
    ButtonBuyHeroClick(0);
    CheckShowroomModels();
    ui::FireTrigger(backgroundContent, "TriUnlockIdle");
    PlayBackgroundAudio();
}

// Refreshes the fixed captions only; descriptions, prices and speed lines are written in the
// current language when an item is shown.
void P::ChangeAllLanguage() {
    ui::SetCaption(textPlay, AllLanguages::menuPlay);
    for (const NodeRef* label : {&textCharactersA, &textCharactersB})
        ui::SetCaption(*label, AllLanguages::heroCharacters);
    for (const NodeRef* label : {&textHoverboardA, &textHoverboardB})
        ui::SetCaption(*label, AllLanguages::heroHoverboard);
    for (const NodeRef* label : {&textJetpackA, &textJetpackB}) ui::SetCaption(*label, AllLanguages::heroJetpack);
    for (const NodeRef* label : {&textBoatA, &textBoatB}) ui::SetCaption(*label, AllLanguages::heroBoat);
    for (const NodeRef* label : {&textTrialHero, &textTrialSkis, &textTrialJetpack, &textTrialBoat})
        ui::SetCaption(*label, AllLanguages::heroTrial);
}

// The loop is tied to the page's own node, and StopAudioHero stops it through the same node.
void P::PlayBackgroundAudio() { ui::PlayLoop(NodeRef(&GetNode()), Modules::audioBGMenu, true); }
void P::StopAudioHero() { ui::StopLoop(NodeRef(&GetNode())); }

// --- tabs --------------------------------------------------------------------------------------------------------

void P::ButtonBuyHeroClick(int playAudio) { ShowTab(ItemKind::hero, playAudio != 0); }
void P::ButtonBuySkisClick(int playAudio) { ShowTab(ItemKind::skis, playAudio != 0); }
void P::ButtonBuyJetpackClick(int playAudio) { ShowTab(ItemKind::jetpack, playAudio != 0); }
void P::ButtonBuyBoatClick(int playAudio) { ShowTab(ItemKind::boat, playAudio != 0); }

// Shows one kind's panels and hides the other three, then starts its list and builds its preview
// at once. The list is only reset here; its entries appear over the following physics steps.
void P::ShowTab(ItemKind kind, bool playAudio) {
    if (playAudio) ui::PlaySound(Modules::audioButton);
    // Set before LoadChoose, because Turn picks both the model to rotate and its starting pose
    // from shownTab.
    shownTab = kind;
    for (ItemKind other : kItemKinds) {
        const Tab& tab = TabOf(other);
        ui::SetActive(this->*tab.panel, other == kind);
        ui::SetActive(this->*tab.listPanel, other == kind);
    }
    LoadList(kind);
    LoadChoose(kind);
    // At most one of the two flags is true: the jetpack tab sets the first, the boat tab the
    // second, and the hero and board tabs clear both.
    Modules::useRocket = kind == ItemKind::jetpack;
    Modules::useBoat = kind == ItemKind::boat;
}

// --- lists -------------------------------------------------------------------------------------------------------

void P::LoadList(ItemKind kind) {
    const Tab& tab = TabOf(kind);
    if (NodeRef content = this->*tab.content) {
        for (const auto& child : content->Children()) {
            child->SetActive(false);
            GetWorld().Destroy(child.get());
        }
        if (auto* list = content->Get<engine::ScrollList>()) list->SetOffset(0);
    }
    this->*tab.next = 0;
    this->*tab.loading = true;
    // It points at an entry that has just been destroyed. BuildEntry sets it again when the chosen
    // character's entry is made.
    if (kind == ItemKind::hero) selectedCharacter = nullptr;
}

// Each loading list gains at most one entry per step, which spreads the cost of cloning models. A
// catalogue of 12 takes 12 steps, and a thirteenth ends the loading and scrolls.
void P::OnPhysicsStep() {
    for (ItemKind kind : kItemKinds)
        if (this->*TabOf(kind).loading) BuildEntry(kind);
}

// Makes the entry for the next catalogue template: a clone of the entry template holding a clone
// of the item's model, with its sale badge, lock and highlight set from the current state.
void P::BuildEntry(ItemKind kind) {
    const Tab& tab = TabOf(kind);
    const NodeList& catalogue = *Slots(kind).catalogue;
    const int i = this->*tab.next;
    NodeRef content = this->*tab.content;
    NodeRef entryTemplate = this->*tab.entryTemplate;
    // A missing content node or entry template ends the loading as well; otherwise this would be
    // tried on every step without end.
    if (i >= static_cast<int>(catalogue.size()) || !content || !entryTemplate) {
        this->*tab.loading = false;
        ScrollToChosen(kind);
        return;
    }
    // Advanced before the record is read, so a template without one is passed over and the next
    // step goes on to the one after it.
    this->*tab.next = i + 1;
    const auto item = RecordOf(kind, catalogue[i].Get());
    if (!item) return;

    engine::Node* entry = GetWorld().Clone(*entryTemplate, content.Get());
    entry->name = "Entry" + item->code;
    auto* look = entry->Get<ChangeImageClick>();
    // ButtonClick later hands this code to the page, and Choose compares it to find the entry to
    // highlight.
    if (look) look->codeObject = item->code;

    // The model becomes a child of its entry, so clearing the list removes both together.
    engine::Node* model = GetWorld().Clone(*catalogue[i], entry);
    model->name = kModelName;
    model->SetLocalPosition(this->*tab.thumbPoint);
    // Hover-bikes are half as long again as boards: they shrink to fit the same card.
    model->SetLocalScale(this->*tab.thumbScale * (item->isHoverbike ? kBikeThumbScale : 1.0f));
    model->SetLocalEuler(kThumbAngles[static_cast<int>(kind)].thumb);
    Modules::SetLayer(model, kThumbLayer, true);
    if (auto* hero = model->GetInTree<HeroController>()) hero->SetupShowMenu(kShowcaseNoShadow);
    // Added after the thumbnail's angle is set, because that angle is copied as the pose
    // StopRotate returns to.
    if (kThumbAngles[static_cast<int>(kind)].spins) {
        auto* spin = model->Add<RotateModels>();
        spin->originAngle = model->LocalEuler();
        spin->axisRotate = AxisRotate::axisY;
    }
    if (engine::Node* view = entry->Find(kViewName))
        if (auto* shot = view->Get<engine::ModelView>()) shot->subject = model;

    if (engine::Node* sale = entry->Find(kSaleName)) {
        sale->SetActive(!item->iconSale.empty());
        ui::SetSprite(sale, item->iconSale);
    }
    const KindSlots& slots = Slots(kind);
    // An item on trial shows no lock even though it isn't owned.
    if (engine::Node* lock = entry->Find(kLockName))
        lock->SetActive(!IsOwned(kind, item->code) && *slots.trying != item->code);

    // Switched on only after the pose, layer, badge and lock are set, so that the entry never
    // appears half prepared.
    entry->SetActive(true);
    model->SetActive(true);
    if (auto* hero = model->GetInTree<HeroController>()) hero->CallAniMenu(hero->aniIdleMenu, 1, true);

    // The highlight comes last because OpenImageFront looks for the model by name and starts its
    // spin, so both the model and its RotateModels must already be there. The index is kept for
    // ScrollToChosen, which runs once the list is complete.
    if (item->code == this->*tab.chosen) {
        this->*tab.chosenIndex = i;
        if (kind == ItemKind::hero) {
            selectedCode = item->code;
            selectedCharacter = entry;
        }
        if (look) look->OpenImageFront();
    } else if (look) {
        look->CloseImageFront();
    }
}

// Waits for the finished list because the offset depends on the number of entries. The sign is
// turned around, since ItemListOffset gives the position of the content and the list wants the
// distance scrolled: with 10 entries and entry 8 chosen, -980 becomes 980.
void P::ScrollToChosen(ItemKind kind) {
    const Tab& tab = TabOf(kind);
    NodeRef content = this->*tab.content;
    if (!content) return;
    auto* list = content->Get<engine::ScrollList>();
    if (!list) return;
    const int count = static_cast<int>(content->ChildCount());
    list->SetOffset(-ItemListOffset(count, this->*tab.chosenIndex));
}

// Keeps only the visible cards of the shown tab drawing their models. Runs every frame from
// OnFrame, so it follows the list while it is being dragged and while entries are still being
// added.
void P::CullThumbnails() const {
    NodeRef content = this->*TabOf(shownTab).content;
    const auto* list = content ? content->Get<engine::ScrollList>() : nullptr;
    if (!list) return;
    const float step = static_cast<float>(kEntryStep);
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        engine::Node* view = content->Child(i)->Find(kViewName);
        auto* shot = view ? view->Get<engine::ModelView>() : nullptr;
        if (!shot) continue;
        // An entry counts as visible while any part of its step lies in view. Scrolled by 280 in a
        // view 420 long, entry 1 starts at -140 and is off, entries 2 to 4 are on, and entry 5
        // starts at 420 and is off.
        const float left = static_cast<float>(i) * step - list->Offset();
        shot->SetEnabled(left > -step && left < list->ViewLength());
    }
}

// --- choosing ----------------------------------------------------------------------------------------------------

void P::ButtonHeroClick(const std::string& codeHero) { Choose(ItemKind::hero, codeHero); }
void P::ButtonSkisClick(const std::string& codeSkis) { Choose(ItemKind::skis, codeSkis); }
void P::ButtonJetpackClick(const std::string& codeJetpack) { Choose(ItemKind::jetpack, codeJetpack); }
void P::ButtonBoatClick(const std::string& codeBoat) { Choose(ItemKind::boat, codeBoat); }

// Makes a code the chosen one of its kind, rebuilds the preview and moves the highlight, without
// buying or equipping anything. The code is stored first because LoadChoose reads it from there.
// Entries still to be built pick up their highlight in BuildEntry, which compares with the same
// code.
void P::Choose(ItemKind kind, const std::string& code) {
    ui::PlaySound(Modules::audioButton);
    const Tab& tab = TabOf(kind);
    this->*tab.chosen = code;
    // The selected character changes only when an entry with the new code exists in the list, so a
    // code without an entry leaves the previous selection in place.
    if (kind == ItemKind::hero && code != selectedCode) {
        NodeRef content = contentHero;
        for (size_t i = 0; content && i < content->ChildCount(); ++i) {
            engine::Node* entry = content->Child(i);
            const auto* look = entry->Get<ChangeImageClick>();
            if (!look || look->codeObject != code) continue;
            selectedCode = code;
            selectedCharacter = entry;
        }
    }
    LoadChoose(kind);
    NodeRef content = this->*tab.content;
    // Every entry is visited, so the one highlighted before is closed without having to be
    // remembered.
    for (size_t i = 0; content && i < content->ChildCount(); ++i) {
        auto* look = content->Child(i)->Get<ChangeImageClick>();
        if (!look) continue;
        if (look->codeObject == code)
            look->OpenImageFront();
        else
            look->CloseImageFront();
    }
}

// Steps back in catalogue order and stops at the first character. With "001", "002" and "003" and
// "002" chosen, it picks "001"; with "001" chosen nothing happens, because the search starts at
// the second entry.
void P::OnPrevChar() {
    const NodeList& heroes = Modules::listHeroUse;
    for (size_t i = 1; i < heroes.size(); ++i)
        if (CodeOf(ItemKind::hero, heroes[i].Get()) == codeHeroChoose)
            return ButtonHeroClick(CodeOf(ItemKind::hero, heroes[i - 1].Get()));
}

// Steps forward and stops at the last character. Returning at the first match matters: the click
// changes codeHeroChoose, so a loop that went on would match the next character too and run to the
// end of the list.
void P::OnNextChar() {
    const NodeList& heroes = Modules::listHeroUse;
    // Adding to i instead of subtracting from the unsigned size keeps the loop from running on an
    // empty catalogue.
    for (size_t i = 0; i + 1 < heroes.size(); ++i)
        if (CodeOf(ItemKind::hero, heroes[i].Get()) == codeHeroChoose)
            return ButtonHeroClick(CodeOf(ItemKind::hero, heroes[i + 1].Get()));
}

// --- entries -----------------------------------------------------------------------------------------------------

void ChangeImageClick::Describe(engine::Fields<ChangeImageClick>& f) {
    f.Value("codeObject", &ChangeImageClick::codeObject);
    f.Value("colorFontButton", &ChangeImageClick::colorFontButton);
    f.Value("colorOriginButton", &ChangeImageClick::colorOriginButton);
    f.Handler("ButtonClick", &ChangeImageClick::ButtonClick);
}

// The button supplies the name of the handler and the entry adds its own code. The handler is
// called on the main camera's node; without a main camera the click does nothing.
void ChangeImageClick::ButtonClick(const std::string& nameFunction) {
    if (auto* camera = engine::Camera::Main(GetWorld())) {
        // The page may answer by rebuilding the list, this entry with it: nothing of it is touched afterwards.
        engine::World::InvokeHandler(camera->GetNode(), nameFunction, codeObject);
    }
}

// Marks the entry as chosen by its colour and sets its model spinning. Entries whose model has no
// RotateModels change colour only.
void ChangeImageClick::OpenImageFront() {
    if (auto* image = ui::ImageOf(&GetNode())) image->color = colorFontButton;
    if (engine::Node* model = GetNode().Find(kModelName))
        if (auto* spin = model->Get<RotateModels>()) spin->StartRotate();
}

// Undoes OpenImageFront. It is also called on entries that were never open, where it simply sets
// the same colour and pose again.
void ChangeImageClick::CloseImageFront() {
    if (auto* image = ui::ImageOf(&GetNode())) image->color = colorOriginButton;
    if (engine::Node* model = GetNode().Find(kModelName))
        if (auto* spin = model->Get<RotateModels>()) spin->StopRotate();
}

void RotateModels::Describe(engine::Fields<RotateModels>& f) {
    f.Value("speedRotate", &RotateModels::speedRotate);
    f.Value("startStatus", &RotateModels::startStatus);
    f.Value("originAngle", &RotateModels::originAngle);
    f.Value("axisRotate", &RotateModels::axisRotate);
}

// Returns the model to its stored pose instead of leaving it at the angle it had reached.
void RotateModels::StopRotate() {
    startStatus = false;
    GetNode().SetLocalEuler(originAngle);
}

void RotateModels::OnPhysicsStep() {
    if (!startStatus) return;
    engine::Vec3 axis(0);
    // The enum value serves as the index of the vector's component, so AxisRotate has to keep the
    // order x, y, z.
    axis[static_cast<int>(axisRotate)] = 1;
    const float degrees = speedRotate * static_cast<float>(engine::Time::kPhysicsStep);
    // Multiplying on the right turns the model about its own axis, even when it is tilted. The
    // speed is in degrees per second: at 90, a step of 0.02 seconds adds 1.8 degrees.
    GetNode().SetLocalRotation(GetNode().LocalRotation() * glm::angleAxis(glm::radians(degrees), axis));
}

void CheckMatUnlock::Describe(engine::Fields<CheckMatUnlock>& f) {
    f.Value("codeValue", &CheckMatUnlock::codeValue);
    f.Value("typeShop", &CheckMatUnlock::typeShop);
    f.Link("listMatGay", &CheckMatUnlock::listMatGay);
    f.Link("listMatColor", &CheckMatUnlock::listMatColor);
    f.Handler("CheckNow", &CheckMatUnlock::CheckNow);
}

// Gives a showroom model its unlocked look by copying tints from the nodes in listMatColor to
// those in listMatGay, pair by pair. It works in this one direction only; nothing here returns a
// model to the locked look.
void CheckMatUnlock::CheckNow() {
    // Any type other than hero is looked up among the owned boards.
    const StringList& owned = typeShop == TypeShop::hero ? Modules::listHeroUnlock : Modules::listSkisUnlock;
    // The second list may be longer but not shorter than the first, because the loop below uses
    // one index for both.
    if (!Contains(owned, codeValue) || listMatGay.empty() || listMatColor.size() < listMatGay.size()) return;
    auto tintOf = [](const NodeRef& node) -> engine::MeshRenderer* {
        return node ? node->Get<engine::MeshRenderer>() : nullptr;
    };
    const auto* first = tintOf(listMatGay.front());
    const auto* colour = tintOf(listMatColor.front());
    // The first pair stands for all: once its tints agree, the model counts as already coloured
    // and the loop is skipped.
    if (!first || !colour || first->tint == colour->tint) return;
    // A pair in which either node is missing or has no renderer is passed over, and the others are
    // still coloured.
    for (size_t i = 0; i < listMatGay.size(); ++i)
        if (auto* target = tintOf(listMatGay[i]))
            if (const auto* look = tintOf(listMatColor[i])) target->tint = look->tint;
}

}  // namespace quorvane
