/*
 * Applies one of two looks to whichever parts of a button exist, and sets `interactable` from the
 * same flag so that look and behaviour change together. Enable and Disable both go through Apply,
 * which finds the components anew on each call and skips those that are absent.
 */
#include "ui/button_status.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/ui_text.h"

namespace quorvane {

void ButtonStatus::Describe(engine::Fields<ButtonStatus>& f) {
    f.Link("myBackground", &ButtonStatus::myBackground);
    f.Link("myText", &ButtonStatus::myText);
    f.Link("myIcon", &ButtonStatus::myIcon);
    f.Value("enableColorBackground", &ButtonStatus::enableColorBackground);
    f.Value("disableColorBackground", &ButtonStatus::disableColorBackground);
    f.Value("enableColorText", &ButtonStatus::enableColorText);
    f.Value("disableColorText", &ButtonStatus::disableColorText);
    f.Handler("Enable", &ButtonStatus::Enable);
    f.Handler("Disable", &ButtonStatus::Disable);
}

void ButtonStatus::Apply(bool enabled) {
    if (auto* button = GetNode().Get<engine::Button>()) button->interactable = enabled;
    if (auto* background = ui::ImageOf(myBackground.Get()))
        background->color = enabled ? enableColorBackground : disableColorBackground;
    // Label and icon share one tint, while the background has its own pair of colours.
    const engine::Color tint = enabled ? enableColorText : disableColorText;
    if (auto* label = ui::LabelOf(myText.Get())) label->color = tint;
    if (auto* icon = ui::ImageOf(myIcon.Get())) icon->color = tint;
}

}  // namespace quorvane
