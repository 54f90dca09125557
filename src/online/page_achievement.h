#pragma once
/// The weekly results page: the last page after a run and the page of every "ranking" button. It counts up the
/// run's score and coins (or, from the menu, the best score and the coin total), shows the equipped character,
/// the week number and its countdown, and three weekly boards under tabs (world, the player's country, the
/// contest), each a podium of the first three lines and a list of the others. After a run it offers to double
/// the run's coins for a rewarded video. From here the player plays again, goes home, or opens the character page
/// or the shop.
///
/// On the child "MainCamera" of `containAchievement`; lives as long as the main scene. Boards, their avatars and
/// the outcome of the last score post survive from one visit to the next; the requests and picture downloads run
/// on the page and end when it is left, so a reply that comes later is never used.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "online/leaderboard_row.h"
#include "state/modules_forward.h"

namespace quorvane {

class PageAchievement : public engine::Component {
public:
    NodeRef textKey, textCoin;
    NodeRef textHighScore, textHighCoin;  ///< Labels with an `EffectUpScore`.
    NodeRef fbScore;
    NodeRef textX3Coin;  ///< The offer's amount.
    engine::Vec3 pointShowHero{0}, scaleShowHero{1};
    NodeRef mainCharacter;  ///< The showcase model now shown, owned by the page.
    NodeRef doubleCoin;     ///< The offer button: an image with a child label.
    NodeRef SpecialOffers;  ///< Shown and hidden with the offer.
    engine::Color colorBlinkCoinA{1, 1, 1, 1}, colorBlinkCoinB{0, 1, 0, 1};
    engine::Color colorBlinkTextA{0, 0, 0, 1}, colorBlinkTextB{1, 1, 1, 1};
    std::string listTempWorld, listTempCountry, listTempDogecoin;  ///< Board templates by path.
    NodeRef parentListWorld, parentListCountry, parentListDogecoin, parentListFriend;
    engine::Vec3 pointListWorld{0}, pointListCountry{0}, pointListDogecoin{0};
    NodeRef panelTopWorld, panelTopCountry, panelTopDogecoin;  ///< The boards now built.
    /// The tab buttons of the world, country, contest and friends tabs; the shown tab's button stands out.
    NodeRef tabWorld, tabCountry, tabDogecoin, tabFriend;
    NodeRef panelLoadingC, panelLoadingB, panelLoadingD;  ///< Loading panels: world, country, contest.
    std::vector<SpriteRef> listAvatarWorld, listAvatarCountry, listAvatarDogecoin;
    int weekNow = -1;         ///< -1: none yet.
    int timeLeft = -1;        ///< Seconds left in the week; -1: none yet.
    bool statusPost = false;  ///< The last completed score post was answered "Done" (or skipped); gates the boards.

    NodeRef textPlay, textScore, textDoubleCoin, textNoName, textLoginFB, textNoteBonus;
    NodeRef textTopFriendA, textTopFriendB, textTopFriendC, textTopFriendD;
    NodeRef textTopCountryA, textTopCountryB, textTopCountryC, textTopCountryD;
    NodeRef textTopWorldA, textTopWorldB, textTopWorldC, textTopWorldD;
    NodeRef textTopDogecoinA, textTopDogecoinB, textTopDogecoinC, textTopDogecoinD;
    NodeRef textLoadingA, textLoadingB, textLoadingC, textLoadingD;

    static void Describe(engine::Fields<PageAchievement>& fields);

    void CallStart();
    void ChangeAllLanguage();
    void UpdateBuyStarterPack();
    void PostScoreWorld();
    void UpdateTimeLeft();
    std::string GetInfoWeek() const;
    std::string GetInfoTimeLeft() const;

    void DoubleCoins();
    void CallReward(bool completed);
    void HandleReward();
    void BlinkDoubleCoin();

    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonTopWorldClick();
    void ButtonTopCountryClick();
    void ButtonTopDogecoinClick();
    void ButtonTopFacebookClick();
    void ButtonLoginFacebook();

    /// The page while its container is shown; null otherwise.
    static PageAchievement* Shown();

    /// The three weekly boards.
    enum class Board { World, Country, Contest };

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    engine::Routine PostScore();
    /// `GetScore`, `GetScoreCountry` and `GetScoreDogecoin`: request a board and build it from the reply.
    engine::Routine GetBoard(Board board);
    void StartBoards();
    void BuildBoard(Board board, const std::string& reply, const std::string& country);
    void FillPodium(Board board, engine::Node& place, const LeaderboardRow& row);
    void FillRow(Board board, engine::Node& item, const LeaderboardRow& row);
    void TakeWeekTime(const LeaderboardRow& row);
    /// `LoadImageWorld` and its twins: the line's avatar into `avatar` and its slot of the board's list.
    void LoadAvatar(Board board, const std::string& url, int index, engine::Node* avatar);
    void ShowLoading(Board board);
    void ShowShowcase(bool afterRun);
    void ShowTab(const NodeRef& tab);
    void SetOfferLook(bool blink);
    bool ContainerActive() const;

    bool offerPending = false;  ///< A run's offer is shown and not yet paid.
    uint64_t visit = 0;         ///< Raised by every CallStart.
};

/// `RewardDoubleCoin` of `Modules`: pays the shown offer of the results page.
void RewardDoubleCoin();

}  // namespace quorvane
