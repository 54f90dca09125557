#pragma once
/// The shop: a buy tab of single-use goods sold for coins (hoverboards, mystery boxes, head starts, score
/// boosters, wheel spins) and an upgrades tab that lengthens eight power-ups level by level. Each row reads its
/// price from its own label, so the scene sets the prices of the buy tab and the rules set the upgrade costs.
///
/// On the child "MainCamera" of `containShopItem`; it lives as long as the main scene. A refusal shows on the
/// row for one second and changes nothing.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

class PageShopItems : public engine::Component {
public:
    NodeRef textKey, textCoin, textHighScore, textTotalScore;
    NodeRef panelBuyItem, panelUpgrades;
    NodeRef itemDoubleCoin, itemStarterPack, itemSupportParent;  ///< The special-offers row and its two offers.
    NodeRef iconSkisBuy, iconSkisUpgrade;
    NodeRef textBuyItemA, textBuyItemB, textUpgradeA, textUpgradeB, textSingleUse, textPlay;
    NodeRef textSupportItem, textBuyCoins, textBuyKeys;
    NodeRef textHoverboard, textChestBox, textHeadStart, textScoreBooster, textWheelSpin;
    NodeRef textHoverboardNote, textChestBoxNote, textHeadStartNote, textScoreBoosterNote, textWheelSpinNote;
    NodeRef textJetpack, textSuperSneaker, textMagnet, textMultiplier, textHoverbike, textHoverboardU, textJetBall,
        textDouble;
    NodeRef textJetpackNote, textSuperSneakerNote, textMagnetNote, textMultiplierNote, textHoverbikeNote,
        textHoverboardUNote, textJetBallNote, textDoubleNote;
    NodeList textBuy;          ///< The labels of the buy buttons.
    NodeList listSingleItems;  ///< The buy tab's rows, each with a `BuyItemController`.

    static void Describe(engine::Fields<PageShopItems>& fields);

    void CallStart();
    void ChangeAllLanguage();
    void UpdateCoins();
    void UpdateKeys();
    /// Hides the offers already owned, and the whole row when both are.
    void UpdateItemSupport();
    /// Refreshes the counters after the starter pack's contents changed.
    void UpdateBuyStarterPack();
    void ButtonBuyItemClick();
    void ButtonUpgradesClick();
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();

private:
    void OnFrame() override;
};

/// A store product's card on the shop. The game sells nothing for money: the card only dresses its labels in the
/// language's fonts when it shows, and a tap on it does nothing.
class ProductButton : public engine::Component {
public:
    std::string Name, productID;
    NodeRef title, total, description, price, textButton;
    NodeRef image, iconSale;

    static void Describe(engine::Fields<ProductButton>& fields);
    void OnClick() {}

private:
    void OnActivate() override;
};

/// A buy button of the buy tab.
class ButtonBuyItem : public engine::Component {
public:
    int codeItem = 0;
    NodeRef textCost;  ///< The row's price; its digits are the price.
    NodeRef textNote;  ///< The row's count label, where refusals show.
    NodeRef textCoin;  ///< The page's coin counter.
    engine::Color colorNotCoin{1, 0, 0, 1};
    engine::Color originColorNote{1};

    static void Describe(engine::Fields<ButtonBuyItem>& fields);
    void ButtonClick();

private:
    void OnStart() override;
    void Refuse(const std::string& text);
    void ReturnValueTotal();
};

/// The count label of a buy-tab row.
class BuyItemController : public engine::Component {
public:
    int codeItem = 0;
    NodeRef textTotal;

    static void Describe(engine::Fields<BuyItemController>& fields);
    void LoadDataNow();

private:
    void OnStart() override { LoadDataNow(); }
};

/// An upgrade button; its row's `UpgradesController` sits on an ancestor.
class ButtonUpgradesItem : public engine::Component {
public:
    int codeItem = 0;
    NodeRef progressBox, textCost, textNote, textCoin;
    engine::Color colorError{1, 0, 0, 1};
    engine::Color originColorNote{1};

    static void Describe(engine::Fields<ButtonUpgradesItem>& fields);
    void ButtonClick();

private:
    void OnStart() override;
    void ShowError(const std::string& text);
    void ReturnValueTotal();
};

/// An upgrade row: the next level's cost and the level bar.
class UpgradesController : public engine::Component {
public:
    int codeItem = 0;
    NodeRef progressBox;  ///< An image filled to level ÷ top level.
    NodeRef textCost, textNote;
    float maxCost = 512000;

    static void Describe(engine::Fields<UpgradesController>& fields);
    void LoadDataNow();

private:
    void OnStart() override;
};

}  // namespace quorvane
