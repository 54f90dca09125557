/*
 * Holds the behaviour of the boards' small widgets and the plain functions that decide what they
 * show. Scores become a badge level and then a sprite, and a press on a like button changes the
 * saved list and the shown count before a request is posted. The captions run on named timers,
 * which are cancelled before they are started again. Shared state such as the badge sprites, the
 * liked ids and the total score lives in Modules.
 */
#include "online/board_widgets.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/net/http_client.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/page_achievement.h"
#include "online/server_requests.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

/// The least all-time best of each badge level, from level 0 up.
constexpr int kBadgeThresholds[] = {1'000, 5'000, 10'000, 50'000, 100'000, 1'000'000, 10'000'000};
// The limit is applied on adding: the 101st id pushes out the oldest one, and a later press for
// that player then counts as a new like.
constexpr size_t kMaxLikedIds = 100;
constexpr const char* kBadgeChild = "Badge";
constexpr int kMaxDots = 3;
constexpr float kFirstDotSeconds = 0.25f;
constexpr float kDotSeconds = 1;
constexpr float kWeekRefreshSeconds = 1;

}  // namespace

// --- badges
// -------------------------------------------------------------------------------------------------------------

int BadgeLevel(int score) {
    // Every threshold reached overwrites the level, so the last one wins, which needs the table to
    // stay in ascending order. A score of 12,000 passes 1,000, 5,000 and 10,000 and ends at level
    // 2; 999 passes none and stays at -1.
    int level = -1;
    for (int i = 0; i < static_cast<int>(std::size(kBadgeThresholds)); ++i)
        if (score >= kBadgeThresholds[i]) level = i;
    return level;
}

SpriteRef GetBadgesSprite(int score) {
    const int level = BadgeLevel(score);
    // The sprite list may be empty or shorter than the threshold table, so the level is checked
    // against its size before indexing.
    if (level < 0 || static_cast<size_t>(level) >= Modules::listBadge.size()) return {};
    return Modules::listBadge[static_cast<size_t>(level)];
}

void SetBadges(engine::Node& icon, int score) {
    engine::Node* badge = icon.Find(kBadgeChild);
    // An icon without the child, or a child without an image, is left as it is.
    auto* image = badge ? badge->Get<engine::Image>() : nullptr;
    if (!image) return;
    image->sprite = GetBadgesSprite(score);
    // The image is enabled again as well as disabled, so an icon reused for another score doesn't
    // keep the earlier state.
    image->SetEnabled(!image->sprite.empty());
}

// --- the countdown
// ------------------------------------------------------------------------------------------------------

std::string FormatTimeLeft(int secondsLeft) {
    if (secondsLeft < 0) return "???:??:??";
    // Hours are not wrapped into days: 93,784 seconds give "026:03:04", and 360,000 give
    // "100:00:00".
    return fmt::format("{:03}:{:02}:{:02}", secondsLeft / 3600, secondsLeft % 3600 / 60, secondsLeft % 60);
}

// --- likes
// --------------------------------------------------------------------------------------------------------------

std::string ToggleLike(StringList& liked, const std::string& id, int& count) {
    const auto it = std::find(liked.begin(), liked.end(), id);
    if (it != liked.end()) {
        // The check comes before the erase, so a refused unlike leaves both the list and the count
        // untouched and the id remains liked.
        if (count < 1) return {};
        liked.erase(it);
        --count;
        return "rem";
    }
    liked.push_back(id);
    if (liked.size() > kMaxLikedIds) liked.erase(liked.begin());
    ++count;
    return "add";
}

void ButtonLike::Describe(engine::Fields<ButtonLike>& f) {
    f.Value("idLike", &ButtonLike::idLike);
    f.Link("textLike", &ButtonLike::textLike);
    f.Value("status", &ButtonLike::status);
    f.Handler("ClickLike", &ButtonLike::ClickLike);
}

engine::Label* ButtonLike::CountLabel() {
    // A linked node takes precedence; without one the label is searched for from the button's own
    // node.
    if (textLike) return ui::LabelOf(textLike.Get());
    return GetNode().GetInTree<engine::Label>();
}

void ButtonLike::SetValue(const std::string& newValue) {
    if (auto* label = CountLabel()) label->SetText(newValue);
}

void ButtonLike::ClickLike() {
    if (idLike.empty()) return;
    const engine::Label* label = CountLabel();
    // The number is read back from the label's text. Without a label it is 0, so a new like still
    // goes through while an unlike is refused by ToggleLike.
    int count = label ? Modules::IntParseFast(label->text) : 0;
    const std::string action = ToggleLike(Modules::listIDLike, idLike, count);
    if (action.empty()) return;
    // List and label change before the server is asked, and PostLike doesn't undo them if the
    // exchange fails.
    Modules::SaveListIDLike();
    SetValue(std::to_string(count));
    // PostLike reads the direction from this field, so it has to be set before the routine starts.
    status = action;
    StartRoutine(PostLike());
}

engine::Routine ButtonLike::PostLike() {
    const ServerRequest request = LikeRequest(Modules::linkLike, idLike, status == "add");
    // Exchange needs somewhere to put the reply, though nothing reads it here. As a local of the
    // coroutine it stays alive across the wait.
    std::string reply;
    co_await Exchange(GetWorld().Service<engine::HttpClient>(), request, {Modules::requestTime, Modules::maxTime},
                      reply);
}

// --- the loading caption
// ------------------------------------------------------------------------------------------------

void TextLoading::Describe(engine::Fields<TextLoading>& f) {
    f.Link("textLoading", &TextLoading::textLoading);
    f.Value("originText", &TextLoading::originText);
    f.Value("numDots", &TextLoading::numDots);
    f.Handler("CallStart", &TextLoading::CallStart);
    f.Handler("UpdateText", &TextLoading::UpdateText);
}

void TextLoading::CallStart() {
    originText = ui::Tr(AllLanguages::topLoading);
    // UpdateText schedules its own successor, so a pending call from an earlier start is dropped
    // before a new chain begins.
    CancelTimer("UpdateText");
    numDots = 0;
    After("UpdateText", kFirstDotSeconds, [this] { UpdateText(); });
}

void TextLoading::UpdateText() {
    // From 0 the captions run through one, two and three dots and then none. The first dot comes a
    // quarter of a second after CallStart, each later change after one second, so a full cycle
    // takes four.
    numDots = numDots >= kMaxDots ? 0 : numDots + 1;
    ui::SetText(textLoading, originText + std::string(static_cast<size_t>(numDots), '.'));
    After("UpdateText", kDotSeconds, [this] { UpdateText(); });
}

// --- the week's labels
// --------------------------------------------------------------------------------------------------

void UpdateWeekTime::Describe(engine::Fields<UpdateWeekTime>& f) {
    f.Link("textWeek", &UpdateWeekTime::textWeek);
    f.Link("textTimeLeft", &UpdateWeekTime::textTimeLeft);
}

void UpdateWeekTime::OnActivate() {
    for (const NodeRef* label : {&textWeek, &textTimeLeft})
        if (auto* text = ui::LabelOf(label->Get())) {
            text->font = engine::FontRole::Body;
            text->language = ui::LanguageTag();
        }
    // An activation may follow an earlier one, so the old timer is cancelled before the repeating
    // one is set.
    CancelTimer("UpdateTimeLeft");
    Every("UpdateTimeLeft", kWeekRefreshSeconds, kWeekRefreshSeconds, [this] { UpdateTimeLeft(); });
    UpdateTimeLeft();  // the labels never show the template's words, not even for the first second
}

void UpdateWeekTime::UpdateTimeLeft() {
    const PageAchievement* page = PageAchievement::Shown();
    // With no page shown, both labels keep the text they have.
    if (!page) return;
    ui::SetText(textWeek, page->GetInfoWeek());
    ui::SetText(textTimeLeft, page->GetInfoTimeLeft());
}

// --- the player's own icon
// ----------------------------------------------------------------------------------------------

void PanelIconMe::Describe(engine::Fields<PanelIconMe>& f) {
    f.Value("audioChange", &PanelIconMe::audioChange);
    f.Handler("ChangeBadge", &PanelIconMe::ChangeBadge);
}

void PanelIconMe::ChangeBadge() {
    // The total is rounded to a whole number first because the badge thresholds are compared as
    // integers. The sound follows whether or not the badge differs from the one before.
    SetBadges(GetNode(), engine::RoundHalfEven(Modules::totalScore));
    ui::PlaySound(audioChange);
}

}  // namespace quorvane
