#pragma once
/// The desktop's stand-in for a full-screen advert: while the Adverts service shows one, a panel covers the
/// screen with the seconds left and a close button (closing a rewarded video early forfeits its reward). Lives on
/// a canvas above every page.
#include "engine/scene/component.h"

namespace quorvane {

class AdvertPanel : public engine::Component {
public:
    engine::Ref<engine::Node> panel;        ///< Shown while an advert runs.
    engine::Ref<engine::Node> textSeconds;  ///< Whole seconds left.
    engine::Ref<engine::Node> textKind;     ///< What kind of advert this is.

    static void Describe(engine::Fields<AdvertPanel>& fields);

    void CloseAdvert();

private:
    void OnFrame() override;
};

}  // namespace quorvane
