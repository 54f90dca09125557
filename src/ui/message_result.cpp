/*
 * Grants a bonus of coins and a board, and stages a win with a banner, a posed model and a result
 * box. Closing the bonus box leads to the win display when `winRunning` is not 0, else to
 * `HandleGameOver`. From the result box, okay banks the run and resets the game, while close
 * clears `winRunning` and goes on to `HandleGameOver`. Both boxes work alike: activation clears
 * `closed` and opens the escape key, and after the first press the rest are ignored.
 */
#include "ui/message_result.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/cast_access.h"
#include "ui/game_over.h"
#include "ui/gradient.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_hooks.h"
#include "ui/ui_text.h"

namespace quorvane {

namespace {
constexpr int kFirstGameOverCoins = 5000;
constexpr float kWinModelScale = 1.25f;
constexpr int kShowcaseCopy = 2;  ///< A display model without body, collider or shadow.
constexpr int kWinMessage = 0;
constexpr size_t kBannerHolder = 1;
// Child positions under the banner's holder, which is itself the panel's second child. The scene
// must keep this order, since the lines are found by index and not by name.
enum BannerLine : size_t { kWord = 0, kTitle = 1, kBonus = 2, kSpecial = 3 };
const engine::Color kWinWordEnd{0, 1, 0, 1};

// Values other than 2, 3 and 4 fall to the player's own record, so 1 needs no case.
const TextEntry& RivalWord(int winRunning) {
    switch (winRunning) {
        case 2:
            return AllLanguages::topTopFriend;
        case 3:
            return AllLanguages::topTopCountry;
        case 4:
            return AllLanguages::topTopWorld;
        default:
            return AllLanguages::topTopYourself;
    }
}

// Gives an empty reference for a missing parent or a short child list. Lookups can thus be
// chained: without a holder, every line below it comes out empty too.
NodeRef ChildAt(const engine::Node* parent, size_t index) {
    return NodeRef(parent && parent->ChildCount() > index ? parent->Child(index) : nullptr);
}

/// The character's winning pose on the result stage: its own pose model, else a showcase copy of the equipped
/// character cheering.
void ShowWinner(engine::Node& hero, engine::Node& stage) {
    NodeRef pose = CallHook(uiHooks.winPose, hero);
    const bool ownPose = static_cast<bool>(pose);
    // The search runs only when the hook gave no pose. It does not stop at a match, so the last
    // model with the equipped id is taken.
    if (!ownPose)
        for (const auto& model : Modules::listHeroUse)
            if (const HeroController* found = ui::HeroOn(model.Get()); found && found->idHero == Modules::codeHeroUse)
                pose = model;
    if (!pose) return;
    engine::Node* model = stage.GetWorld().Clone(*pose, &stage);
    model->SetLocalPosition(engine::Vec3(0));
    model->SetLocalRotation(engine::Quat(1, 0, 0, 0));
    model->SetLocalScale(engine::Vec3(kWinModelScale));
    // Stays null for an own pose model, which therefore gets neither the showcase setup nor the
    // cheer.
    HeroController* showcase = ownPose ? nullptr : ui::HeroOn(model);
    if (showcase) showcase->SetupShowMenu(kShowcaseCopy);  // before it wakes: a showcase never runs
    model->SetActive(true);
    // The cheer is started only once the copy is active.
    if (showcase) showcase->CallAniMenu(showcase->aniActionMenuB, 1, true);
    // Kept so that the next win can remove this model before it adds its own.
    Modules::modelResultOnline = model;
}
}  // namespace

// --- the first game over
// ----------------------------------------------------------------------------------------------

void Modules::ShowBonusFirst() {
    // Coins and board are granted and saved before the box opens, so the reward does not hang on
    // how the box is closed.
    totalCoin += kFirstGameOverCoins;
    SaveCoin();
    // The board joins the list only if it is not there yet, which keeps the list free of
    // duplicates. The coins are paid either way.
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
        listSkisUnlock.push_back(codeSkisReward);
        SaveListSkisUnlock();
    }
    bonusFirst = 1;
    SaveBonusWinFirst();
    ui::OpenBox(bonusFirstBox);
}

// Runs at each activation, so a box shown again accepts a press again.
void MessageBonusFirst::OnActivate() {
    closed = false;
    escape.Open(GetWorld());
}

void MessageBonusFirst::OnFrame() {
    if (escape.Take(GetWorld())) ButtonCloseBox();
}

void MessageBonusFirst::ButtonCloseBox() {
    if (closed) return;
    // Set before the next screen is called, so a button press and an escape together cannot open
    // it twice.
    closed = true;
    GetNode().SetActive(false);
    ui::PlaySound(Modules::audioButton);
    if (Modules::winRunning != 0)
        Modules::ShowMessageWinRunning();
    else
        Modules::HandleGameOver();
}

// --- the result box
// ------------------------------------------------------------------------------------------------------

void Modules::ShowMessageWinRunning() {
    if (PageMainGame* page = ui::MainPage()) ui::SetActive(page->containUIPlay, false);
    // With `winRunning` at 3 the special line is the country caption in brackets. The empty title
    // and zero bonus hide the two lines between.
    ShowMessageWinLose(kWinMessage, "", 0, "(" + ui::Tr(RivalWord(winRunning)) + ")");
    if (NodeRef old = modelResultOnline) old->GetWorld().Destroy(old.Get());
    // Cleared here because `ShowWinner` may find no pose and return without setting it, which
    // would leave the destroyed model's reference behind.
    modelResultOnline = nullptr;
    if (mainCharacter && parentResultOnline) ShowWinner(*mainCharacter, *parentResultOnline);
    if (parentResultOnline)
        if (auto* backdrop = parentResultOnline->Get<ColorBGWinLose>()) backdrop->SetColor(true);
    // The stage is switched on after the model and backdrop colours are set, so it does not appear
    // with those of the last result.
    ui::SetActive(parentResultOnline, true);
    ui::OpenBox(resultOnlineBox);
    if (resultOnlineBox)
        if (auto* box = resultOnlineBox->Get<MessageResultOnline>()) box->UpdateLanguages();
}

void Modules::ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus,
                                 const std::string& textSpecial) {
    if (!panelTextEffectWinLose) return;
    panelTextEffectWinLose->SetActive(true);
    const NodeRef holder = ChildAt(panelTextEffectWinLose.Get(), kBannerHolder);
    const NodeRef word = ChildAt(holder.Get(), kWord);
    // Any other type leaves the word and its gradient as they were.
    if (typeMessage == kWinMessage) {
        ui::SetCaption(word, AllLanguages::playYouWin);
        if (word)
            if (auto* gradient = word->Get<Gradient>()) gradient->EndColor = kWinWordEnd;
    }
    // Title and bonus are shown or hidden together: an empty title with a bonus of 50 still shows
    // both lines.
    const bool plain = textTitle.empty() && valueBonus == 0;
    ui::SetActive(ChildAt(holder.Get(), kTitle), !plain);
    ui::SetActive(ChildAt(holder.Get(), kBonus), !plain);
    const NodeRef special = ChildAt(holder.Get(), kSpecial);
    ui::SetActive(special, !textSpecial.empty());
    if (!textSpecial.empty()) {
        ui::SetText(special, textSpecial);
        ui::UseTitleFont(special);
    }
    // Played last, when the lines to show have been settled.
    if (auto* animator = panelTextEffectWinLose->Get<engine::Animator>()) animator->Play("TextEffectWinLoseRun");
}

void MessageResultOnline::Describe(engine::Fields<MessageResultOnline>& f) {
    f.Link("textButOkay", &MessageResultOnline::textButOkay);
    f.Handler("UpdateLanguages", &MessageResultOnline::UpdateLanguages);
    f.Handler("ShowMessageBox", &MessageResultOnline::ShowMessageBox);
    f.Handler("ButtonOkayClick", &MessageResultOnline::ButtonOkayClick);
    f.Handler("ButtonCloseBox", &MessageResultOnline::ButtonCloseBox);
}

void MessageResultOnline::UpdateLanguages() { ui::SetCaption(textButOkay, AllLanguages::playBonusButton); }

void MessageResultOnline::ButtonOkayClick() {
    if (closed) return;
    closed = true;
    Modules::CheckShowAds();
    // Banking comes before `ResetGame`, while the run has not yet been reset.
    BankRunEarly();
    GetNode().SetActive(false);
    Modules::autoTapPlay = false;
    if (PageMainGame* page = ui::MainPage()) page->ResetGame();
}

void MessageResultOnline::OnActivate() {
    closed = false;
    escape.Open(GetWorld());
}

void MessageResultOnline::OnFrame() {
    if (escape.Take(GetWorld())) ButtonCloseBox();
}

void MessageResultOnline::ButtonCloseBox() {
    if (closed) return;
    closed = true;
    GetNode().SetActive(false);
    ui::PlaySound(Modules::audioButton);
    // Cleared before `HandleGameOver`, so that it finds no win still waiting to be shown.
    Modules::winRunning = 0;
    Modules::HandleGameOver();
}

// --- the backdrop
// -------------------------------------------------------------------------------------------------------

void ColorBGWinLose::Describe(engine::Fields<ColorBGWinLose>& f) {
    f.Link("matBackground", &ColorBGWinLose::matBackground);
    f.Link("matGlow", &ColorBGWinLose::matGlow);
    f.Value("winBackground", &ColorBGWinLose::winBackground);
    f.Value("loseBackground", &ColorBGWinLose::loseBackground);
    f.Value("winGlow", &ColorBGWinLose::winGlow);
    f.Value("loseGlow", &ColorBGWinLose::loseGlow);
}

// Each material is optional and coloured on its own, so a backdrop without a glow still gets its
// background colour.
void ColorBGWinLose::SetColor(bool winStatus) {
    if (matBackground)
        CallHook(stateHooks.setMaterialColor, *matBackground, winStatus ? winBackground : loseBackground);
    if (matGlow) CallHook(stateHooks.setMaterialColor, *matGlow, winStatus ? winGlow : loseGlow);
}

}  // namespace quorvane
