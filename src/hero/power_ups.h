#pragma once
/// What the power-up files share: the timer-panel icons and the way a power-up opens its panel on the HUD.
#include <cstddef>

#include "state/game_types.h"

namespace quorvane {

/// Icons of the timer panels, by their place in `Modules::listIconItem`.
enum class PanelIcon : size_t { sneaker = 1, magnet, jetpack, multiplier, hoverbike, jetBall, doubleCoin };

/// Opens or re-arms the timer panel of a power-up with its icon.
void OpenItemPanel(TypeItems code, PanelIcon icon);

}  // namespace quorvane
