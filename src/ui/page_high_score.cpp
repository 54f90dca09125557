/*
 * Stages the new-record page each time `CallStart` runs: it reports the task, fills the texts,
 * starts the score effect and replaces the last visit's hero with a fresh clone. `OnFrame` then
 * moves that clone to its show point and watches for escape. A tap and escape both end in
 * `TapToContinue`, which leaves once per visit.
 */
#include "ui/page_high_score.h"

#include "engine/scene/world.h"
#include "meta/task_data.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/cast_access.h"
#include "ui/hud_texts.h"
#include "ui/page_routing.h"
#include "ui/ui_hooks.h"
#include "ui/ui_text.h"

namespace quorvane {

namespace {
constexpr int kNewBestTask = 24;
constexpr int kShowcaseCopy = 1;
}  // namespace

void PageHighScore::Describe(engine::Fields<PageHighScore>& f) {
    f.Link("textHighScore", &PageHighScore::textHighScore);
    f.Value("pointBeginHero", &PageHighScore::pointBeginHero);
    f.Value("pointShowHero", &PageHighScore::pointShowHero);
    f.Value("angleBeginHero", &PageHighScore::angleBeginHero);
    f.Value("scaleHero", &PageHighScore::scaleHero);
    f.Value("speedMove", &PageHighScore::speedMove);
    f.Link("textTitleHighScore", &PageHighScore::textTitleHighScore);
    f.Link("textTapToContinue", &PageHighScore::textTapToContinue);
    f.Handler("CallStart", &PageHighScore::CallStart);
    f.Handler("ChangeAllLanguage", &PageHighScore::ChangeAllLanguage);
    f.Handler("TapToContinue", &PageHighScore::TapToContinue);
}

void PageHighScore::ChangeAllLanguage() {
    ui::SetCaption(textTitleHighScore, AllLanguages::otherNewHighScore);
    ui::SetCaption(textTapToContinue, AllLanguages::otherTapContinue);
}

// Must run on each visit, because nothing else here clears `leaving` or reopens the escape key.
void PageHighScore::CallStart() {
    leaving = false;
    escape.Open(GetWorld());
    TaskData::HandleTask(kNewBestTask, 1, 1, 0);
    ChangeAllLanguage();
    if (textHighScore)
        if (auto* count = textHighScore->Get<EffectUpScore>()) count->StartEffect(Modules::totalScore);
    // The previous clone is still under the container, so without this each visit would add
    // another hero.
    if (NodeRef old = myHero) old->GetWorld().Destroy(old.Get());  // its blob shadow goes with it
    myHero = nullptr;
    for (const auto& model : Modules::listHeroUse) {
        const HeroController* found = ui::HeroOn(model.Get());
        // Models without a controller or with another id are passed over. If none matches,
        // `myHero` stays null and the page runs without a hero.
        if (!found || found->idHero != Modules::codeHeroUse) continue;
        engine::Node* node = GetWorld().Clone(*model, nullptr);
        node->SetPosition(pointBeginHero);
        node->SetEuler(angleBeginHero);
        node->SetParent(Modules::containHighScore.Get(), true);
        node->SetLocalScale(scaleHero);
        HeroController& hero = *ui::HeroOn(node);
        hero.SetupShowMenu(kShowcaseCopy);  // before it wakes: a showcase never runs
        node->SetActive(true);
        myHero = node;
        hero.CallAniMenu(hero.aniRunNormal, 1, true);
        break;
    }
    ui::PlayLoop(NodeRef(&GetNode()), Modules::audioBGOpenBox, true);
}

void PageHighScore::OnFrame() {
    // The step is speed times frame time: at speed 3 and 0.02 s the hero moves 0.06 units, and
    // `MoveToward` stops at the target without overshooting.
    if (NodeRef hero = myHero)
        hero->SetPosition(
            engine::MoveToward(hero->Position(), pointShowHero, speedMove * GetWorld().GetTime().deltaTime));
    if (escape.Take(GetWorld())) TapToContinue();
}

void PageHighScore::TapToContinue() {
    if (leaving) return;
    // Set before the page change, so a tap and escape in the same visit can't ask for the next
    // page twice.
    leaving = true;
    ui::PlaySound(Modules::audioButton);
    Modules::CheckNextPageGameOver(Modules::containHighScore);
}

}  // namespace quorvane
