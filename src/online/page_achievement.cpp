// The weekly results page: opening it, its score post and the gate before the boards, the week's countdown, the
// double-coins offer and the ways out. The boards themselves are built in weekly_boards.cpp.
#include "online/page_achievement.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/adverts.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "hero/hero_controller.h"
#include "online/board_widgets.h"
#include "online/server_requests.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/cast_access.h"
#include "ui/hud_texts.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

// Timer names. A pending wait is cancelled by its name, so the same constant must be used to start
// and to cancel it.
constexpr const char* kBlink = "BlinkDoubleCoin";
constexpr const char* kCountdown = "UpdateTimeLeft";
constexpr const char* kGate = "PostScoreWorld";
constexpr float kBlinkSeconds = 0.5f;
constexpr float kCountdownSeconds = 1;
constexpr float kGateSeconds = 1;
/// The offer pays the run's coins twice more: three times the run in all, which is what it announces.
constexpr int kOfferTimes = 3;
constexpr int kShowcaseCopy = 2;  ///< A display model without body, collider or shadow.
constexpr const char* kNoteBonusAmount = " 10000 ";
constexpr engine::ButtonStyle kTabStyle = engine::ButtonStyle::Blue;
constexpr engine::ButtonStyle kShownTabStyle = engine::ButtonStyle::Amber;

// Pages that exist, in order of creation, whether shown or not. OnCreate and OnDestroy keep the
// list, and Shown reads it.
std::vector<PageAchievement*>& LiveInstances() {
    static std::vector<PageAchievement*> instances;
    return instances;
}

// Starts the counting effect of a label; an unset label or one without the effect is passed over,
// so CallStart and HandleReward need no checks of their own.
void CountUp(const NodeRef& label, float value) {
    if (!label) return;
    if (auto* count = label->Get<EffectUpScore>()) count->StartEffect(value);
}

void SetImageColor(const NodeRef& node, const engine::Color& color) {
    if (auto* image = ui::ImageOf(node.Get())) image->color = color;
}

void SetLabelColor(const engine::Node* node, const engine::Color& color) {
    if (!node) return;
    if (auto* label = node->GetInTree<engine::Label>()) label->color = color;
}

}  // namespace

// Ties names to members and handlers for the engine. The tables pair each name with a member
// pointer, so one loop registers a whole table and a new link or handler needs just a row. A
// handler must take no parameters and return nothing, which is the type the second table holds.
void PageAchievement::Describe(engine::Fields<PageAchievement>& f) {
    using P = PageAchievement;
    const std::pair<const char*, NodeRef P::*> links[] = {{"textKey", &P::textKey},
                                                          {"textCoin", &P::textCoin},
                                                          {"textHighScore", &P::textHighScore},
                                                          {"textHighCoin", &P::textHighCoin},
                                                          {"fbScore", &P::fbScore},
                                                          {"textX3Coin", &P::textX3Coin},
                                                          {"mainCharacter", &P::mainCharacter},
                                                          {"doubleCoin", &P::doubleCoin},
                                                          {"SpecialOffers", &P::SpecialOffers},
                                                          {"parentListWorld", &P::parentListWorld},
                                                          {"parentListCountry", &P::parentListCountry},
                                                          {"parentListDogecoin", &P::parentListDogecoin},
                                                          {"parentListFriend", &P::parentListFriend},
                                                          {"panelTopWorld", &P::panelTopWorld},
                                                          {"tabWorld", &P::tabWorld},
                                                          {"tabCountry", &P::tabCountry},
                                                          {"tabDogecoin", &P::tabDogecoin},
                                                          {"tabFriend", &P::tabFriend},
                                                          {"panelTopCountry", &P::panelTopCountry},
                                                          {"panelTopDogecoin", &P::panelTopDogecoin},
                                                          {"panelLoadingC", &P::panelLoadingC},
                                                          {"panelLoadingB", &P::panelLoadingB},
                                                          {"panelLoadingD", &P::panelLoadingD},
                                                          {"textPlay", &P::textPlay},
                                                          {"textScore", &P::textScore},
                                                          {"textDoubleCoin", &P::textDoubleCoin},
                                                          {"textNoName", &P::textNoName},
                                                          {"textLoginFB", &P::textLoginFB},
                                                          {"textNoteBonus", &P::textNoteBonus},
                                                          {"textTopFriendA", &P::textTopFriendA},
                                                          {"textTopFriendB", &P::textTopFriendB},
                                                          {"textTopFriendC", &P::textTopFriendC},
                                                          {"textTopFriendD", &P::textTopFriendD},
                                                          {"textTopCountryA", &P::textTopCountryA},
                                                          {"textTopCountryB", &P::textTopCountryB},
                                                          {"textTopCountryC", &P::textTopCountryC},
                                                          {"textTopCountryD", &P::textTopCountryD},
                                                          {"textTopWorldA", &P::textTopWorldA},
                                                          {"textTopWorldB", &P::textTopWorldB},
                                                          {"textTopWorldC", &P::textTopWorldC},
                                                          {"textTopWorldD", &P::textTopWorldD},
                                                          {"textTopDogecoinA", &P::textTopDogecoinA},
                                                          {"textTopDogecoinB", &P::textTopDogecoinB},
                                                          {"textTopDogecoinC", &P::textTopDogecoinC},
                                                          {"textTopDogecoinD", &P::textTopDogecoinD},
                                                          {"textLoadingA", &P::textLoadingA},
                                                          {"textLoadingB", &P::textLoadingB},
                                                          {"textLoadingC", &P::textLoadingC},
                                                          {"textLoadingD", &P::textLoadingD}};
    for (const auto& [name, member] : links) f.Link(name, member);
    f.Value("pointShowHero", &P::pointShowHero);
    f.Value("scaleShowHero", &P::scaleShowHero);
    f.Value("colorBlinkCoinA", &P::colorBlinkCoinA);
    f.Value("colorBlinkCoinB", &P::colorBlinkCoinB);
    f.Value("colorBlinkTextA", &P::colorBlinkTextA);
    f.Value("colorBlinkTextB", &P::colorBlinkTextB);
    f.Value("listTempWorld", &P::listTempWorld);
    f.Value("listTempCountry", &P::listTempCountry);
    f.Value("listTempDogecoin", &P::listTempDogecoin);
    f.Value("pointListWorld", &P::pointListWorld);
    f.Value("pointListCountry", &P::pointListCountry);
    f.Value("pointListDogecoin", &P::pointListDogecoin);
    f.Value("weekNow", &P::weekNow);
    f.Value("timeLeft", &P::timeLeft);
    f.Value("statusPost", &P::statusPost);

    const std::pair<const char*, void (P::*)()> handlers[] = {{"CallStart", &P::CallStart},
                                                              {"ChangeAllLanguage", &P::ChangeAllLanguage},
                                                              {"UpdateBuyStarterPack", &P::UpdateBuyStarterPack},
                                                              {"PostScoreWorld", &P::PostScoreWorld},
                                                              {"UpdateTimeLeft", &P::UpdateTimeLeft},
                                                              {"DoubleCoins", &P::DoubleCoins},
                                                              {"HandleReward", &P::HandleReward},
                                                              {"BlinkDoubleCoin", &P::BlinkDoubleCoin},
                                                              {"ButtonPlayClick", &P::ButtonPlayClick},
                                                              {"ButtonGoHomeClick", &P::ButtonGoHomeClick},
                                                              {"ButtonHeroClick", &P::ButtonHeroClick},
                                                              {"ButtonShopClick", &P::ButtonShopClick},
                                                              {"ButtonTopWorldClick", &P::ButtonTopWorldClick},
                                                              {"ButtonTopCountryClick", &P::ButtonTopCountryClick},
                                                              {"ButtonTopDogecoinClick", &P::ButtonTopDogecoinClick},
                                                              {"ButtonTopFacebookClick", &P::ButtonTopFacebookClick},
                                                              {"ButtonLoginFacebook", &P::ButtonLoginFacebook}};
    for (const auto& [name, handler] : handlers) f.Handler(name, handler);
}

void PageAchievement::OnCreate() { LiveInstances().push_back(this); }

void PageAchievement::OnDestroy() { std::erase(LiveInstances(), this); }

// Returns the earliest created page that is active, or null when there is none.
PageAchievement* PageAchievement::Shown() {
    for (PageAchievement* page : LiveInstances())
        if (page->GetNode().Active()) return page;
    return nullptr;
}

// Both must be active: the container that holds the page and the page's own node. Asked again
// after the gate and after the countdown, since the player may have left in the meantime.
bool PageAchievement::ContainerActive() const {
    return ui::IsActive(Modules::containAchievement) && GetNode().Active();
}

// --- opening
// ------------------------------------------------------------------------------------------------------------

void PageAchievement::CallStart() {
    // A new number for each opening. DoubleCoins keeps the number it saw, so an advert that ends
    // after the page was opened again pays nothing.
    ++visit;
    // -1 means not known yet. TakeWeekTime fills only values that are -1, so the reset lets the
    // first row of this visit set them again.
    weekNow = -1;
    timeLeft = -1;
    ChangeAllLanguage();
    CancelTimer(kBlink);
    CancelTimer(kCountdown);

    // Kept in a local because the global is cleared further down. After a run the page shows the
    // run's score and coins and makes the offer; opened otherwise it shows the totals without an
    // offer.
    const bool afterRun = Modules::showScorePlay;
    const float score = afterRun ? Modules::scorePlayer : Modules::totalScore;
    const float coins = static_cast<float>(afterRun ? Modules::coinPlayer : Modules::totalCoin);
    offerPending = afterRun;
    ui::SetActive(doubleCoin, offerPending);
    ui::SetActive(SpecialOffers, offerPending);
    // Sets the resting colours before the first blink, which picks its next look from the colour
    // it finds.
    SetOfferLook(false);
    if (offerPending) After(kBlink, 0, [this] { BlinkDoubleCoin(); });

    UpdateBuyStarterPack();
    CountUp(textHighScore, score);
    CountUp(textHighCoin, coins);
    // Announces the full payout, not the amount still to be added: a run of 40 coins reads "120
    // Coins".
    ui::SetText(textX3Coin, std::to_string(kOfferTimes * Modules::coinPlayer) + " Coins");
    // The overall score, also after a run. RoundHalfEven takes a half to the even neighbour: 2.5
    // becomes 2 and 3.5 becomes 4.
    ui::SetText(fbScore, std::to_string(engine::RoundHalfEven(Modules::totalScore)));
    ShowShowcase(afterRun);
    // Consumed by this opening: the next one shows the totals unless the flag has been set again.
    Modules::showScorePlay = false;

    for (const Board board : {Board::World, Board::Country, Board::Contest}) ShowLoading(board);

    // One gate chain at a time: a visit replaces the wait of the one before.
    CancelTimer(kGate);
    // The post goes out only for a page in view; PostScoreWorld then checks the flag that its
    // answer sets.
    if (ContainerActive()) StartRoutine(PostScore());
    PostScoreWorld();
    ui::PlayLoop(NodeRef(&GetNode()), Modules::audioBGMenu, true);
}

// Replaces the model on display with a copy of the chosen hero. The models are searched by idHero,
// and the first match ends the loop; without a match mainCharacter stays null and no hero is
// shown.
void PageAchievement::ShowShowcase(bool afterRun) {
    if (NodeRef old = mainCharacter) old->GetWorld().Destroy(old.Get());
    mainCharacter = nullptr;
    for (const auto& model : Modules::listHeroUse) {
        const HeroController* found = ui::HeroOn(model.Get());
        if (!found || found->idHero != Modules::codeHeroUse) continue;
        // Cloned so that the posing, scaling and menu setup below leave the shared model in
        // listHeroUse as it is.
        engine::Node* node = GetWorld().Clone(*model, nullptr);
        node->SetPosition(pointShowHero);
        node->SetEuler(engine::Vec3(0, 180, 0));
        node->SetParent(Modules::containAchievement.Get(), true);
        // A local scale is relative to the parent, so it is set after the model has been moved
        // under the container.
        node->SetLocalScale(scaleShowHero);
        HeroController& hero = *ui::HeroOn(node);
        hero.SetupShowMenu(kShowcaseCopy);  // before it wakes: a showcase never runs
        node->SetActive(true);
        mainCharacter = node;
        hero.CallAniMenu(afterRun ? hero.aniOhNoMenu : hero.aniIdleMenu, 1, true);
        return;
    }
}

// Writes the page's fixed captions in the current language. CallStart runs it at each opening, and
// as a registered handler it can also be run while the page is open.
void PageAchievement::ChangeAllLanguage() {
    const auto text = [](const NodeRef& node, const TextEntry& entry) { ui::SetText(node, ui::Tr(entry)); };
    text(textPlay, AllLanguages::menuPlay);
    text(textScore, AllLanguages::topScore);
    text(textDoubleCoin, AllLanguages::topDoubleCoin);
    text(textNoName, AllLanguages::topNoName);
    // Four labels share each caption. The rows hold pointers and references, so the loop writes to
    // the members themselves and copies neither labels nor texts.
    const struct {
        const NodeRef* labels[4];
        const TextEntry& entry;
    } tabs[] = {
        {{&textTopFriendA, &textTopFriendB, &textTopFriendC, &textTopFriendD}, AllLanguages::topTopFriend},
        {{&textTopCountryA, &textTopCountryB, &textTopCountryC, &textTopCountryD}, AllLanguages::topTopCountry},
        {{&textTopWorldA, &textTopWorldB, &textTopWorldC, &textTopWorldD}, AllLanguages::topTopWorld},
        {{&textTopDogecoinA, &textTopDogecoinB, &textTopDogecoinC, &textTopDogecoinD}, AllLanguages::topTopDogecoin},
        {{&textLoadingA, &textLoadingB, &textLoadingC, &textLoadingD}, AllLanguages::topLoading}};
    for (const auto& tab : tabs)
        for (const NodeRef* label : tab.labels) ui::SetCaption(*label, tab.entry);
    ui::SetCaption(textLoginFB, AllLanguages::topLoginFacebook);
    ui::UseTitleFont(textNoteBonus);
    ui::SetText(textNoteBonus,
                ui::Tr(AllLanguages::topNoteGetStart) + kNoteBonusAmount + ui::Tr(AllLanguages::topNoteGetEnd));
}

void PageAchievement::UpdateBuyStarterPack() {
    ui::SetText(textKey, std::to_string(Modules::totalKey));
    ui::SetText(textCoin, std::to_string(Modules::totalCoin));
}

// --- the score post and the gate
// -----------------------------------------------------------------------------------------------

engine::Routine PageAchievement::PostScore() {
    const PlayerRecord player = CurrentPlayer();
    if (player.device == kNone) {
        // Without an identifier nothing is posted; setting the flag lets the gate open and the
        // boards load all the same.
        statusPost = true;
        co_return;
    }
    std::string reply;
    co_await Exchange(GetWorld().Service<engine::HttpClient>(), ScorePost(Modules::linkPost, player),
                      {Modules::requestTime, Modules::maxTime}, reply);
    statusPost = reply == kReplyDone;
}

// The gate before the boards: looks at statusPost and, while it is false, calls itself again in a
// second. The wait has a name, so a new CallStart can cancel it before it starts its own chain.
void PageAchievement::PostScoreWorld() {
    if (!statusPost) {
        After(kGate, kGateSeconds, [this] { PostScoreWorld(); });
        return;
    }
    // If the page was left during the wait, the chain ends here without loading; the next
    // CallStart begins a new one.
    if (ContainerActive()) StartBoards();
}

// Each board loads in a routine of its own, so none has to wait for another to finish. Called when
// the gate opens and again when the countdown runs out.
void PageAchievement::StartBoards() {
    StartRoutine(GetBoard(Board::Country));
    StartRoutine(GetBoard(Board::World));
    StartRoutine(GetBoard(Board::Contest));
}

// --- the week
// -----------------------------------------------------------------------------------------------------------

void PageAchievement::TakeWeekTime(const LeaderboardRow& row) {
    // Clamping from 0 keeps -1 free as the mark for not known, and brings values too big for int
    // down to INT32_MAX.
    const auto toInt = [](int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, 0, INT32_MAX)); };
    if (weekNow == -1) weekNow = toInt(row.weekNumber);
    // The boards share one countdown: the first row sets it, and later ones, from whichever board,
    // must not set it back or start a second timer.
    if (timeLeft != -1) return;
    timeLeft = toInt(row.secondsLeft);
    CancelTimer(kCountdown);
    Every(kCountdown, kCountdownSeconds, kCountdownSeconds, [this] { UpdateTimeLeft(); });
}

void PageAchievement::UpdateTimeLeft() {
    // With timeLeft at 2 the ticks give 1, then 0, and the third tick ends the timer and loads the
    // boards again. timeLeft stays 0 here, not -1, so rows from that load do not start another
    // countdown.
    if (timeLeft > 0) {
        --timeLeft;
        return;
    }
    CancelTimer(kCountdown);
    if (ContainerActive()) StartBoards();
}

std::string PageAchievement::GetInfoWeek() const {
    return ui::Tr(AllLanguages::topWeek) + ": " + (weekNow == -1 ? "?" : std::to_string(weekNow));
}

std::string PageAchievement::GetInfoTimeLeft() const {
    return ui::Tr(AllLanguages::topTimeLeft) + ": " + FormatTimeLeft(timeLeft);
}

// --- the double-coins offer
// ----------------------------------------------------------------------------------------------

void PageAchievement::SetOfferLook(bool blink) {
    SetImageColor(doubleCoin, blink ? colorBlinkCoinB : colorBlinkCoinA);
    SetLabelColor(doubleCoin.Get(), blink ? colorBlinkTextB : colorBlinkTextA);
}

void PageAchievement::BlinkDoubleCoin() {
    const auto* image = ui::ImageOf(doubleCoin.Get());
    // No separate flag is kept: the colour on the image tells which look is showing. Colour A goes
    // to B, and anything else, a missing image included, goes back to A.
    SetOfferLook(image && image->color == colorBlinkCoinA);
    After(kBlink, kBlinkSeconds, [this] { BlinkDoubleCoin(); });
}

void PageAchievement::DoubleCoins() {
    if (!offerPending) return;
    ui::PlaySound(Modules::audioButton);
    Modules::itemBonusViewAds = "DoubleCoins";
    auto* adverts = GetWorld().Service<engine::Adverts>();
    if (!adverts) return;
    // The advert may end after the page is destroyed or opened anew. The Ref turns false when its
    // page is gone, and the visit number tells a later opening apart from the one that made the
    // offer.
    engine::Ref<PageAchievement> self(this);
    const uint64_t offerVisit = visit;
    adverts->ShowRewarded([self, offerVisit](bool completed) {
        if (self && self->visit == offerVisit) self->CallReward(completed);
    });
}

void PageAchievement::CallReward(bool completed) {
    // An advert that was not completed pays nothing, and an offer already paid is not paid again,
    // since HandleReward clears offerPending.
    if (!completed || !offerPending) return;
    RewardDoubleCoin();
}

// Pays the run's coins once more and retires the offer. RewardDoubleCoin calls it twice in a row,
// and the first call already clears offerPending, so a check of that flag in here would lose the
// second payment.
void PageAchievement::HandleReward() {
    if (!ui::IsActive(Modules::containAchievement)) return;
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    ui::SetText(textCoin, std::to_string(Modules::totalCoin));
    // The counter heads for the full three times the run in both calls, not for the sum paid so
    // far.
    CountUp(textHighCoin, static_cast<float>(kOfferTimes * Modules::coinPlayer));
    offerPending = false;
    SetOfferLook(false);
    ui::SetActive(doubleCoin, false);
    ui::SetActive(SpecialOffers, false);
    CancelTimer(kBlink);
}

void RewardDoubleCoin() {
    // Twice: the run's coins were banked once at the game over, and the offer makes it three times the run.
    for (int pay = 1; pay < kOfferTimes; ++pay) {
        engine::Node* page = Modules::containAchievement ? Modules::containAchievement->Find("MainCamera") : nullptr;
        if (auto* achievement = page ? page->Get<PageAchievement>() : nullptr) achievement->HandleReward();
    }
}

// --- leaving, and the tabs
// -----------------------------------------------------------------------------------------------

void PageAchievement::OnFrame() {
    auto* input = GetWorld().Service<engine::Input>();
    // The Escape key takes the same way out as the home button, sound included.
    if (input && input->KeyPressed(engine::Key::Escape)) ButtonGoHomeClick();
}

void PageAchievement::ButtonPlayClick() {
    ui::PlaySound(Modules::audioTapPlay);
    ui::PlayFromPage(Modules::containAchievement);
}

void PageAchievement::ButtonGoHomeClick() {
    ui::PlaySound(Modules::audioButton);
    ui::ReturnHome(Modules::containAchievement);
}

void PageAchievement::ButtonHeroClick() {
    ui::PlaySound(Modules::audioButton);
    ui::ShowPage(Modules::containAchievement, Modules::containHeroConstruct);
}

void PageAchievement::ButtonShopClick() {
    ui::PlaySound(Modules::audioButton);
    ui::ShowPage(Modules::containAchievement, Modules::containShopItem);
}

// The argument is the list to show, not the button. Comparing each list with it shows the matching
// one, hides the others and gives the matching button the amber style; a button that is unset or
// has no Button component is skipped.
void PageAchievement::ShowTab(const NodeRef& tab) {
    ui::PlaySound(Modules::audioButton);
    const std::pair<NodeRef*, NodeRef*> tabs[] = {{&parentListWorld, &tabWorld},
                                                  {&parentListCountry, &tabCountry},
                                                  {&parentListDogecoin, &tabDogecoin},
                                                  {&parentListFriend, &tabFriend}};
    for (const auto& [list, button] : tabs) {
        ui::SetActive(*list, *list == tab);
        if (auto* look = *button ? (*button)->Get<engine::Button>() : nullptr)
            look->style = *list == tab ? kShownTabStyle : kTabStyle;
    }
}

// The four tab handlers differ only in the list they hand over; ShowTab finds the button that goes
// with it.
void PageAchievement::ButtonTopWorldClick() { ShowTab(parentListWorld); }
void PageAchievement::ButtonTopCountryClick() { ShowTab(parentListCountry); }
void PageAchievement::ButtonTopDogecoinClick() { ShowTab(parentListDogecoin); }
void PageAchievement::ButtonTopFacebookClick() { ShowTab(parentListFriend); }
void PageAchievement::ButtonLoginFacebook() { ui::PlaySound(Modules::audioButton); }

}  // namespace quorvane
