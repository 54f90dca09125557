/*
 * Runs a button's click binding and reports whether any handler answered.
 */
#include "engine/ui/button.h"

namespace engine {

bool Button::Click() {
    if (!interactable || !Active()) return false;
    return onClick.Invoke() > 0;
}

}  // namespace engine
