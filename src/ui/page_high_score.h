#pragma once
/// The page after a run that beat the best score: "NEW HIGH SCORE", the best counting up, the equipped hero
/// running into view, and "Tap to continue", which (like escape) hands over to the pages after a run. On the
/// child "MainCamera" of its container; the hero model stays under the hidden container until the next visit.
#include "engine/scene/component.h"
#include "ui/page_routing.h"

namespace quorvane {

class PageHighScore : public engine::Component {
public:
    engine::Ref<engine::Node> textHighScore;  ///< A label with an `EffectUpScore`.
    engine::Vec3 pointBeginHero{0}, pointShowHero{0};
    engine::Vec3 angleBeginHero{0};
    engine::Vec3 scaleHero{1};
    float speedMove = 3;
    engine::Ref<engine::Node> myHero;
    engine::Ref<engine::Node> textTitleHighScore, textTapToContinue;

    static void Describe(engine::Fields<PageHighScore>& fields);

    void CallStart();
    void ChangeAllLanguage();
    void TapToContinue();

private:
    void OnFrame() override;
    bool leaving = false;
    ui::EscapeKey escape;
};

}  // namespace quorvane
