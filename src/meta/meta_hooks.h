#pragma once
/// Entry points of the interface that the task book and the reward rules call without depending on it. Each hook
/// is empty until its owner registers it at start-up, and an empty hook is skipped, so the rules run (and are
/// tested) without a scene. Every hook names the operation it stands for and who fills it.
#include <functional>
#include <string>

#include "state/modules_forward.h"

namespace quorvane {

/// What the reward pop-up shows after a grant.
struct RewardShown {
    std::string title;  ///< Empty: the title label is hidden.
    SpriteRef icon;
    std::string amount;  ///< "x" and the amount.
};

struct MetaHooks {
    // The main page (the run flow fills these).
    /// True while the main page's in-run display (`containUIPlay`) is shown.
    std::function<bool()> playDisplayShown;
    /// `ShowMessageTask` of the `MessageTaskController` on `containMainGame`: the task-done toast.
    std::function<void(int task)> showMessageTask;
    /// `ReCreateButtonItemBuys` of `PageMainGame`: the in-run buy buttons follow the head-start and booster counts.
    std::function<void()> reCreateButtonItemBuys;

    // The reward pop-up (the interface fills it): writes title, icon and amount into `panelBonus`.
    std::function<void(const RewardShown& shown)> showRewardPanel;

    // Sound (the global state fills it): `Modules::PlayAudioClipFree`.
    std::function<void(const ClipRef& clip)> playAudioClipFree;
};

/// The registered hooks; the owners write into it at start-up.
inline MetaHooks metaHooks;

}  // namespace quorvane
