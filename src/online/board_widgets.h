#pragma once
/// The small pieces every board shares: score badges, the like button, the animated "Loading" caption and the
/// week's countdown labels, with the plain rules behind them so that a test reads them without a scene.
#include <string>

#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace engine {
class Label;
}

namespace quorvane {

/// The badge level (0..6) an all-time best earns, or -1 below the first threshold.
int BadgeLevel(int score);

/// `GetBadgesSprite` of `Modules`: the badge of a score, or none (also while the badges are not published).
SpriteRef GetBadgesSprite(int score);
/// `SetBadges` of `Modules`: shows the badge of `score` on the image of the child "Badge" of `icon`, and hides
/// that image when the score earns none.
void SetBadges(engine::Node& icon, int score);

/// The countdown's text after its caption: hours of at least three digits, "???:??:??" while unknown (-1).
std::string FormatTimeLeft(int secondsLeft);

/// Toggles the player's like of a board line's player. The count shown is the only record of it on the device;
/// which way a press goes depends only on the saved list of liked ids, so two buttons of one player agree.
class ButtonLike : public engine::Component {
public:
    std::string idLike;  ///< The line's server user id; while empty, presses do nothing.
    NodeRef textLike;    ///< The count; the button's own label when unset.
    std::string status = "add";

    static void Describe(engine::Fields<ButtonLike>& fields);

    void SetValue(const std::string& newValue);
    void ClickLike();

private:
    engine::Routine PostLike();
    engine::Label* CountLabel();
};

/// The rule of a press on a like button, on the liked list and the shown count. Returns the action to post
/// ("add" or "rem"), or empty when nothing changes (an unlike while the count reads below 1).
std::string ToggleLike(StringList& liked, const std::string& id, int& count);

/// The cycling "Loading", "Loading.", "Loading.." caption of a board still on its way.
class TextLoading : public engine::Component {
public:
    NodeRef textLoading;
    std::string originText = "Loading";
    int numDots = 0;

    static void Describe(engine::Fields<TextLoading>& fields);

    void CallStart();
    void UpdateText();
};

/// Refreshes the week number and the countdown from the results page every second while it is shown.
class UpdateWeekTime : public engine::Component {
public:
    NodeRef textWeek, textTimeLeft;

    static void Describe(engine::Fields<UpdateWeekTime>& fields);

    void UpdateTimeLeft();

private:
    void OnActivate() override;
};

/// The player's own icon on the main page: its badge changes with a sound at an event of its animation.
class PanelIconMe : public engine::Component {
public:
    ClipRef audioChange;

    static void Describe(engine::Fields<PanelIconMe>& fields);

    void ChangeBadge();
};

}  // namespace quorvane
