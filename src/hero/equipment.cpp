/*
 * Publishes the template lists, finds templates in them by code and manages the model copies worn
 * by a character. `ListCharacterUse` has to start before its lists can be read from `Modules`. A
 * found template goes to `AttachItemModel`, which clones it onto a bone and names the copy after
 * its slot. That name is the only record of what is worn: finding, hiding and removing a model all
 * search the character's descendants for it.
 */
#include "hero/equipment.h"

#include "engine/scene/world.h"
#include "hero/hero_controller.h"
#include "pages/item_kinds.h"
#include "state/modules.h"

namespace quorvane {
namespace {

// The member pointer names the id field to compare, so one loop serves all four kinds of template.
// Null entries and nodes without the data component are skipped, and of two templates with the
// same code the earlier one is returned.
template <class Data, class Code>
engine::Node* FindByCode(const NodeList& list, std::string_view code, Code Data::*field) {
    for (const auto& entry : list) {
        if (!entry) continue;
        const auto* data = entry->Get<Data>();
        if (data && data->*field == code) return entry.Get();
    }
    return nullptr;
}

}  // namespace

// In these `Describe` functions references to nodes go through `Link`, while plain data goes
// through `Value`, sprite and sound references included.
void SkisController::Describe(engine::Fields<SkisController>& f) {
    f.Value("idSkis", &SkisController::idSkis);
    f.Value("costSkis", &SkisController::costSkis);
    f.Value("noteSkis", &SkisController::noteSkis);
    f.Value("iconSale", &SkisController::iconSale);
    f.Value("speedPercent", &SkisController::speedPercent);
    f.Value("isHoverbike", &SkisController::isHoverbike);
    f.Link("effectUnlock", &SkisController::effectUnlock);
    f.Value("haveSwipe", &SkisController::haveSwipe);
    f.Value("swipeLeft", &SkisController::swipeLeft);
    f.Value("swipeRight", &SkisController::swipeRight);
    f.Value("swipeUp", &SkisController::swipeUp);
    f.Value("swipeDown", &SkisController::swipeDown);
}

void JetpackController::Describe(engine::Fields<JetpackController>& f) {
    f.Value("idJetpack", &JetpackController::idJetpack);
    f.Value("costJetpack", &JetpackController::costJetpack);
    f.Value("noteJetpack", &JetpackController::noteJetpack);
    f.Value("iconSale", &JetpackController::iconSale);
    f.Value("speedPercent", &JetpackController::speedPercent);
    f.Value("isWing", &JetpackController::isWing);
    f.Value("isBroom", &JetpackController::isBroom);
    f.Link("effectUnlock", &JetpackController::effectUnlock);
}

void BoatController::Describe(engine::Fields<BoatController>& f) {
    f.Value("idBoat", &BoatController::idBoat);
    f.Value("costBoat", &BoatController::costBoat);
    f.Value("noteBoat", &BoatController::noteBoat);
    f.Value("iconSale", &BoatController::iconSale);
    f.Value("speedPercent", &BoatController::speedPercent);
    f.Link("effectUnlock", &BoatController::effectUnlock);
}

void ListCharacterUse::Describe(engine::Fields<ListCharacterUse>& f) {
    f.Link("listHeroUse", &ListCharacterUse::listHeroUse);
    f.Link("listSkisUse", &ListCharacterUse::listSkisUse);
    f.Link("listJetpackUse", &ListCharacterUse::listJetpackUse);
    f.Link("listBoatUse", &ListCharacterUse::listBoatUse);
    f.Value("listIcon", &ListCharacterUse::listIcon);
}

void ListCharacterUse::OnCreate() {
    // Climbs to the topmost ancestor, so the root of the tree is what gets kept, however deep this
    // component sits.
    engine::Node* root = &GetNode();
    while (root->Parent()) root = root->Parent();
    GetWorld().KeepAcrossLoads(root);
}

void ListCharacterUse::OnStart() {
    Modules::listHeroUse = listHeroUse;
    Modules::listSkisUse = listSkisUse;
    Modules::listJetpackUse = listJetpackUse;
    Modules::listBoatUse = listBoatUse;
    Modules::listIcon = listIcon;
    // Called last, once all five lists are in `Modules`.
    SettleEquippedCodes();
}

void SetupItemBody::Describe(engine::Fields<SetupItemBody>& f) {
    f.Value("codeBody", &SetupItemBody::codeBody);
    f.Value("nameBoneAdd", &SetupItemBody::nameBoneAdd);
    f.Value("localPoint", &SetupItemBody::localPoint);
    f.Value("localAngle", &SetupItemBody::localAngle);
    f.Value("localScale", &SetupItemBody::localScale);
}

void ItemAddHero::Describe(engine::Fields<ItemAddHero>& f) { f.Value("setupItem", &ItemAddHero::setupItem); }

// Returns a reference to one of its arguments, so both strings must outlive the result. A trial
// "007" over an equipped "001" gives "007"; an empty trial gives "001".
const std::string& LookupCode(const std::string& trialCode, const std::string& equippedCode) {
    return trialCode.empty() ? equippedCode : trialCode;
}

engine::Node* FindHeroTemplate(const NodeList& list, std::string_view code) {
    return FindByCode(list, code, &HeroController::idHero);
}
engine::Node* FindSkisTemplate(const NodeList& list, std::string_view code) {
    return FindByCode(list, code, &SkisController::idSkis);
}
engine::Node* FindJetpackTemplate(const NodeList& list, std::string_view code) {
    return FindByCode(list, code, &JetpackController::idJetpack);
}
engine::Node* FindBoatTemplate(const NodeList& list, std::string_view code) {
    return FindByCode(list, code, &BoatController::idBoat);
}

engine::Node* AttachItemModel(engine::Node& character, const std::string& codeBody, const engine::Node& itemTemplate,
                              std::string_view slot) {
    const auto* placements = itemTemplate.Get<ItemAddHero>();
    if (!placements) return nullptr;
    const SetupItemBody* placement = nullptr;
    // The first placement for the body counts; later ones with the same code are ignored. Nothing
    // has been cloned yet, so a body without a placement leaves the character unchanged.
    for (const auto& entry : placements->setupItem) {
        if (entry.codeBody != codeBody) continue;
        placement = &entry;
        break;
    }
    if (!placement) return nullptr;

    engine::Node* bone = character.FindDescendant(placement->nameBoneAdd);
    // An empty bone name means the character itself, whatever the search returned. Nodes with an
    // empty name can exist, since `RemoveItemModel` blanks the name of a model awaiting
    // destruction.
    if (!bone || placement->nameBoneAdd.empty()) bone = &character;
    engine::Node* copy = character.GetWorld().Clone(itemTemplate, bone);
    // The slot is not emptied first: a model already there keeps the same name, so swapping models
    // takes a `RemoveItemModel` beforehand.
    copy->name = std::string(slot);
    copy->SetLocalPosition(placement->localPoint);
    copy->SetLocalEuler(placement->localAngle);
    copy->SetLocalScale(placement->localScale);
    // The templates are inactive, so the copy has to be switched on.
    copy->SetActive(true);
    return copy;
}

engine::Node* FindItemModel(const engine::Node& character, std::string_view slot) {
    return character.FindDescendant(slot);
}

// The model stays attached under its slot name, unlike after `RemoveItemModel`.
void HideItemModel(const engine::Node& character, std::string_view slot) {
    if (auto* model = FindItemModel(character, slot)) model->SetActive(false);
}

void RemoveItemModel(const engine::Node& character, std::string_view slot) {
    engine::Node* model = FindItemModel(character, slot);
    if (!model) return;
    // Destruction waits for the frame's end; until then the model is out of sight and out of its slot.
    model->SetActive(false);
    // With the name gone, a replacement attached in the same frame is the one `FindItemModel`
    // returns.
    model->name.clear();
    model->GetWorld().Destroy(model);
}

}  // namespace quorvane
