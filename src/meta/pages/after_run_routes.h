#pragma once
/// Where the reward pages go once the player is done with them. The wheel, the scratch card and the mystery box
/// each hand on by a routing word (`Modules::nextPageWheelSpin`, `nextPageScratchCard`, `nextPageOpenBox`) that
/// the page which opened them set. Every way out of a reward page goes through one of these functions, so the
/// after-run chain never strands the player and never passes over rewards still waiting.
#include "state/modules_forward.h"

namespace quorvane {

/// The weekly results page, the chain's last page; the main page while that page is not in the game.
void ShowWeeklyResults(const NodeRef& from);
/// The mystery-box page while boxes wait, going on to the weekly results; else the weekly results.
void ShowBoxesThenResults(const NodeRef& from);
/// Leaves the wheel by its own route (`nextPageWheelSpin`).
void LeaveWheel(const NodeRef& from);
/// After the last card, by `nextPageScratchCard`.
void LeaveScratchCard(const NodeRef& from);
/// After the last box, by `nextPageOpenBox`.
void LeaveOpenBox(const NodeRef& from);

/// Opens the scratch-card or mystery-box page for a prize won on the wheel; the prize's page comes back to the
/// wheel (routing word "WheelSpin"), which saves the word it replaces in the matching "Old" field.
void HandWheelPrizeToScratchCard(const NodeRef& wheel);
void HandWheelPrizeToOpenBox(const NodeRef& wheel);

}  // namespace quorvane
