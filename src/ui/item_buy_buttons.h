#pragma once
/// The in-run buttons that spend consumables the player owns: the head start, which starts a hover-bike ride at
/// once, and the score booster, which raises the run's multiplier and its speed floor, at most seven times a run
/// (with none owned it becomes a button that opens the buy box). The buttons are copies of the page's
/// `panelShowBuyItems` under `Modules::containButtonBuy`, made when a run leaves its start animation and living
/// until their close animation ends or the run is reset. Also here: the booster meter that each booster turns,
/// and the hoverboard reminder.
#include <string>

#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

class ButtonItemBuy : public engine::Component {
public:
    std::string codeItem;  ///< "headStart" or "scoreBooster".

    static void Describe(engine::Fields<ButtonItemBuy>& fields);

    void ClickButton();
    /// The button is asked to hide in 10 s.
    void AutoHide();
    void HideButton();
    /// The end of the close animation: the buttons above drop into the place and this one goes.
    void AddForeDown();
    /// The head-start lock shown as `allowUseHoverbike` says.
    void ShowLock(bool allowed);

    float settleY = 0;  ///< The row it rests on, in the container.

private:
    void OnFrame() override;
    void ClickHeadStart();
    void ClickScoreBooster();
};

/// The hoverboard reminder: the boards held, shown for a few seconds.
class WarningHoverboard : public engine::Component {
public:
    float timeShow = 3;
    engine::Ref<engine::Node> textNumber;

    static void Describe(engine::Fields<WarningHoverboard>& fields);

    void ShowWarning();
    void DisableMe();
};

/// Makes the run's buttons: the head start when one is owned, and always the score booster.
void CreateButtonItemBuys();
void CallButtonItemBuy(float pointX, float pointY, const SpriteRef& iconButton, int totalTime,
                       const std::string& codeItem);
/// One button copied from `source` under `containButtonBuy`: its icon, its count or the buy caption, its lock.
engine::Node* CopyButtonItemBuy(const engine::Node& source, float pointX, float pointY, const SpriteRef& iconButton,
                                int totalTime, const std::string& codeItem);
/// The buttons anew, with the present counts.
void ReCreateButtonItemBuys();
/// The booster meter for the boosters used in this run.
void RunEffectScoreBooster();
/// The lock of every head-start button follows `allowUseHoverbike`.
void ShowHeadStartAllowed(bool allowed);
/// The coins a trap's explosion costs the run (`Modules::ExploTrapBoom`), with its floating minus text.
void ExploTrapBoom(int numDeduction);
/// The floating minus text of a coin loss under `containMesBoom`.
void ShowCoinDeduction(int coins);

}  // namespace quorvane
