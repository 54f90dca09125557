/*
 * Runs the mission box and the challenge box through one flow: a stored record is shown with the
 * cancel button, and without one a fetch may offer a new record with the apply button. An offer
 * waits in `Fetched` until `Accept` copies it to `InPlay`, saves it and loads the run's counters.
 * `goal` picks the set of `Modules` fields, while the two controllers fill their own labels and
 * icons. The button keeps its state in its caption, so caption and record have to change together.
 */
#include "meta/pages/daily_goal_boxes.h"

#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/daily_goals.h"
#include "meta/pages/page_text.h"
#include "online/server_request.h"
#include "online/server_requests.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

/// True when a label shows the cancel word of any language (the button's state is its text).
bool ShowsCancel(const NodeRef& label) {
    // All languages are searched, so a caption written before a language change is still
    // recognised. A missing label counts as not showing cancel.
    const auto* text = ui::LabelOf(label.Get());
    if (!text) return false;
    return std::find(AllLanguages::menuCancel.begin(), AllLanguages::menuCancel.end(), text->text) !=
           AllLanguages::menuCancel.end();
}

}  // namespace

// Gives the global record itself, so writing to it changes the game state at once, but a save call
// must follow to keep the change.
std::string& DailyGoalBox::InPlay() const {
    return goal == Goal::mission ? Modules::dataMissionsUse : Modules::dataChallengeUse;
}

// Holds the last offer and is not emptied when a later fetch brings nothing, so a filled text
// alone does not prove that something is on offer now.
std::string& DailyGoalBox::Fetched() const {
    return goal == Goal::mission ? Modules::dataMissionsNew : Modules::dataChallengeNew;
}

// The caption is more than display: `ShowsCancel` reads it back to decide what a click does.
void DailyGoalBox::ShowButton(bool cancel) {
    ui::SetCaption(textApplyCancel, cancel ? AllLanguages::menuCancel : AllLanguages::menuApply);
    if (auto* image = ui::ImageOf(imageButApplyCancel.Get())) image->color = cancel ? colorCancel : colorApply;
}

void DailyGoalBox::ShowEmpty() {
    ShowButton(false);
    ui::SetActive(textNoContent, true);
    ui::SetActive(parentContent, false);
}

void DailyGoalBox::StartShowMessage(bool updateLanguages) {
    if (updateLanguages) UpdateLanguage();
    // Has to come before the test for an empty record, so that a dropped record leads to a fetch
    // instead of an empty display.
    CheckStoredGoals();
    // Sets the "none" look first; it stays up while a fetch is under way.
    ShowEmpty();
    if (InPlay().empty()) return StartFetch();
    (goal == Goal::mission ? Modules::autoGetMissions : Modules::autoGetChallenge) = false;
    ui::SetActive(textNoContent, false);
    ui::SetActive(parentContent, true);
    FillDisplay(InPlay());
    ShowButton(true);
    if (goal == Goal::mission) {
        ResetMissions();
    } else {
        ResetChallenge();
    }
}

// The new number makes earlier fetches outdated without stopping them here: if fetch 4 is still
// running when 5 starts, the reply to 4 is dropped in `TakeReply`.
void DailyGoalBox::StartFetch() { StartRoutine(Fetch(++fetches)); }

engine::Routine DailyGoalBox::Fetch(uint64_t mine) {
    const bool mission = goal == Goal::mission;
    const ServerRequest request =
        mission ? MissionRequest(Modules::linkGetMissions) : ChallengeRequest(Modules::linkGetChallenge);
    // A local of the coroutine, so it stays alive while the exchange is suspended.
    std::string reply;
    co_await Exchange(GetWorld().Service<engine::HttpClient>(), request, {requestTime, maxTime}, reply);
    // Whether the exchange succeeded is not asked here; the text alone is judged, and one that is
    // no playable record shows the "none" text.
    TakeReply(mine, reply);
}

void DailyGoalBox::TakeReply(uint64_t fetch, const std::string& reply) {
    if (fetch != fetches) return;  // a later fetch has taken this one's place
    const bool mission = goal == Goal::mission;
    const GoalLimits limits = SceneGoalLimits();
    const auto offered = mission ? OfferedMission(reply, Modules::newMissions, Modules::dataMissionsOld, limits)
                                 : OfferedChallenge(reply, Modules::newChallenge, Modules::dataChallengeOld, limits);
    if (!offered) return ShowEmpty();
    // Must be filled before the automatic `Accept` below, which takes its record from here.
    Fetched() = *offered;
    ui::SetActive(textNoContent, false);
    ui::SetActive(parentContent, true);
    FillDisplay(*offered);
    ShowButton(false);
    if (mission ? Modules::autoGetMissions : Modules::autoGetChallenge) Accept();
}

void DailyGoalBox::Accept() {
    ShowButton(true);
    // Comes before the save and the reset, which work on the record in play. The automatic flag is
    // cleared afterwards, so later offers wait for a click.
    InPlay() = Fetched();
    if (goal == Goal::mission) {
        Modules::SaveDataMissions();
        ResetMissions();
        Modules::autoGetMissions = false;
    } else {
        Modules::SaveDataChallenge();
        ResetChallenge();
        Modules::autoGetChallenge = false;
    }
}

void DailyGoalBox::ButtonApplyCancelClick() {
    ui::PlaySound(Modules::audioButton);
    if (ShowsCancel(textApplyCancel)) {
        ShowButton(false);
        // The emptied record is saved before the new fetch starts, so the cancellation holds
        // whatever the reply brings.
        InPlay().clear();
        if (goal == Goal::mission) {
            Modules::SaveDataMissions();
        } else {
            Modules::SaveDataChallenge();
        }
        return StartFetch();
    }
    // Nothing offered (the box shows its "none" text): the button only closes the box.
    if (ui::IsActive(textNoContent) || Fetched().empty()) return ButtonCloseClick();
    Accept();
}

// Leaves the fetch number alone, so a reply still on its way is taken even after the box has
// closed.
void DailyGoalBox::ButtonCloseClick() {
    if (goal == Goal::mission) {
        Modules::SaveDataMissions();
    } else {
        Modules::SaveDataChallenge();
    }
    ui::PlaySound(Modules::audioButton);
    ui::CloseBox(messageBox);
}

void DailyGoalBox::UpdateLanguage() {
    const bool mission = goal == Goal::mission;
    ui::SetCaption(textTitle, mission ? AllLanguages::menuMissions : AllLanguages::menuChallenge);
    ui::SetNote(textInfo, mission ? AllLanguages::menuTitleMissions : AllLanguages::menuTitleChallenge);
    ui::SetNote(textNote, mission ? AllLanguages::menuNoteMissions : AllLanguages::menuNoteChallenge);
    ui::SetCaption(textNoContent, mission ? AllLanguages::menuNoMissions : AllLanguages::menuNoChallenge);
    // Chosen from the record in play, so the button keeps its meaning in the new language.
    ui::SetCaption(textApplyCancel, InPlay().empty() ? AllLanguages::menuApply : AllLanguages::menuCancel);
}

void DailyGoalBox::OnFrame() {
    if (!ui::IsBoxOpen(messageBox)) return;
    auto* input = GetWorld().Service<engine::Input>();
    // Escape counts only while this box is open and does all that the close button does, sound and
    // save included.
    if (input && input->KeyPressed(engine::Key::Escape)) ButtonCloseClick();
}

void MissionsController::Describe(engine::Fields<MissionsController>& f) {
    DescribeBox(f);
    f.Link("iconRequire", &MissionsController::iconRequire);
    f.Link("numRequire", &MissionsController::numRequire);
    f.Link("iconResult", &MissionsController::iconResult);
    f.Link("numResult", &MissionsController::numResult);
}

void MissionsController::FillDisplay(const std::string& record) {
    // Parsing against the scene's limits is what keeps the item index below inside `listMissions`.
    const auto mission = ParseMission(record, SceneGoalLimits());
    if (!mission) return;
    ui::SetSprite(iconRequire.Get(), Modules::listMissions[static_cast<size_t>(mission->item)].icon);
    pages::SetTitleText(numRequire, "x" + std::to_string(mission->count));
    // The parser accepts reward kinds up to 6 without knowing how many icons exist, so a short
    // icon list leaves the old icon in place.
    if (static_cast<size_t>(mission->rewardKind) < Modules::listIconBonus.size())
        ui::SetSprite(iconResult.Get(), Modules::listIconBonus[static_cast<size_t>(mission->rewardKind)]);
    pages::SetTitleText(numResult, "x" + std::to_string(mission->rewardAmount));
}

void ChallengeController::Describe(engine::Fields<ChallengeController>& f) {
    DescribeBox(f);
    f.Link("textValueText", &ChallengeController::textValueText);
}

void ChallengeController::FillDisplay(const std::string& record) {
    const auto challenge = ParseChallenge(record, SceneGoalLimits());
    if (!challenge) return;
    std::string word;
    // Joins the single characters again: "R", "U" and "N" are shown as "RUN".
    for (const auto& letter : challenge->letters) word += letter;
    pages::SetTitleText(textValueText, word);
}

}  // namespace quorvane
