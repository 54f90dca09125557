#pragma once
/// The four kinds of item the character page sells (characters, hoverboards, jetpacks, boats) and the rules it
/// applies to them, on the global state alone: what the buy label says, who may try what, how the item lists
/// scroll, and what buying, equipping and trying change. The page adds the pictures, sounds and effects.
#include <optional>
#include <string>
#include <string_view>

#include "state/modules_forward.h"

namespace quorvane {

enum class ItemKind { hero, skis, jetpack, boat };
inline constexpr ItemKind kItemKinds[] = {ItemKind::hero, ItemKind::skis, ItemKind::jetpack, ItemKind::boat};

/// Where the global state keeps one kind's items, and how it saves them.
struct KindSlots {
    std::string* equipped;
    std::string* trying;  ///< The code on trial for the next run; empty for none.
    StringList* owned;
    StringList* trial;  ///< Codes that may still be tried once.
    NodeList* catalogue;
    void (*saveEquipped)();
    void (*saveOwned)();
    void (*saveTrial)();
    const char* defaultCode;  ///< What an equipped code that no catalogue entry carries falls back to.
};
const KindSlots& Slots(ItemKind kind);

/// A catalogue entry's record, read from the data component of its template.
struct ItemRecord {
    std::string code;
    float cost = 0;
    int note = 0;  ///< Row of the kind's description table.
    float speedPercent = 0;
    SpriteRef iconSale;
    NodeRef effectUnlock;
    bool isHoverbike = false;  ///< Boards: ridden as a hover-bike.
    bool isBroom = false;      ///< Jetpacks: ridden as a broom.
};
/// The code of a catalogue template of that kind; empty when it carries no record.
std::string CodeOf(ItemKind kind, const engine::Node* model);
std::optional<ItemRecord> RecordOf(ItemKind kind, const engine::Node* model);
/// The first template of the kind's catalogue with that code.
engine::Node* FindModel(ItemKind kind, std::string_view code);

bool Contains(const StringList& list, std::string_view code);
bool IsOwned(ItemKind kind, std::string_view code);

/// What the buy button of a shown item reads.
enum class BuyLabel { price, selected, unlocked };
/// The equipped item reads "SELECTED", another owned one "UNLOCKED", the rest (and the item on trial) the price.
BuyLabel BuyLabelFor(ItemKind kind, std::string_view code);
/// The try button shows for an item not owned, not on trial, and still in the kind's list of tryable codes.
bool CanTry(ItemKind kind, std::string_view code);

/// The anchored x of an item list's content with `count` entries 140 apart, three in view, that brings entry
/// `chosen` into view: 0 for short lists, the last three at the end.
float ItemListOffset(int count, int chosen);
/// The speed line after an item's description: empty without a bonus, else "\n", the caption, " +", the percent
/// and "%".
std::string SpeedText(std::string_view caption, float speedPercent);

/// Equipped codes that no catalogue entry carries (an old or edited save) fall back to the kind's default, which
/// is saved. A kind with an empty catalogue is left alone.
void SettleEquippedCodes();

/// What the buy button did.
enum class BuyOutcome { selected, bought, tooFewCoins };
/// The buy button's rule: an owned item is equipped for nothing; another is bought for `price` when the coins
/// suffice (the coins, the owned list, the equipped code and the tasks change, and its trial ends), else nothing
/// changes. Equipping or buying marks the menu scene for rebuilding.
BuyOutcome BuyOrSelect(ItemKind kind, const std::string& code, int price);
/// Lends an item for the next run. Returns the code that was on trial before ("" when none).
std::string TryItem(ItemKind kind, const std::string& code);
/// Feeds the coin-spend tasks with an amount spent.
void ApplyTaskSpend(int cost);

}  // namespace quorvane
