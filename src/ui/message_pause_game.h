#pragma once
/// The boxes that stop a run without ending it, and the countdown that gives it back.
///
/// The pause box and the two in-run buy boxes set the time scale to 0 when they open and leave `statusGame` at
/// play. Closing one toward the run plays its close animation and starts the resume countdown, "3", "2", "1",
/// whose end sets the time scale back to 1. A second press while the box closes starts no second countdown. The
/// boxes' animations and the countdown run on real time.
#include "engine/scene/component.h"
#include "ui/page_routing.h"

namespace quorvane {

/// The resume countdown box: shows "Resume in" and a number effect that counts down.
class MessageTimeCount : public engine::Component {
public:
    engine::Ref<engine::Node> effectTimeShow;  ///< The number effect to copy; set by the box that starts the count.
    engine::Vec3 pointShow{0, -35, 0};
    int numberBegin = 3;
    engine::Ref<engine::Node> textStartIn;

    static void Describe(engine::Fields<MessageTimeCount>& fields);

    /// Starts one countdown; nothing when one is already under way.
    void StartCount();
    bool Counting() const { return static_cast<bool>(running); }

private:
    engine::Ref<engine::Node> running;
};

/// The number effect of the countdown; its animation calls `UpdateValueCount` once per number shown.
class UpdateCountTime : public engine::Component {
public:
    engine::Ref<engine::Node> parentMe;
    int timeBegin = 3;

    static void Describe(engine::Fields<UpdateCountTime>& fields);

    void UpdateValueCount();

private:
    void OnStart() override;
    bool finished = false;
};

/// The pause box: resume (or escape) counts back into the run; home banks the run and returns to the menu.
class MessagePauseGame : public engine::Component {
public:
    engine::Ref<engine::Node> countTimeResume, effectCount;
    engine::Ref<engine::Node> textSetting, textGoHome;

    static void Describe(engine::Fields<MessagePauseGame>& fields);

    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonCloseClick();
    void ButtonHomeClick();
    /// The settings box of the main page, over the pause box.
    void ButtonSettingClick();

private:
    void OnFrame() override;

    bool closing = false;  ///< Resume or home was pressed: the box is on its way out.
    ui::EscapeKey escape;  ///< The escape that opened the box must not also close it.
};

/// Starts the resume countdown of a box that closes toward the run: its own countdown box, else the main page's.
void StartResumeCountdown(engine::Ref<engine::Node> countTimeResume, const engine::Ref<engine::Node>& effect);

}  // namespace quorvane
