#pragma once
/// The boxes between a death and game over: the one-time bonus of the first game over, and the result box of a
/// run that overtook a rival, the week's leader or the player's own best, shown with the hero's winning pose on
/// a backdrop that `ColorBGWinLose` colours. Each decides once per showing; a second press does nothing.
#include "engine/scene/component.h"
#include "ui/page_routing.h"

namespace quorvane {

class MessageBonusFirst : public engine::Component {
public:
    static void Describe(engine::Fields<MessageBonusFirst>& fields) {
        fields.Handler("ButtonCloseBox", &MessageBonusFirst::ButtonCloseBox);
    }

    void ButtonCloseBox();

private:
    void OnActivate() override;
    void OnFrame() override;
    bool closed = false;
    ui::EscapeKey escape;
};

class MessageResultOnline : public engine::Component {
public:
    engine::Ref<engine::Node> textButOkay;

    static void Describe(engine::Fields<MessageResultOnline>& fields);

    void UpdateLanguages();
    void ShowMessageBox() { UpdateLanguages(); }
    /// Banks the run and goes straight back to the menu, skipping the pages after a run.
    void ButtonOkayClick();
    /// Goes on to game over.
    void ButtonCloseBox();

private:
    void OnActivate() override;
    void OnFrame() override;
    bool closed = false;
    ui::EscapeKey escape;
};

/// Colours the result backdrop's two looks for a win or a loss.
class ColorBGWinLose : public engine::Component {
public:
    engine::Ref<engine::Node> matBackground, matGlow;
    engine::Color winBackground{0.2f, 0.6f, 1, 1}, loseBackground{0.5f, 0.2f, 0.3f, 1};
    engine::Color winGlow{1, 0.9f, 0.4f, 1}, loseGlow{0.6f, 0.6f, 0.7f, 1};

    static void Describe(engine::Fields<ColorBGWinLose>& fields);

    void SetColor(bool winStatus);
};

}  // namespace quorvane
