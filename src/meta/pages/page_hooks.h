#pragma once
/// Fills the hooks through which the main page, the hero and the task book reach the reward pages and dialogs:
/// the task toast and reminder, the reward pop-up, the daily goals' boxes and panels. Called once at start-up
/// with the meta game's other hooks.
namespace quorvane {

void WireRewardPageHooks();

}  // namespace quorvane
