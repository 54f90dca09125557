#pragma once
/// A button's enabled and disabled look: it stops taking presses and its background, label and icon take the
/// disabled colours. The in-run buy boxes, the save-me box and the menu's wheel button use it.
#include "engine/scene/component.h"

namespace quorvane {

class ButtonStatus : public engine::Component {
public:
    engine::Ref<engine::Node> myBackground;  ///< An image to tint; may be unset for a button drawn by the theme.
    engine::Ref<engine::Node> myText, myIcon;
    engine::Color enableColorBackground{1}, disableColorBackground{0.6f, 0.6f, 0.6f, 1};
    engine::Color enableColorText{1}, disableColorText{0.75f, 0.75f, 0.75f, 1};

    static void Describe(engine::Fields<ButtonStatus>& fields);

    void Enable() { Apply(true); }
    void Disable() { Apply(false); }

private:
    void Apply(bool enabled);
};

}  // namespace quorvane
