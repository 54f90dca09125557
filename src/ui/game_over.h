#pragma once
/// Game over and its pages are `Modules` operations (state/modules.h); this is what the early ways out share.
namespace quorvane {

/// Banks a run that leaves before game over (home from the pause box, okay in the result box): the track's
/// resume position, a new best and the run's coins, all saved. The pages after a run are not shown.
void BankRunEarly();

}  // namespace quorvane
