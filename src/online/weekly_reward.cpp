/*
 * Works out from a weekly top reply which place the player holds, then pays its coins in a
 * separate step. TakeWeeklyTop stores the parsed record, lets DecideWeeklyClaim judge it against
 * the two saved weeks without touching any state, and leaves the place in
 * `Modules::typeWeekReward`. PayWeeklyReward takes the place from there, so it has an effect only
 * after a claim has set it.
 */
#include "online/weekly_reward.h"

#include <algorithm>

#include "state/modules.h"
#include "state/save_load_data.h"

namespace quorvane {
namespace {

constexpr int kPlaces = 3;
constexpr int kPlaceCoins[kPlaces] = {250000, 150000, 50000};
constexpr std::string_view kUnclaimed = "0";
constexpr std::string_view kClaimed = "1";
constexpr std::string_view kNoId = "-1";

std::string Join(const std::vector<std::string_view>& parts) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) joined += ',';
        joined.append(parts[i]);
    }
    return joined;
}

}  // namespace

int WeeklyRewardCoins(int place) { return place >= 1 && place <= kPlaces ? kPlaceCoins[place - 1] : 0; }

WeeklyClaim DecideWeeklyClaim(const WeeklyTopRecord& record, const std::string& claimedWeek,
                              const std::string& paidWeek) {
    WeeklyClaim claim;
    if (record.ownId.empty() || record.ownId == kNoId || record.week.empty() || record.week == kNoId) return claim;
    const auto ids = SplitFields(record.ids, ',');
    auto flags = SplitFields(record.flags, ',');
    // The shorter list sets the limit: three ids with two flags leave two places to check.
    const size_t places = std::min({ids.size(), flags.size(), static_cast<size_t>(kPlaces)});
    const bool claimedByUs = claimedWeek == record.week;
    for (size_t place = 0; place < places; ++place) {
        if (ids[place] != record.ownId) continue;
        const bool unclaimed = flags[place] == kUnclaimed;
        // A flag of "1" counts as ours only when the saved claim is for this same week; any other
        // flag value passes the place over.
        if (!unclaimed && !(claimedByUs && flags[place] == kClaimed)) continue;
        if (paidWeek != record.week) claim.place = static_cast<int>(place) + 1;
        if (unclaimed) {
            flags[place] = kClaimed;
            claim.postClaim = true;
            // With the own id in second place, flags "0,0,0" become "0,1,0" and the claim carries
            // place 2, worth 150000 coins. If the week is already paid, the place stays 0 but the
            // flags are still posted.
            claim.flags = Join(flags);
        }
        break;
    }
    return claim;
}

WeeklyClaim TakeWeeklyTop(std::string_view reply) {
    const auto record = ParseWeeklyTop(reply);
    if (!record) return {};
    Modules::lastWeek = record->week;
    Modules::idGetReward = record->ids;
    Modules::statusGetReward = record->flags;
    Modules::myIDDB = record->ownId;
    WeeklyClaim claim = DecideWeeklyClaim(*record, SaveLoadData::LoadData(kKeyWeekRewardClaim, true),
                                          SaveLoadData::LoadData(kKeyWeekRewardPaid, true));
    Modules::typeWeekReward = claim.place;
    if (claim.place != 0) SaveLoadData::SaveData(kKeyWeekRewardClaim, record->week, true);
    if (claim.postClaim) Modules::statusGetReward = claim.flags;
    return claim;
}

int PayWeeklyReward() {
    const int coins = WeeklyRewardCoins(Modules::typeWeekReward);
    // Cleared before the coins are added, so a later call finds 0 and pays nothing.
    Modules::typeWeekReward = 0;
    if (coins == 0) return 0;
    std::string week = SaveLoadData::LoadData(kKeyWeekRewardClaim, true);
    if (week.empty()) week = Modules::lastWeek;
    Modules::totalCoin += coins;
    // The batch has to span both saves: coins stored without the paid week could be paid again
    // after a restart.
    SaveBatch batch;
    Modules::SaveCoin();
    SaveLoadData::SaveData(kKeyWeekRewardPaid, week, true);
    return coins;
}

}  // namespace quorvane
