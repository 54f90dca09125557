/*
 * Checks the text records of the daily mission and the letter challenge, turns them into the
 * values of the current goal and shows the progress on the panels. `CheckStoredGoals` drops stored
 * texts that do not parse, the two reset functions copy a parsed record into `Modules`, and the
 * two update functions draw from those fields, so a reset comes before the update that should show
 * the new goal. The parsers take the limits of the scene and refuse a record that names an item or
 * letter outside them.
 */
#include "meta/daily_goals.h"

#include <algorithm>
#include <cctype>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "state/modules.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

constexpr size_t kMissionFields = 6;
constexpr size_t kChallengeFields = 5;
constexpr int kRewardKinds = 7;
constexpr char kSeparator = ';';
constexpr char kRangeSeparator = ',';
/// Numbers longer than this could not be a count or an amount the game pays.
constexpr size_t kLongestNumber = 9;
const engine::Color kLetterTaken{1, 235 / 255.0f, 4 / 255.0f, 1};
const engine::Color kLetterWaiting{0, 40 / 255.0f, 70 / 255.0f, 1};

std::string_view Trim(std::string_view text) {
    // The cast matters: `isspace` is undefined for a negative `char`, which a byte above 127 can
    // be.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Keeps empty parts, so a blank field does not shift those after it: "a;;b" gives three parts, and
// an empty text gives one. The parts are views into `text`, which has to outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Accepts plain digits and nothing else: no sign, no blank, no empty field. Nine digits reach at
// most 999,999,999, so the sum below cannot overflow a 32-bit `int`.
std::optional<int> Number(std::string_view field) {
    if (field.empty() || field.size() > kLongestNumber) return std::nullopt;
    if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int value = 0;
    for (char c : field) value = value * 10 + (c - '0');
    return value;
}

bool RewardKind(int kind) { return kind >= 0 && kind < kRewardKinds; }

std::optional<std::string> Offered(std::string_view reply, bool newDay, const std::string& lastCompleted,
                                   bool playable) {
    if (!playable) return std::nullopt;
    std::string text(Trim(reply));
    // The goal completed last is refused while the day is the same, and may return on a new one.
    // The comparison uses the trimmed text, the same form that the parsed records keep.
    if (!newDay && text == lastCompleted) return std::nullopt;
    return text;
}

engine::Node* ChildNamed(const NodeRef& node, std::string_view name) { return node ? node->Find(name) : nullptr; }

}  // namespace

GoalLimits SceneGoalLimits() {
    GoalLimits limits;
    for (const auto& kind : Modules::listMissions) {
        if (!kind.model) break;  // an index names a kind only up to the first that has no model
        ++limits.missionItems;
    }
    // Letters with a longer or empty value are left out, because `ParseChallenge` compares one
    // character at a time.
    for (const auto& letter : Modules::listChallenge)
        if (letter.model && letter.value.size() == 1) limits.letters.push_back(letter.value);
    return limits;
}

std::optional<MissionRecord> ParseMission(std::string_view text, const GoalLimits& limits) {
    text = Trim(text);
    const auto fields = Split(text, kSeparator);
    if (fields.size() != kMissionFields) return std::nullopt;
    // The first two fields must exist but are not read. "a;b;2;30;1;500" asks for 30 of item 2 and
    // pays 500 of reward kind 1.
    const auto item = Number(fields[2]), count = Number(fields[3]), kind = Number(fields[4]),
               amount = Number(fields[5]);
    if (!item || !count || !kind || !amount) return std::nullopt;
    // A count of 0 is refused, while a reward amount of 0 passes.
    if (*item >= limits.missionItems || *count <= 0 || !RewardKind(*kind)) return std::nullopt;
    return MissionRecord{std::string(text), *item, *count, *kind, *amount};
}

// "a;b;CAT;2;100,300" asks for C, A and T and pays 100 to 300 of reward kind 2. Repeated letters
// are kept, in the order of the word.
std::optional<ChallengeRecord> ParseChallenge(std::string_view text, const GoalLimits& limits) {
    text = Trim(text);
    const auto fields = Split(text, kSeparator);
    if (fields.size() != kChallengeFields || fields[2].empty()) return std::nullopt;
    ChallengeRecord record{std::string(text), {}, 0, 0, 0};
    for (char c : fields[2]) {
        std::string letter(1, c);
        if (std::find(limits.letters.begin(), limits.letters.end(), letter) == limits.letters.end())
            return std::nullopt;
        record.letters.push_back(std::move(letter));
    }
    const auto kind = Number(fields[3]);
    const auto range = Split(fields[4], kRangeSeparator);
    if (!kind || !RewardKind(*kind) || range.size() != 2) return std::nullopt;
    const auto least = Number(range[0]), most = Number(range[1]);
    // Equal ends are allowed and stand for a fixed reward.
    if (!least || !most || *least > *most) return std::nullopt;
    record.rewardKind = *kind;
    record.least = *least;
    record.most = *most;
    return record;
}

std::optional<std::string> OfferedMission(std::string_view reply, bool newDay, const std::string& lastCompleted,
                                          const GoalLimits& limits) {
    return Offered(reply, newDay, lastCompleted, ParseMission(reply, limits).has_value());
}

std::optional<std::string> OfferedChallenge(std::string_view reply, bool newDay, const std::string& lastCompleted,
                                            const GoalLimits& limits) {
    return Offered(reply, newDay, lastCompleted, ParseChallenge(reply, limits).has_value());
}

// An empty text means no goal and is left alone. A refused one is cleared and saved at once, so it
// does not come back from storage.
void CheckStoredGoals() {
    const GoalLimits limits = SceneGoalLimits();
    if (!Modules::dataMissionsUse.empty() && !ParseMission(Modules::dataMissionsUse, limits)) {
        Modules::dataMissionsUse.clear();
        Modules::SaveDataMissions();
    }
    if (!Modules::dataChallengeUse.empty() && !ParseChallenge(Modules::dataChallengeUse, limits)) {
        Modules::dataChallengeUse.clear();
        Modules::SaveDataChallenge();
    }
}

void ResetMissions() {
    const auto record = ParseMission(Modules::dataMissionsUse, SceneGoalLimits());
    // With no valid record the previous goal's values and its progress stay as they were.
    if (!record) return;
    Modules::indexItemMissions = record->item;
    Modules::totalItemMissions = record->count;
    Modules::indexBonusMissions = record->rewardKind;
    Modules::totalBonusMissions = record->rewardAmount;
    Modules::runItemMissions = 0;
}

void ResetChallenge() {
    const auto record = ParseChallenge(Modules::dataChallengeUse, SceneGoalLimits());
    if (!record) return;
    Modules::listTextRequire = record->letters;
    // Progress starts over together with the new word, since the colours in `UpdateValueChallenge`
    // depend on its length.
    Modules::listTextColect.clear();
    Modules::indexBonusChallenge = record->rewardKind;
    // Drawn in [least, most): a range of one value pays exactly that value.
    Modules::totalBonusChallenge =
        record->most > record->least ? engine::Clock::Range(record->least, record->most - 1) : record->least;
}

void UpdateValueMissions() {
    const NodeRef& panel = Modules::panelMissions;
    // A negative index turns into a huge value here, so the one test below covers both ends. An
    // index outside the list keeps the old icon.
    const auto index = static_cast<size_t>(Modules::indexItemMissions);
    if (index < Modules::listMissions.size())
        ui::SetSprite(ChildNamed(panel, "IconMissions"), Modules::listMissions[index].icon);
    engine::Node* count = ChildNamed(panel, "TextMissions/TextMissions");
    ui::SetText(count, std::to_string(Modules::runItemMissions) + "/" + std::to_string(Modules::totalItemMissions));
}

void UpdateValueChallenge() {
    engine::Node* content = ChildNamed(Modules::panelChallenge, "Content");
    if (!content) return;
    engine::Node* label = content->Find("Text");
    if (!label) return;
    // Collected first and destroyed afterwards, so the list of children is not changed while it is
    // being walked. "Text" is spared, as it is the template of the next word.
    std::vector<engine::Node*> copies;
    for (const auto& child : content->Children())
        if (child->name != "Text") copies.push_back(child.get());
    for (engine::Node* copy : copies) {
        copy->SetActive(false);
        copy->GetWorld().Destroy(copy);
    }
    for (size_t i = 0; i < Modules::listTextRequire.size(); ++i) {
        // The template itself shows the first letter and the copies show the rest: a word of three
        // gives "Text", "Letter1" and "Letter2".
        engine::Node* letter = label;
        if (i > 0) {
            letter = label->GetWorld().Clone(*label, content);
            letter->name = "Letter" + std::to_string(i);
            letter->SetActive(true);
        }
        if (auto* text = ui::LabelOf(letter)) {
            text->SetText(Modules::listTextRequire[i]);
            // Goes by how many letters are collected, not by which: with two of three collected,
            // the first two places are coloured as taken.
            text->color = i < Modules::listTextColect.size() ? kLetterTaken : kLetterWaiting;
        }
    }
}

}  // namespace quorvane
