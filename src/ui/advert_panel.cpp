/*
 * Polls the Adverts service every frame and mirrors its answer onto the panel, keeping no state of
 * its own; closing only tells the service, and the panel goes once a poll reports no advert.
 */
#include "ui/advert_panel.h"

#include <cmath>

#include "engine/platform/adverts.h"
#include "engine/scene/world.h"
#include "ui/ui_text.h"

namespace quorvane {

void AdvertPanel::Describe(engine::Fields<AdvertPanel>& f) {
    f.Link("panel", &AdvertPanel::panel);
    f.Link("textSeconds", &AdvertPanel::textSeconds);
    f.Link("textKind", &AdvertPanel::textKind);
    f.Handler("CloseAdvert", &AdvertPanel::CloseAdvert);
}

void AdvertPanel::OnFrame() {
    auto* adverts = GetWorld().Service<engine::Adverts>();
    const engine::AdvertKind kind = adverts ? adverts->Showing() : engine::AdvertKind::None;
    ui::SetActive(panel, kind != engine::AdvertKind::None);
    // A missing service also reads as None, so this return is what makes the `adverts` dereference
    // below valid.
    if (kind == engine::AdvertKind::None) return;
    ui::SetText(textSeconds, std::to_string(static_cast<int>(std::ceil(adverts->SecondsLeft()))));
    ui::SetText(textKind, kind == engine::AdvertKind::Rewarded ? "Rewarded video" : "Advert");
}

void AdvertPanel::CloseAdvert() {
    if (auto* adverts = GetWorld().Service<engine::Adverts>()) adverts->Close();
}

}  // namespace quorvane
