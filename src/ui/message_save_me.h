#pragma once
/// The save-me offer after a crash, and its companion that sells the same revive with the price spelled out.
///
/// `MessageSaveMe` counts down for `timeCooldown` seconds (in physics steps; the seconds on screen run on real
/// time and only show it) and offers a revive for keys, 1, 2, 4 … doubling with each revive of the run, or for a
/// rewarded video. One death has one outcome: the first of a key revive, a watched video, a tap outside the box
/// or the end of the count decides it, and every later press, tap or advert callback of that offer is ignored.
/// A video that fails or is closed early gives the offer back, counting afresh. Lives on the save-me box of the
/// main scene; the hero opens it after his death delay.
#include "engine/scene/component.h"
#include "ui/page_routing.h"

namespace quorvane {

/// Keys the next revive costs after `revives` revives in the run: 2 to that power, held at the largest int.
int ReviveKeyPrice(int revives);

/// What follows a death that is not revived: the first game over's bonus, else the result box of a run that
/// overtook someone, else game over.
void EndOfRunChoice();

class MessageSaveMe : public engine::Component {
public:
    engine::Ref<engine::Node> iconCooldown;  ///< The ring; its fill runs from 1 to 0.
    engine::Ref<engine::Node> textCooldown;  ///< Whole seconds left.
    engine::Ref<engine::Node> textKey;       ///< The key price.
    engine::Ref<engine::Node> totalTextKey;  ///< Keys owned.
    engine::Ref<engine::Node> textSaveMe, textSaveMeAds;
    engine::Ref<engine::Node> buttonKey;  ///< Looks disabled while the keys don't cover the price (may be unset).
    int timeCooldown = 3;
    engine::Color colorTextCooldownDefault{1};
    engine::Color colorTextCoolDown{1, 0.35f, 0.3f, 1};

    static void Describe(engine::Fields<MessageSaveMe>& fields);

    void StartShowMessage();
    void ButtonSaveMeClick();
    void OnFreeClick();
    void CallReward(bool completed);
    void HandleClickAdsDone();
    void PanelOutsideClick(bool check);
    /// Another box takes the decision over (the not-enough-keys box): this offer stops and closes at once.
    void HandOver();

    bool Counting() const { return mesShow; }
    bool Decided() const { return decided; }
    int StepsCounted() const { return tunTime; }

private:
    void OnPhysicsStep() override;
    /// Escape leaves the offer as a tap outside does, and waits likewise while a video plays.
    void OnActivate() override;
    void OnFrame() override;
    void BeginCount();
    void ShowSeconds();
    engine::Routine CountSeconds();
    void PanelOutsideClickHandler(int check) { PanelOutsideClick(check != 0); }

    bool mesShow = false;
    int totalTime = 0;
    int tunTime = 0;
    bool clickReborn = false;
    int maxTime = 0;
    bool decided = false;     ///< This death's outcome is chosen.
    unsigned offerCount = 0;  ///< Tells a late advert callback from the current offer.
    ui::EscapeKey escape;
};

/// The not-enough-keys box: the revive's price and the keys owned, with pay and decline.
class MessageBuyKeys : public engine::Component {
public:
    static void Describe(engine::Fields<MessageBuyKeys>& fields);

    void StartShowMessage();
    void ButtonApply();
    void ButtonCancel();

private:
    bool decided = false;
};

}  // namespace quorvane
