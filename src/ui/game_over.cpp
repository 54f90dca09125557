// Game over: the run is banked, trials end, an interstitial comes by a counter, and the pages after a run follow
// one another by the routing words until the weekly results (or, while those pages are missing, the menu).
#include <algorithm>

#include "engine/platform/adverts.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "ui/button_status.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {

namespace {
/// The interstitial counter's allowance below `timeShowInterstitial`.
constexpr int kInterstitialSlack = 2;

engine::Adverts* AdvertsService() {
    const NodeRef& anchor = Modules::containMainGame ? Modules::containMainGame : Modules::mainCharacter;
    return anchor ? anchor->GetWorld().Service<engine::Adverts>() : nullptr;
}

struct Trial {
    std::string* trying;
    StringList* list;
    void (*save)();
};

/// The wheel's next page: the mystery box while boxes are held, else the weekly results.
const char* AfterWheel() { return Modules::totalMysteryBox > 0 ? "ShowOpenBox" : "ShowAchievement"; }
}  // namespace

void Modules::HandleGameOver() {
    ResetTrialItems();
    CheckShowAds();
    UpdateIndexRunTerrain();
    showScorePlay = true;
    totalCoin += coinPlayer;
    SaveCoin();
    if (scorePlayer > totalScore) {
        totalScore = scorePlayer;
        SaveScore();
        if (ui::ShowPage(containMainGame, containHighScore)) return;
    }
    CheckNextPageGameOver(containMainGame);
}

void Modules::CheckShowAds() {
    if (runTimeShowInterstitial < timeShowInterstitial - kInterstitialSlack) {
        ++runTimeShowInterstitial;
        return;
    }
    runTimeShowInterstitial = 0;
    if (auto* adverts = AdvertsService()) adverts->ShowInterstitial([](bool) {});
}

void Modules::ResetTrialItems() {
    const Trial trials[] = {{&codeHeroTrying, &listHeroTrial, &SaveListHeroTrial},
                            {&codeSkisTrying, &listSkisTrial, &SaveListSkisTrial},
                            {&codeJetpackTrying, &listJetpackTrial, &SaveListJetpackTrial},
                            {&codeBoatTrying, &listBoatTrial, &SaveListBoatTrial}};
    for (const Trial& trial : trials) {
        if (trial.trying->empty()) continue;
        std::erase(*trial.list, *trial.trying);
        trial.save();
        trial.trying->clear();
    }
}

void Modules::CheckNextPageGameOver(const NodeRef& objectHide) {
    ui::SetActive(objectHide, false);
    // A page that isn't in the game yet is passed over.
    if (totalScratchCard > 0) {
        nextPageScratchCard = totalWheelSpin > 0 ? "ShowWheelSpin" : AfterWheel();
        if (ui::ShowPage(nullptr, containScratchCard)) return;
    }
    if (totalWheelSpin > 0) {
        nextPageWheelSpin = AfterWheel();
        if (ui::ShowPage(nullptr, containWheelSpin)) return;
    }
    if (totalMysteryBox > 0) {
        nextPageOpenBox = "ShowAchievement";
        if (ui::ShowPage(nullptr, containOpenBox)) return;
    }
    if (ui::ShowPage(nullptr, containAchievement)) return;
    ui::ReturnHome(nullptr);
}

void Modules::ShowScratchCardPage() {
    if (!effectBonusCard || totalScratchCard <= 0 || !ui::IsActive(containMainGame) || statusGame != StatusGame::menu)
        return;
    effectBonusCard = false;
    nextPageScratchCard = "MenuGame";
    PageMainGame* page = ui::MainPage();
    if (page && !ui::IsActive(page->containUIMenu)) statusGame = StatusGame::over;  // the way back rebuilds the menu
    ui::ShowPage(containMainGame, containScratchCard);
}

void Modules::SetStatusButWheelSpin(const NodeRef& objButton) {
    if (!objButton) return;
    auto* look = objButton->Get<ButtonStatus>();
    if (!look) return;
    if (totalWheelSpin > 0)
        look->Enable();
    else
        look->Disable();
}

}  // namespace quorvane
