#pragma once
/// The two in-run boxes that sell one more hoverboard or score booster for coins, the bank's first and then the
/// run's. They stop the run while open; closing one counts back into it and then mounts a hoverboard or rebuilds
/// the in-run buy buttons. The box stays open after a purchase, so the player can buy again until the coins or
/// the cap run out. Twins over one implementation, told apart by their `Goods`.
#include "engine/scene/component.h"
#include "texts/text_fields.h"

namespace quorvane {

/// What one box sells.
struct BuyGoods {
    const TextEntry* name;
    int price;
    int* total;        ///< The total raised by a purchase.
    const int* cap;    ///< The most that may be held.
    void (*save)();    ///< Saves the total.
    bool* afterClose;  ///< The flag left for the countdown's end.
    bool showsBoard;   ///< Shows the icon of the board in use.
};

/// Pays `price` from the bank first and the run's coins for the rest; false, with nothing taken, when the two
/// together fall short.
bool PayCoins(int price, int& bank, int& run);

class MessageBuyMore : public engine::Component {
public:
    engine::Ref<engine::Node> countTimeResume, effectCount;
    engine::Ref<engine::Node> buttonBuy;
    engine::Ref<engine::Node> totalItem;  ///< "Total:" and the count held.
    engine::Ref<engine::Node> totalCoins, playCoins;
    engine::Ref<engine::Node> textBuy, textCancel;
    engine::Ref<engine::Node> iconHover;
    engine::Ref<engine::Node> textTitle;  ///< The item's name.
    engine::Ref<engine::Node> textPrice;  ///< Its price in coins.
    int allCoins = 0;

    template <class Box>
    static void DescribeBox(engine::Fields<Box>& fields, const char* totalName);

    void StartShowMessage();
    void ButtonBuy();
    void ButtonCancel();

protected:
    explicit MessageBuyMore(BuyGoods goods) : goods(goods) {}

private:
    void ShowTotal() const;

    BuyGoods goods;
    bool closing = false;
};

class MessageBuyHoverMore : public MessageBuyMore {
public:
    static constexpr int kPrice = 300;
    MessageBuyHoverMore();
    static void Describe(engine::Fields<MessageBuyHoverMore>& fields) { DescribeBox(fields, "totalSkis"); }
};

class MessageBuyScoreMore : public MessageBuyMore {
public:
    static constexpr int kPrice = 2000;
    MessageBuyScoreMore();
    static void Describe(engine::Fields<MessageBuyScoreMore>& fields) { DescribeBox(fields, "totalScore"); }
};

template <class Box>
void MessageBuyMore::DescribeBox(engine::Fields<Box>& f, const char* totalName) {
    using Link = engine::Ref<engine::Node> Box::*;  // the members are the base's
    f.Link("countTimeResume", Link(&Box::countTimeResume));
    f.Link("effectCount", Link(&Box::effectCount));
    f.Link("buttonBuy", Link(&Box::buttonBuy));
    f.Link(totalName, Link(&Box::totalItem));
    f.Link("totalCoins", Link(&Box::totalCoins));
    f.Link("playCoins", Link(&Box::playCoins));
    f.Link("textBuy", Link(&Box::textBuy));
    f.Link("textCancel", Link(&Box::textCancel));
    f.Link("iconHover", Link(&Box::iconHover));
    f.Link("textTitle", Link(&Box::textTitle));
    f.Link("textPrice", Link(&Box::textPrice));
    f.Handler("StartShowMessage", &Box::StartShowMessage);
    f.Handler("ButtonBuy", &Box::ButtonBuy);
    f.Handler("ButtonCancel", &Box::ButtonCancel);
}

}  // namespace quorvane
