/*
 * Keeps the rules for owning, equipping, trying and buying the four kinds of item, working
 * directly on the static state in Modules. A table of pointers, one row per kind, lets the same
 * functions serve all four: Slots picks the row, and the rest read or change the lists and codes
 * through it. Item data is read from the catalogue templates by RecordOf, on which the lookup by
 * code rests. BuyOrSelect is the main path that changes state, and its order matters, because the
 * tasks must see the owned list before the new item joins it.
 */
#include "pages/item_kinds.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "hero/equipment.h"
#include "hero/hero_controller.h"
#include "meta/task_data.h"
#include "state/modules.h"

namespace quorvane {
namespace {

// The page's CullThumbnails uses a step of its own with the same value; the two have to change
// together, or the scrolling and the culling disagree.
constexpr int kEntryStep = 140;  ///< Item entries lie this far apart in their list.
constexpr int kEntriesInView = 3;
constexpr int kBoardBoughtTask = 66, kJetpackBoughtTask = 59, kBoatsOwnedTask = 121;
constexpr float kBoatsOwnedTarget = 6;

struct SpendTask {
    int task;
    float target;
};
// A purchase is reported to each of these tasks with its full cost, whatever the kind of item.
constexpr SpendTask kSpendTasks[] = {{53, 50000},   {64, 80000},   {94, 2000000},
                                     {124, 400000}, {135, 800000}, {156, 900000}};

// Slots indexes this table by the number of the kind, so the rows must stay in the order of
// ItemKind. The members are addresses, so a change made through a row is a change to Modules
// itself.
const KindSlots kSlots[] = {
    {&Modules::codeHeroUse, &Modules::codeHeroTrying, &Modules::listHeroUnlock, &Modules::listHeroTrial,
     &Modules::listHeroUse, &Modules::SaveBodyHero, &Modules::SaveListHeroUnlock, &Modules::SaveListHeroTrial, "001"},
    {&Modules::codeSkisUse, &Modules::codeSkisTrying, &Modules::listSkisUnlock, &Modules::listSkisTrial,
     &Modules::listSkisUse, &Modules::SaveSkisHero, &Modules::SaveListSkisUnlock, &Modules::SaveListSkisTrial, "003"},
    {&Modules::codeJetpackUse, &Modules::codeJetpackTrying, &Modules::listJetpackUnlock, &Modules::listJetpackTrial,
     &Modules::listJetpackUse, &Modules::SaveJetpackHero, &Modules::SaveListJetpackUnlock,
     &Modules::SaveListJetpackTrial, "001"},
    {&Modules::codeBoatUse, &Modules::codeBoatTrying, &Modules::listBoatUnlock, &Modules::listBoatTrial,
     &Modules::listBoatUse, &Modules::SaveBoatHero, &Modules::SaveListBoatUnlock, &Modules::SaveListBoatTrial, "001"},
};

}  // namespace

const KindSlots& Slots(ItemKind kind) { return kSlots[static_cast<int>(kind)]; }

// A hero's controller may sit anywhere in the template's tree, while the other kinds are read from
// the template node itself. The braces fill the first six fields in their declared order, so
// reordering ItemRecord would mix up values; the two flags stay false unless set below.
std::optional<ItemRecord> RecordOf(ItemKind kind, const engine::Node* model) {
    if (!model) return std::nullopt;
    ItemRecord r;
    switch (kind) {
        case ItemKind::hero: {
            const auto* c = model->GetInTree<HeroController>();
            if (!c) return std::nullopt;
            r = {c->idHero, c->costHero, c->noteHero, c->speedPercent, c->iconSale, c->effectUnlock};
            break;
        }
        case ItemKind::skis: {
            const auto* c = model->Get<SkisController>();
            if (!c) return std::nullopt;
            r = {c->idSkis, c->costSkis, c->noteSkis, c->speedPercent, c->iconSale, c->effectUnlock};
            r.isHoverbike = c->isHoverbike;
            break;
        }
        case ItemKind::jetpack: {
            const auto* c = model->Get<JetpackController>();
            if (!c) return std::nullopt;
            r = {c->idJetpack, c->costJetpack, c->noteJetpack, c->speedPercent, c->iconSale, c->effectUnlock};
            r.isBroom = c->isBroom;
            break;
        }
        case ItemKind::boat: {
            const auto* c = model->Get<BoatController>();
            if (!c) return std::nullopt;
            r = {c->idBoat, c->costBoat, c->noteBoat, c->speedPercent, c->iconSale, c->effectUnlock};
            break;
        }
    }
    return r;
}

std::string CodeOf(ItemKind kind, const engine::Node* model) {
    const auto record = RecordOf(kind, model);
    return record ? record->code : std::string();
}

// Returns the template itself, not a copy, so callers clone it before placing it in the scene.
// Null when no entry carries the code; with duplicates the first wins.
engine::Node* FindModel(ItemKind kind, std::string_view code) {
    for (const auto& model : *Slots(kind).catalogue)
        if (model && CodeOf(kind, model.Get()) == code) return model.Get();
    return nullptr;
}

bool Contains(const StringList& list, std::string_view code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

bool IsOwned(ItemKind kind, std::string_view code) { return Contains(*Slots(kind).owned, code); }

// The trial is tested first, so an item being tried keeps its price. With "001" equipped, "002"
// owned and "004" on trial, these read selected, unlocked and price.
BuyLabel BuyLabelFor(ItemKind kind, std::string_view code) {
    const KindSlots& s = Slots(kind);
    if (*s.trying == code) return BuyLabel::price;
    if (*s.equipped == code) return BuyLabel::selected;
    return IsOwned(kind, code) ? BuyLabel::unlocked : BuyLabel::price;
}

bool CanTry(ItemKind kind, std::string_view code) {
    const KindSlots& s = Slots(kind);
    return !IsOwned(kind, code) && Contains(*s.trial, code) && *s.trying != code;
}

// With 10 entries, entry 2 gives -280 and lands at the left edge. Entry 8 is among the last three,
// so the list stops at 420 - 1400 = -980, which shows entries 7 to 9.
float ItemListOffset(int count, int chosen) {
    if (count <= kEntriesInView) return 0;
    if (chosen < count - kEntriesInView) return static_cast<float>(-chosen * kEntryStep);
    return static_cast<float>(kEntriesInView * kEntryStep - count * kEntryStep);
}

// The bonus is a fraction: 0.125 becomes 1250, then 12.5, and reads "+12.5%". Rounding before the
// division keeps at most two decimals.
std::string SpeedText(std::string_view caption, float speedPercent) {
    if (speedPercent <= 0) return {};
    return fmt::format("\n{} +{:g}%", caption, static_cast<double>(std::round(speedPercent * 10000) / 100));
}

void SettleEquippedCodes() {
    for (ItemKind kind : kItemKinds) {
        const KindSlots& s = Slots(kind);
        if (s.catalogue->empty() || FindModel(kind, *s.equipped)) continue;
        *s.equipped = s.defaultCode;
        s.saveEquipped();
    }
}

void ApplyTaskSpend(int cost) {
    for (const SpendTask& t : kSpendTasks) TaskData::HandleTask(t.task, static_cast<float>(cost), t.target, 0);
}

namespace {

// The code is stored before saving because the save function takes no argument, and before the
// picture link, which reads codeHeroUse.
void EquipAndMark(ItemKind kind, const std::string& code) {
    const KindSlots& s = Slots(kind);
    *s.equipped = code;
    s.saveEquipped();
    Modules::statusGame = StatusGame::over;
    // Without a social login the score posts carry the equipped character's default picture.
    if (kind == ItemKind::hero && Modules::fbID == "Null")
        Modules::fbLinkAvatar = Modules::linkAvatarNull + Modules::codeHeroUse + ".jpg";
}

void FeedUnlockTask(ItemKind kind) {
    switch (kind) {
        case ItemKind::skis:
            TaskData::HandleTask(kBoardBoughtTask, 1, 1, 0);
            break;
        case ItemKind::jetpack:
            TaskData::HandleTask(kJetpackBoughtTask, 1, 1, 0);
            break;
        case ItemKind::boat:
            // Counts the boats owned before this one: the task is done once the sixth is bought.
            TaskData::HandleTask(kBoatsOwnedTask, static_cast<float>(Modules::listBoatUnlock.size()), kBoatsOwnedTarget,
                                 0);
            break;
        case ItemKind::hero:
            break;
    }
}

}  // namespace

BuyOutcome BuyOrSelect(ItemKind kind, const std::string& code, int price) {
    const KindSlots& s = Slots(kind);
    if (IsOwned(kind, code)) {
        EquipAndMark(kind, code);
        return BuyOutcome::selected;
    }
    // Exactly enough coins will do: 500 coins buy an item for 500 and leave 0. Nothing has been
    // changed up to this point.
    if (Modules::totalCoin < price) return BuyOutcome::tooFewCoins;
    ApplyTaskSpend(price);
    // Must run before the code joins the owned list, since the boat task reports that list's size:
    // with two boats owned, buying a third reports 2.
    FeedUnlockTask(kind);
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    s.owned->push_back(code);
    s.saveOwned();
    EquipAndMark(kind, code);
    if (Contains(*s.trial, code)) {
        std::erase(*s.trial, code);
        s.saveTrial();
    }
    // A code left on trial would still read as a price, because BuyLabelFor tests the trial before
    // the equipped code.
    if (*s.trying == code) s.trying->clear();
    return BuyOutcome::bought;
}

// Replaces a running trial without saving anything; the code also stays in the list of tryable
// ones here.
std::string TryItem(ItemKind kind, const std::string& code) {
    const KindSlots& s = Slots(kind);
    std::string previous = *s.trying;
    *s.trying = code;
    Modules::statusGame = StatusGame::over;
    return previous;
}

}  // namespace quorvane
