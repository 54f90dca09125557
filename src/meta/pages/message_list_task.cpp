/*
 * Displays the task pages, sells skips for coins and pops up toasts and reminders during a run.
 * The parts meet in `TaskData`: `pageTask` is the page being worked on, `pageTaskShow` the page on
 * display, and `listTask` holds the marks of the current page alone. A task's number is its page
 * times `kTasksPerPage` plus its slot. The list must set `pageTaskShow` before its rows appear,
 * because the skip buttons read it as they activate. Toasts and reminders give way to the tutorial
 * caption and the reward pop-up.
 */
#include "meta/pages/message_list_task.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "meta/meta_hooks.h"
#include "meta/pages/page_text.h"
#include "meta/task_data.h"
#include "state/modules.h"
#include "texts/language_task.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

// Positions among a page icon's children, so reordering those children in the scene breaks the
// lock and tick marks.
constexpr size_t kLockChild = 1;
constexpr size_t kTickChild = 2;
constexpr float kNotEnoughSeconds = 2;
constexpr float kRemindAfter = 5;

/// The tutorial's caption and the reward pop-up's title sit where the toasts pop up; while either shows, toasts
/// and reminders wait for it.
bool TutorialCaptionShown() { return Modules::panelGameGuide && Modules::panelGameGuide->Active(); }
bool RewardPopUpShown() { return Modules::panelBonus && Modules::panelBonus->Active(); }
bool ToastPlaceTaken() { return TutorialCaptionShown() || RewardPopUpShown(); }

// Gives null for a missing node as well as a missing child, so calls can be chained without checks
// in between.
engine::Node* ChildOf(const engine::Node* node, size_t index) {
    return node && node->ChildCount() > index ? node->Child(index) : nullptr;
}

/// " (5000 diamonds to skip)", or " (Can't skip)" from the last page on.
std::string RowNote(int page) {
    // The skip buttons are disabled from the same page on, so the note and the button must keep
    // using the same limit.
    if (page >= TaskData::maxPage) return " (" + ui::Tr(LanguageTask::taskCantSkip) + ")";
    return " (" + std::to_string(TaskData::diamondSkip) + " " + ui::Tr(LanguageTask::taskSkipNote) + ")";
}

}  // namespace

const std::string& TaskText(int task) { return pages::Row(LanguageTask::taskContent, task); }

// --- the list ------------------------------------------------------------------------------------------------------

void MessageListTask::Describe(engine::Fields<MessageListTask>& f) {
    f.Link("textTitle", &MessageListTask::textTitle);
    f.Link("textNote", &MessageListTask::textNote);
    f.Link("containNote", &MessageListTask::containNote);
    f.Link("containIcon", &MessageListTask::containIcon);
    f.Link("containTask", &MessageListTask::containTask);
    f.Link("bgFront", &MessageListTask::bgFront);
    f.Handler("StartShowMessage", &MessageListTask::StartShowMessage);
    f.Handler("ClickShowList", &MessageListTask::ClickShowList);
    f.Handler("ButtonCloseMessage", &MessageListTask::ButtonCloseMessage);
}

// Gathers the child nodes once, on the first showing. The lists hold bare pointers, so icons and
// rows must not be destroyed or replaced afterwards. A missing child is stored as null and not
// left out, which keeps the list positions equal to the page or slot number.
void MessageListTask::Collect() {
    if (!firstTime) return;
    firstTime = false;
    if (containIcon)
        for (const auto& icon : containIcon->Children()) {
            listLockIcon.push_back(ChildOf(icon.get(), kLockChild));
            listTickIcon.push_back(ChildOf(icon.get(), kTickChild));
        }
    if (containTask)
        for (const auto& row : containTask->Children()) {
            // A row's child 0 holds the marks (the number, then the tick) and its child 1 is the
            // task's text.
            engine::Node* marks = ChildOf(row.get(), 0);
            listTextIndex.push_back(ChildOf(marks, 0));
            listTickIndex.push_back(ChildOf(marks, 1));
            listTextContent.push_back(ChildOf(row.get(), 1));
        }
}

void MessageListTask::ShowIcons() {
    ui::SetActive(containNote, true);
    ui::SetActive(bgFront, true);
    ui::SetActive(containIcon, true);
    ui::SetActive(containTask, false);
    for (size_t page = 0; page < listLockIcon.size(); ++page) {
        const int index = static_cast<int>(page);
        // Pages after the current one are locked, earlier ones ticked, and the current one has
        // neither mark. With `pageTask` at 2, pages 0 and 1 get the tick, page 2 stays plain and
        // page 3 onwards get the lock.
        ui::SetActive(listLockIcon[page], index > TaskData::pageTask);
        ui::SetActive(listTickIcon[page], index < TaskData::pageTask);
    }
}

void MessageListTask::StartShowMessage() {
    Collect();
    ui::SetCaption(textTitle, LanguageTask::taskTitle);
    ui::SetNote(textNote, LanguageTask::taskNote);
    ShowIcons();
}

void MessageListTask::ClickShowList(int index) {
    // A locked page does not open and makes no sound.
    if (index > TaskData::pageTask || index < 0) return;
    ui::PlaySound(Modules::audioButton);
    const std::string note = RowNote(index);
    // Set before the rows are activated below, since each skip button compares it with `pageTask`
    // as it appears.
    TaskData::pageTaskShow = index;
    const bool current = index == TaskData::pageTask;
    for (size_t slot = 0; slot < listTextContent.size(); ++slot) {
        // Slot 1 of page 2, for example, is task 2 * `kTasksPerPage` + 1.
        const int task = index * kTasksPerPage + static_cast<int>(slot);
        // An earlier page counts as wholly done without looking at `listTask`, whose marks belong
        // to the current page. The remainder keeps the index within one page's marks even if the
        // scene has more rows than that.
        const bool ticked = !current || TaskData::listTask[slot % kTasksPerPage] != 0;
        ui::SetActive(listTextIndex[slot], !ticked);
        ui::SetActive(listTickIndex[slot], ticked);
        // The price of a skip, or the note that there is none, is added to open tasks only.
        pages::SetBodyText(listTextContent[slot], ticked ? TaskText(task) : TaskText(task) + note);
        pages::AlignToReading(listTextContent[slot], engine::TextAlign::Left);
    }
    ui::SetActive(containNote, false);
    ui::SetActive(bgFront, false);
    ui::SetActive(containIcon, false);
    ui::SetActive(containTask, true);  // the skip buttons set themselves up as they appear
}

void MessageListTask::ButtonCloseMessage() {
    ui::PlaySound(Modules::audioButton);
    // Closing has two steps: from a page's tasks back to the page icons, and from the icons out of
    // the box. Escape does the same.
    if (!ui::IsActive(containTask)) return ui::CloseBox(NodeRef(&GetNode()));
    ShowIcons();
}

void MessageListTask::OnFrame() {
    auto* input = GetWorld().Service<engine::Input>();
    if (input && input->KeyPressed(engine::Key::Escape)) ButtonCloseMessage();
}

// --- a row's skip button -----------------------------------------------------------------------------------------

void ButtonSkipTask::Describe(engine::Fields<ButtonSkipTask>& f) {
    f.Value("indexBut", &ButtonSkipTask::indexBut);
    f.Link("textDetails", &ButtonSkipTask::textDetails);
    f.Link("tickText", &ButtonSkipTask::tickText);
    f.Link("tickIcon", &ButtonSkipTask::tickIcon);
    f.Value("colorTextOrigin", &ButtonSkipTask::colorTextOrigin);
    f.Value("colorNotEnough", &ButtonSkipTask::colorNotEnough);
    f.Value("colorButDisable", &ButtonSkipTask::colorButDisable);
    f.Value("colorButEnable", &ButtonSkipTask::colorButEnable);
    f.Handler("ClickSkipTask", &ButtonSkipTask::ClickSkipTask);
    f.Handler("SetNormalText", &ButtonSkipTask::SetNormalText);
}

void ButtonSkipTask::SetEnabled(bool enabled) {
    if (auto* button = GetNode().Get<engine::Button>()) button->interactable = enabled;
    if (auto* image = GetNode().Get<engine::Image>()) image->color = enabled ? colorButEnable : colorButDisable;
}

void ButtonSkipTask::OnActivate() {
    // A pending restore of the row's text is dropped, as the row may now show another page with
    // its own text.
    CancelTimer("SetNormalText");
    pages::SetTextColor(textDetails, colorTextOrigin);
    if (GetNode().ChildCount() > 0) ui::SetCaption(NodeRef(GetNode().Child(0)), LanguageTask::taskButSkip);
    // Counts from the current page, not the shown one. On an earlier page the number therefore
    // does not match the row, which does no harm because the button is enabled only when the two
    // pages are the same.
    indexTask = indexBut + TaskData::pageTask * kTasksPerPage;
    const bool shownIsCurrent = TaskData::pageTaskShow == TaskData::pageTask;
    SetEnabled(shownIsCurrent && !TaskData::CheckTaskDone(indexTask) && TaskData::pageTaskShow < TaskData::maxPage);
}

void ButtonSkipTask::ClickSkipTask() {
    ui::PlaySound(Modules::audioButton);
    // A press that arrives after the row's task was ticked (another skip's spending ticked it) is no skip.
    const bool stillOpen = TaskData::pageTaskShow == TaskData::pageTask && !TaskData::CheckTaskDone(indexTask) &&
                           TaskData::pageTaskShow < TaskData::maxPage;
    // The row is brought up to date, with the tick in place of the number, and no coins are taken.
    if (!stillOpen) {
        SetEnabled(false);
        ui::SetActive(tickText, false);
        ui::SetActive(tickIcon, true);
        return;
    }
    if (Modules::totalCoin < TaskData::diamondSkip) {
        pages::SetBodyText(textDetails, ui::Tr(LanguageTask::taskNotEnough));
        pages::SetTextColor(textDetails, colorNotEnough);
        // Pressing again while the notice is up starts its two seconds afresh.
        CancelTimer("SetNormalText");
        After("SetNormalText", kNotEnoughSeconds, [this] { SetNormalText(); });
        return;
    }
    TaskData::Feed(TaskFeed::coinsSpent,
                   static_cast<float>(TaskData::diamondSkip));  // a skip is a spend like any other
    Modules::totalCoin -= TaskData::diamondSkip;
    // Saved after the subtraction, so the stored balance is the one after the skip.
    Modules::SaveCoin();
    if (const PageMainGame* page = ui::MainPage())
        ui::SetText(page->textTotalCoins, std::to_string(Modules::totalCoin));
    // Checked again because the spending fed in above may itself have completed this very task; it
    // must not be marked done twice.
    if (!TaskData::CheckTaskDone(indexTask)) TaskData::UpdateTaskDone(indexTask);
    ui::SetActive(tickText, false);
    ui::SetActive(tickIcon, true);
    SetEnabled(false);
}

// Puts back the text `ClickShowList` gave an open row: the task, then the skip note. It runs only
// after a refused press, when the shown page was the current one, so `indexTask` fits the row.
void ButtonSkipTask::SetNormalText() {
    pages::SetBodyText(textDetails, TaskText(indexTask) + RowNote(TaskData::pageTaskShow));
    pages::SetTextColor(textDetails, colorTextOrigin);
}

// --- the toast and the reminder ----------------------------------------------------------------------------------

void MessageTaskController::Describe(engine::Fields<MessageTaskController>& f) {
    f.Link("messageBox", &MessageTaskController::messageBox);
    f.Link("messageRemid", &MessageTaskController::messageRemid);
    f.Link("textDetails", &MessageTaskController::textDetails);
    f.Link("textRemid", &MessageTaskController::textRemid);
    f.Link("textMessage", &MessageTaskController::textMessage);
    f.Handler("ShowMessageTask", &MessageTaskController::ShowMessageTask);
    f.Handler("AutoShowRemidTask", &MessageTaskController::AutoShowRemidTask);
    f.Handler("ShowRemid", &MessageTaskController::ShowRemid);
    f.Handler("ShowMessageRemid", &MessageTaskController::ShowMessageRemid);
}

void MessageTaskController::OnStart() { ui::SetActive(messageBox, false); }

void MessageTaskController::OnFrame() {
    if (CallHook(metaHooks.playDisplayShown)) {
        // The pop-up can open while a reminder is already up, so the reminder is taken down here
        // and not only held back beforehand.
        if (RewardPopUpShown()) ui::SetActive(messageRemid, false);
        // A waiting toast appears in the first frame its place is free. The exchange empties the
        // slot as it reads it, so the toast is shown once; -1 means none, because 0 is a valid
        // task.
        if (heldToast >= 0 && !ToastPlaceTaken()) ShowMessageTask(std::exchange(heldToast, -1));
        return;
    }
    // Toasts belong to the run: one still up when the run ends does not linger over the menu's boxes.
    heldToast = -1;
    ui::SetActive(messageBox, false);
    ui::SetActive(messageRemid, false);
}

void MessageTaskController::ShowMessageTask(int indexTask) {
    if (!ui::IsActive(Modules::containMainGame)) return;
    if (ToastPlaceTaken()) {
        // There is one waiting slot: a later toast replaces an earlier one that has not been shown
        // yet.
        heldToast = indexTask;
        return;
    }
    ui::SetActive(messageBox, true);
    ui::FireTrigger(messageBox, "TriPlay");
    pages::SetTitleText(textDetails, TaskText(indexTask));
    ui::SetCaption(textMessage, LanguageTask::taskMessage);
    // A toast that is shown also sets the reminder going for a task still open.
    AutoShowRemidTask();
}

void MessageTaskController::AutoShowRemidTask() {
    // Starts the wait over, so reminders count from the latest toast: toasts at 0 and 3 seconds
    // lead to one reminder at 8.
    CancelTimer("ShowRemid");
    After("ShowRemid", kRemindAfter, [this] { ShowRemid(); });
}

void MessageTaskController::ShowRemid() {
    // Picks the first open task of the current page; its position in the marks plus the page's
    // offset gives the task number. With marks 1, 0, 0 that is slot 1. When no mark is 0 there is
    // nothing to remind of, and no new timer is set.
    const auto open = std::ranges::find(TaskData::listTask, 0);
    if (open == TaskData::listTask.end()) return;
    ShowMessageRemid(static_cast<int>(open - TaskData::listTask.begin()) + TaskData::pageTask * kTasksPerPage);
}

void MessageTaskController::ShowMessageRemid(int indexRemid) {
    if (!ui::IsActive(Modules::containMainGame)) return;
    // Unlike a toast, a reminder is not held for the first free frame: it waits another five
    // seconds and then picks its task anew, since the first choice may be done by then.
    if (ToastPlaceTaken()) return AutoShowRemidTask();
    ui::SetActive(messageRemid, true);
    ui::FireTrigger(messageRemid, "TriPlay");
    pages::SetTitleText(textRemid, TaskText(indexRemid));
}

}  // namespace quorvane
