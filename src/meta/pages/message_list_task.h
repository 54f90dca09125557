#pragma once
/// The task book on screen. `MessageListTask` is the menu's task list: one icon per page (ticked, current or
/// locked) and, for a chosen page, its ten rows with their texts and ticks. `ButtonSkipTask` on each row ticks an
/// open task of the current page for `TaskData::diamondSkip` coins. `MessageTaskController`, on the main
/// container, shows the "task complete" toast and, 5 s later, a reminder of the first open task. All three live
/// as long as the main scene; the lists of scene objects are gathered when the dialog first opens.
#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

class MessageListTask : public engine::Component {
public:
    NodeRef textTitle, textNote, containNote, containIcon, containTask, bgFront;
    NodeList listLockIcon, listTickIcon, listTextIndex, listTickIndex, listTextContent;
    bool firstTime = true;

    static void Describe(engine::Fields<MessageListTask>& fields);

    void StartShowMessage();
    void ClickShowList(int index);
    void ButtonCloseMessage();

private:
    void OnFrame() override;
    void Collect();
    void ShowIcons();
};

class ButtonSkipTask : public engine::Component {
public:
    int indexBut = 0;  ///< The row's slot.
    NodeRef textDetails, tickText, tickIcon;
    engine::Color colorTextOrigin{1}, colorNotEnough{1, 0.35f, 0.3f, 1}, colorButDisable{0.6f, 0.6f, 0.65f, 1},
        colorButEnable{1};
    int indexTask = 0;

    static void Describe(engine::Fields<ButtonSkipTask>& fields);

    void ClickSkipTask();
    void SetNormalText();

private:
    void OnActivate() override;
    void SetEnabled(bool enabled);
};

class MessageTaskController : public engine::Component {
public:
    NodeRef messageBox, messageRemid, textDetails, textRemid, textMessage;

    static void Describe(engine::Fields<MessageTaskController>& fields);

    void ShowMessageTask(int indexTask);
    void AutoShowRemidTask();
    void ShowRemid();
    void ShowMessageRemid(int indexRemid);

private:
    void OnStart() override;
    void OnFrame() override;
    /// A toast that came while the tutorial's caption or a reward was up; it shows once they have gone (-1 none).
    int heldToast = -1;
};

/// The text of task `task` in the current language.
const std::string& TaskText(int task);

}  // namespace quorvane
