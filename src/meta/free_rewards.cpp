/*
 * Turns wall-clock stamps into cooldown progress and adds free items to the counters in `Modules`.
 * A stamp is stored as local date parts plus a zone offset and read back by treating the parts as
 * UTC and taking the offset off, so a cooldown is the difference of two absolute moments. The
 * currency payouts change a total first and save it afterwards. Mystery boxes are instead counted
 * a second time in memory, because the reset to the menu clears their total.
 */
#include "meta/free_rewards.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/log.h"
#include "meta/reward_grants.h"
#include "state/modules.h"
#include "state/save_load_data.h"
#include "state/saved_formats.h"
#include "state/saved_keys.h"

namespace quorvane {
namespace {

constexpr const char* kZoneSuffix = "Zone";
constexpr int kFreeCoins = 1000;
constexpr int kFreeKeys = 5;
constexpr int kFreeHoverboards = 3;
constexpr int kFreeScoreBoosters = 4;
constexpr const char* kPaysKeys = "Key";
constexpr const char* kPaysHoverboards = "Skis";

using Seconds = std::chrono::seconds;

// Counts boxes won since the last played run. It lives in memory, so a new launch starts from 0.
int freeBoxesWaiting = 0;

// The presence of this key tells the readers that a stamp carries its offset, so it must not be
// written without a stamp beside it.
std::string ZoneKey(FreeBox box) { return std::string(StampPrefix(box)) + kZoneSuffix; }

/// The parts read as if they were a UTC date and time.
engine::SystemTime PartsAsUtc(const DateParts& parts) {
    // The casts to unsigned need a month and day that are not negative; `FreeRewardStamp` checks
    // stored parts with `IsRealDate` before they get here.
    const std::chrono::year_month_day date{std::chrono::year(parts.year),
                                           std::chrono::month(static_cast<unsigned>(parts.month)),
                                           std::chrono::day(static_cast<unsigned>(parts.day))};
    const auto time = std::chrono::hours(parts.hour) + std::chrono::minutes(parts.minute) + Seconds(parts.second);
    return engine::SystemTime(std::chrono::sys_days(date).time_since_epoch() + time);
}

/// Minutes east of UTC that local time is at a moment, in the present zone.
int ZoneMinutesAt(engine::SystemTime moment) {
    // The offset is the gap between the local reading and the moment itself, so a zone behind UTC
    // gives a negative number.
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::minutes>(PartsAsUtc(LocalParts(moment)) - moment).count());
}

/// The six stored parts, each missing part taking the present moment's.
DateParts StoredParts(FreeBox box) {
    DateParts parts = LocalParts(engine::Clock::Now());
    const auto fields = parts.Fields();
    // `Fields` and `kDateParts` are walked by one index and must list the parts in the same order.
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = SaveLoadData::LoadPlainInt(StampPrefix(box) + std::string(savekey::kDateParts[i]), *fields[i]);
    return parts;
}

int& CurrencyOf(FreeBox box) { return box == FreeBox::keys ? Modules::totalKey : Modules::totalSkis; }

/// A random count in [lowest, one above the highest) of a reward range.
int RollCount(engine::Vec2 range) {
    // A range of 2 to 5 gives lowest 2 and highest 4, which bound the draw. A range of 2 to 3
    // gives 2 and 2, so 2 comes back without a draw, as does the lower end of a reversed range.
    const int lowest = static_cast<int>(std::lround(range.x));
    const int highest = static_cast<int>(std::lround(range.y)) - 1;
    return highest <= lowest ? lowest : engine::Clock::Range(lowest, highest);
}

}  // namespace

const char* StampPrefix(FreeBox box) {
    return box == FreeBox::keys ? savekey::kFreeKeysStamp : savekey::kFreeSkisStamp;
}

void StampFreeReward(FreeBox box) {
    SaveBatch batch;
    Modules::SaveNewDateTime(StampPrefix(box));
    SaveLoadData::SavePlainInt(ZoneKey(box), ZoneMinutesAt(engine::Clock::Now()));
}

engine::SystemTime FreeRewardStamp(FreeBox box) {
    if (!SaveLoadData::Store().Has(ZoneKey(box))) return Modules::LoadOldDateTime(StampPrefix(box));
    const DateParts parts = StoredParts(box);
    if (!IsRealDate(parts)) return engine::Clock::Now();
    const int zoneMinutes = SaveLoadData::LoadPlainInt(ZoneKey(box), 0);
    // Parts reading 14:00 with a stored offset of 120 give 12:00 UTC, whatever zone the device is
    // in now.
    return PartsAsUtc(parts) - std::chrono::minutes(zoneMinutes);
}

// Fills gaps and nothing else: a box that already has an offset is skipped, so a second call
// changes nothing.
void PrepareFreeRewardClocks() {
    for (FreeBox box : {FreeBox::keys, FreeBox::hoverboards}) {
        if (SaveLoadData::Store().Has(ZoneKey(box))) continue;
        // The year stands for the whole stamp: without it the box counts as never stamped.
        const std::string yearKey = StampPrefix(box) + std::string(savekey::kDateParts[0]);
        if (!SaveLoadData::Store().Has(yearKey)) {
            StampFreeReward(box);  // the first launch: the first free reward is one cooldown away
            continue;
        }
        // The offset belongs to the stamp's own moment, not to today, so a winter stamp completed
        // in summer gets the winter offset. The date parts stay as they are, which keeps the
        // waiting time already served.
        SaveLoadData::SavePlainInt(ZoneKey(box), ZoneMinutesAt(Modules::LoadOldDateTime(StampPrefix(box))));
    }
}

CooldownReading ReadCooldown(FreeBox box, int secondsCooldown) {
    CooldownReading reading;
    reading.elapsed = std::chrono::duration<double>(engine::Clock::Now() - FreeRewardStamp(box)).count();
    if (reading.elapsed < 0) {
        reading.clockSetBack = true;
        return reading;
    }
    // With a cooldown of 600 seconds, 150 elapsed give 0.25, while 900 give 1.5, which allows the
    // click and is shown as 1. A cooldown of 0 or less is ready at once.
    const double fill = secondsCooldown > 0 ? reading.elapsed / secondsCooldown : 1.0;
    reading.allowClick = fill >= 1;
    reading.fill = static_cast<float>(std::min(fill, 1.0));
    return reading;
}

int PunishClockSetBack(FreeBox box) {
    int& total = CurrencyOf(box);
    total = 0;
    if (box == FreeBox::keys) {
        Modules::SaveKey();
    } else {
        Modules::SaveSkis();
    }
    // A stamp left in the future would make the next reading report a set-back again and repeat
    // the penalty.
    StampFreeReward(box);
    return total;
}

void RewardKeysSkis() {
    if (Modules::itemBonusViewAds == kPaysHoverboards) {
        Modules::totalSkis = AddCapped(Modules::totalSkis, RollCount(Modules::numberSkisBonus), Modules::maxHoverboard);
        Modules::SaveSkis();
    } else if (Modules::itemBonusViewAds == kPaysKeys) {
        Modules::totalKey = AddSaturated(Modules::totalKey, RollCount(Modules::numberKeyBonus));
        Modules::SaveKey();
    }
}

int HandleRewardCoins() {
    Modules::totalCoin = AddSaturated(Modules::totalCoin, kFreeCoins);
    Modules::SaveCoin();
    return Modules::totalCoin;
}

int HandleRewardKey() {
    Modules::totalKey = AddSaturated(Modules::totalKey, kFreeKeys);
    Modules::SaveKey();
    return Modules::totalKey;
}

void RewardHoverBoards() {
    engine::LogLine("RewardHoverBoards");
    // The word is read at payout time, so it must still be set when the video ends; the coin and
    // key payouts on this page do not look at it.
    if (Modules::itemBonusViewAds != kPaysHoverboards) return;
    Modules::totalSkis = AddSaturated(Modules::totalSkis, kFreeHoverboards);
    Modules::SaveSkis();
}

void RewardScoreVoards() {
    engine::LogLine("RewardScoreVoards");
    Modules::totalScoreBooster = AddSaturated(Modules::totalScoreBooster, kFreeScoreBoosters);
    Modules::SaveScoreBooster();
}

void RewardBox() {
    engine::LogLine("RewardBox");
    Modules::totalMysteryBox = AddSaturated(Modules::totalMysteryBox, 1);
    // The total is cleared by the next reset; this second count lets `KeepFreeBoxesOverReset`
    // restore the box.
    ++freeBoxesWaiting;
}

void KeepFreeBoxesOverReset(bool runPlayed) {
    if (runPlayed) {
        freeBoxesWaiting = 0;
        return;
    }
    // With two boxes waiting, the cleared total goes from 0 back to 2. The waiting count stays at
    // 2, so another reset without a run restores them again; a total that was not cleared first
    // would count them twice.
    Modules::totalMysteryBox = AddSaturated(Modules::totalMysteryBox, freeBoxesWaiting);
}

int FreeBoxesWaiting() { return freeBoxesWaiting; }

}  // namespace quorvane
