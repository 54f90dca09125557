#pragma once
/// Starting the objects on a piece. Nothing on the track is created or destroyed during a run: each obstacle and
/// pickup is started each time its piece is laid, and decides then whether it shows (hiding is deactivation).
#include <vector>

#include "engine/scene/node.h"

namespace quorvane {

/// Whether the game's state lets an object show whose near end is `nearZ` ahead: always in play and on a bonus
/// road; in the menu, the start and flight scenes only beyond the take-off range, which grows with the object's
/// own speed so that nothing drives into view; never while paused, over or stopped.
bool ShowsInState(float nearZ, float speedMove);

/// A rocket, cable or jet-ball flight is under way (a trampoline jump is not one).
bool FlightRuns();

/// Runs the show decision of the obstacle on `node`, else of its pickup. False when it carries neither.
bool StartTrackObject(engine::Node& node);

/// Starts a list of companions or alternates: each entry is activated and started; an entry that is neither an
/// obstacle nor a pickup is a group, whose children are activated and started as pickups. Empty entries are
/// skipped.
void StartObjectList(const std::vector<engine::Ref<engine::Node>>& list);

}  // namespace quorvane
