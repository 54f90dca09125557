// The character page's preview: the chosen character on the showroom's stand, dressed with the chosen item, and
// the buy label, note and try button of the shown item.
#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "hero/equipment.h"
#include "hero/hero_controller.h"
#include "meta/pages/page_text.h"
#include "pages/page_construct_hero.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/ui_text.h"

namespace quorvane {

namespace {
// Both the character and its separate idle model go on this layer. LoadItemChoose sets it again
// after dressing the character.
constexpr const char* kPreviewLayer = "WQJ-Hero";
constexpr const char* kPriceIcon = "Coin";  ///< The coin beside a buy label, shown while it reads a price.
constexpr int kShowcaseNoShadow = 2;
// Used for jetpacks and brooms alike; boards and boats play their clips at speed 1.
constexpr float kRocketClipSpeed = 0.25f;

// The row must first be checked against NoteRows for the same kind, because the cast turns a
// negative row into a huge index. A hero leaves the switch and takes the last return.
const TextEntry& NoteTable(ItemKind kind, int row) {
    switch (kind) {
        case ItemKind::skis:
            return AllLanguages::heroInfoHoverboard.at(static_cast<size_t>(row));
        case ItemKind::jetpack:
            return AllLanguages::heroInfoJetpack.at(static_cast<size_t>(row));
        case ItemKind::boat:
            return AllLanguages::heroInfoBoat.at(static_cast<size_t>(row));
        case ItemKind::hero:
            break;
    }
    return AllLanguages::heroInfoHero.at(static_cast<size_t>(row));
}

// Has to pick the same table as NoteTable for each kind, or the range checks in LoadChoose and
// LoadItemChoose would test the wrong one.
size_t NoteRows(ItemKind kind) {
    switch (kind) {
        case ItemKind::skis:
            return AllLanguages::heroInfoHoverboard.size();
        case ItemKind::jetpack:
            return AllLanguages::heroInfoJetpack.size();
        case ItemKind::boat:
            return AllLanguages::heroInfoBoat.size();
        case ItemKind::hero:
            break;
    }
    return AllLanguages::heroInfoHero.size();
}

// Rounds to the nearest whole coin, halves away from zero, so a cost of 1499.5 reads "1500".
std::string PriceText(float cost) { return std::to_string(std::lround(cost)); }

/// A description reads from the side its script starts on.
void AlignNote(const NodeRef& note) {
    auto* label = ui::LabelOf(note.Get());
    if (!label) return;
    label->language = ui::LanguageTag();
    pages::AlignToReading(note, engine::TextAlign::TopLeft);
}

// An empty sprite switches the badge off, so an item without a sale picture never keeps the badge
// of the item shown before it.
void ShowSaleBadge(const NodeRef& badge, const SpriteRef& sprite) {
    ui::SetActive(badge, !sprite.empty());
    ui::SetSprite(badge.Get(), sprite);
}

}  // namespace

using P = PageConstructHero;

void P::LoadHeroChoose() { LoadChoose(ItemKind::hero); }
void P::LoadSkisChoose() { LoadChoose(ItemKind::skis); }
void P::LoadJetpackChoose() { LoadChoose(ItemKind::jetpack); }
void P::LoadBoatChoose() { LoadChoose(ItemKind::boat); }

// Rebuilds the character on the stand from codeHeroChoose; the other kinds go to LoadItemChoose,
// which dresses the character built here. The old previews are removed before the lookup, so a
// code without a record leaves the stand empty.
void P::LoadChoose(ItemKind kind) {
    if (kind != ItemKind::hero) return LoadItemChoose(kind);
    for (NodeRef* preview : {&heroChooseShow, &heroChooseIdle}) {
        if (NodeRef old = *preview) {
            old->SetActive(false);
            GetWorld().Destroy(old.Get());
        }
        *preview = nullptr;
    }
    engine::Node* model = FindModel(ItemKind::hero, codeHeroChoose);
    const auto item = RecordOf(ItemKind::hero, model);
    if (!item) return;

    engine::Node* show = GetWorld().Clone(*model, nullptr);
    show->SetPosition(pointShowHero);
    show->SetParent(Modules::containHeroConstruct.Get(), true);
    show->SetLocalScale(scaleShowHero);
    Modules::SetLayer(show, kPreviewLayer, true);
    // The dereference holds because RecordOf has just found a HeroController in the template's
    // tree, and show is a clone of that template.
    HeroController& hero = *show->GetInTree<HeroController>();
    if (hero.modelIdelShow) {
        engine::Node* idle = GetWorld().Clone(*hero.modelIdelShow, nullptr);
        idle->name = "ShowcaseIdle";
        idle->SetPosition(pointShowHero);
        idle->SetParent(Modules::containHeroConstruct.Get(), true);
        idle->SetLocalScale(scaleIdleHero);
        Modules::SetLayer(idle, kPreviewLayer, true);
        idle->SetActive(true);
        heroChooseIdle = idle;
        // The character itself stays for the item tabs to dress; it switches itself off on its first frame.
        hero.deactiveAfferInstan = true;
    }
    hero.SetupShowMenu(kShowcaseNoShadow);
    show->SetActive(true);
    heroChooseShow = show;
    // Turn adds previewYaw to the kind's starting angle, so zeroing it and turning by no time puts
    // the new model in its starting pose without waiting for a frame.
    previewYaw = 0;
    Turn(0);
    hero.CallAniMenu(hero.aniIdleMenu, 1, true);

    ShowSaleBadge(iconHeroSale, item->iconSale);
    if (static_cast<size_t>(item->note) < NoteRows(ItemKind::hero))
        ui::SetNote(textNoteHero, NoteTable(ItemKind::hero, item->note));
    AlignNote(textNoteHero);
    WriteBuyLabel(ItemKind::hero, *item);
}

// Puts the chosen item of a kind on the character already standing there, then moves, scales and
// animates that character to suit. Without a record for the item nothing is touched, and the
// preview stays as it was.
void P::LoadItemChoose(ItemKind kind) {
    const Tab& tab = TabOf(kind);
    engine::Node* model = FindModel(kind, this->*tab.chosen);
    const auto item = RecordOf(kind, model);
    if (!item) return;
    if (!heroChooseShow) LoadChoose(ItemKind::hero);  // the item needs someone to wear it
    // Read again after the call above, which leaves it null when the chosen hero code has no
    // record either.
    NodeRef show = heroChooseShow;
    if (!show) return;
    HeroController& hero = *show->GetInTree<HeroController>();

    // The board's values are the starting point; a hover-bike, a jetpack or a boat overrides them
    // below.
    engine::Vec3 point = pointShowSkis, scale = scaleShowSkis;
    std::string clip = hero.aniRunSkis;
    float clipSpeed = 1;
    switch (kind) {
        case ItemKind::skis:
            hero.mySkis = model;
            if (item->isHoverbike) {
                point = pointShowHoverbike;
                scale = scaleShowHoverbike;
                clip = hero.aniRunCable;
            } else {
                ui::PlaySound(Modules::audioSkisJumpStart);
            }
            break;
        case ItemKind::jetpack:
            hero.myJetpack = model;
            point = pointShowJetpack;
            scale = scaleShowJetpack;
            clip = item->isBroom ? hero.aniRunBroom : hero.aniRunRocket;
            clipSpeed = kRocketClipSpeed;
            break;
        case ItemKind::boat:
            hero.myBoat = model;
            point = pointShowBoat;
            scale = scaleShowBoat;
            clip = hero.aniRunBoat;
            break;
        case ItemKind::hero:
            break;
    }
    // A character with a separate idle model may have switched itself off, so it is switched on
    // again here and the idle model hidden in its place.
    show->SetActive(true);
    ui::SetActive(heroChooseIdle, false);
    show->SetPosition(point);
    show->SetLocalScale(scale);
    previewYaw = 0;
    Turn(0);
    hero.CallAniMenu(clip, clipSpeed, true);
    // The height is read after SetPosition, so the jump in OnFrame starts from this item's own
    // standing point. A jetpack has no jump.
    if (kind != ItemKind::jetpack) {
        timeRunJump = 0;
        originPointJump = show->Position().y;
        mesFakeJump = true;
    }
    ShowSaleBadge(this->*tab.saleBadge, item->iconSale);

    // Both slots are emptied whatever the new kind is: a board left on would otherwise stay
    // visible beside a jetpack. Boats share the slot of the boards.
    Modules::RemoveModelUseItem(show.Get(), slot::kSkis);
    Modules::RemoveModelUseItem(show.Get(), slot::kRocket);
    Modules::SetModelUseItem(show.Get(), hero.codeBody, model,
                             std::string(kind == ItemKind::jetpack ? slot::kRocket : slot::kSkis));
    // Comes after the item is put on, so that the newly added parts get the preview layer as well.
    Modules::SetLayer(show.Get(), kPreviewLayer, true);

    std::string note;
    // A negative row becomes a huge unsigned number and fails this test too, leaving only the
    // speed line.
    if (static_cast<size_t>(item->note) < NoteRows(kind)) note = ui::Tr(NoteTable(kind, item->note));
    note += SpeedText(ui::Tr(AllLanguages::heroSpeedSkis), item->speedPercent);
    ui::SetText(this->*tab.note, note);
    AlignNote(this->*tab.note);
    WriteBuyLabel(kind, *item);
}

// Starts from the price and replaces it when the item is equipped or owned. The final text is also
// kept in the tab's labelText, so it must be stored after both replacements.
void P::WriteBuyLabel(ItemKind kind, const ItemRecord& item) {
    const Tab& tab = TabOf(kind);
    NodeRef label = this->*tab.label;
    std::string text = PriceText(item.cost);
    const BuyLabel state = BuyLabelFor(kind, this->*tab.chosen);
    if (state == BuyLabel::selected) text = ui::Tr(AllLanguages::heroSelected);
    if (state == BuyLabel::unlocked) text = ui::Tr(AllLanguages::heroUnlocked);
    ui::SetText(label, text);
    ui::UseTitleFont(label);
    // The coin is looked up among the label's siblings and shown only beside a price, not beside
    // "selected" or "unlocked".
    if (label && label->Parent())
        if (engine::Node* coin = label->Parent()->Find(kPriceIcon)) coin->SetActive(state == BuyLabel::price);
    this->*tab.labelText = text;
    ui::SetActive(this->*tab.trialButton, CanTry(kind, this->*tab.chosen));
}

// Advances the turntable and applies it to whichever model is visible: the idle model on the hero
// tab while it is active, else the character. The angle is kept within one turn, so it doesn't
// grow while the page stays open.
void P::Turn(float dt) {
    const bool idleShown = shownTab == ItemKind::hero && heroChooseIdle && heroChooseIdle->ActiveSelf();
    NodeRef show = idleShown ? heroChooseIdle : heroChooseShow;
    if (!show) return;
    previewYaw = std::fmod(previewYaw + speedTurnPreview * dt, 360.0f);
    // Each kind starts turned to show itself best: the face, the deck or hull from the front quarter, the
    // jetpack from behind; boards and boats lean their tops a little toward the viewer.
    struct Pose {
        float yaw, tilt;
    };
    constexpr Pose kPoses[] = {{180, 0}, {205, 12}, {20, 0}, {205, 10}};
    // The rows follow the order of ItemKind. A board starts at yaw 205, so after a quarter turn it
    // stands at 295 with its tilt of 12 unchanged.
    const Pose pose = kPoses[static_cast<int>(shownTab)];
    show->SetEuler(engine::Vec3(pose.tilt, pose.yaw + previewYaw, 0));
}

void P::OnFrame() {
    const float dt = GetWorld().GetTime().deltaTime;
    Turn(dt);
    CullThumbnails();
    const bool jumps = shownTab == ItemKind::skis || shownTab == ItemKind::boat;
    NodeRef show = heroChooseShow;
    if (jumps && show && timeRunJump < static_cast<float>(curveJump.keys.size())) {
        const engine::Vec3 at = show->Position();
        // The curve's height is added to the stored standing height, not to the current one, so
        // the offsets of successive frames don't pile up.
        show->SetPosition(engine::Vec3(at.x, originPointJump + curveJump.Evaluate(timeRunJump), at.z));
        timeRunJump += dt;
    }
    auto* input = GetWorld().Service<engine::Input>();
    if (input && input->KeyPressed(engine::Key::Escape)) ButtonGoHomeClick();
}

}  // namespace quorvane
