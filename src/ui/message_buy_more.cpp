/*
 * Sells one item per press for coins while the run stands still at time scale 0. The base class
 * does all the work; the two constructors only hand it the price and pointers to the count, the
 * cap, the save function and a flag. Cancelling starts the resume countdown and sets that flag,
 * which the countdown acts on when it ends.
 */
#include "ui/message_buy_more.h"

#include "engine/scene/world.h"
#include "meta/task_data.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/button_status.h"
#include "ui/message_pause_game.h"
#include "ui/page_routing.h"
#include "ui/ui_hooks.h"
#include "ui/ui_text.h"

namespace quorvane {

namespace {
/// The spend tasks that every in-run purchase feeds, with their targets.
struct SpendTask {
    int task;
    float target;
};
constexpr SpendTask kSpendTasks[] = {{53, 50000},   {64, 80000},   {94, 2000000},
                                     {124, 400000}, {135, 800000}, {156, 900000}};

void SetButtonLook(const engine::Ref<engine::Node>& button, bool enabled) {
    if (!button) return;
    auto* look = button->Get<ButtonStatus>();
    if (!look) return;
    if (enabled)
        look->Enable();
    else
        look->Disable();
}
}  // namespace

// The sum is checked before anything is taken. With 200 in the bank, 150 in the run and a price of
// 300, the bank falls to -100, the run covers that and keeps 50, and the bank is set to 0.
bool PayCoins(int price, int& bank, int& run) {
    if (bank + run < price) return false;
    bank -= price;
    if (bank < 0) {
        run += bank;
        bank = 0;
    }
    if (run < 0) run = 0;
    return true;
}

MessageBuyHoverMore::MessageBuyHoverMore()
    : MessageBuyMore({&AllLanguages::shopHoverboard, kPrice, &Modules::totalSkis, &Modules::maxHoverboard,
                      &Modules::SaveSkis, &Modules::useSkisAfterBuy, true}) {}

MessageBuyScoreMore::MessageBuyScoreMore()
    : MessageBuyMore({&AllLanguages::shopScoreBooster, kPrice, &Modules::totalScoreBooster, &Modules::maxScorebooster,
                      &Modules::SaveScoreBooster, &Modules::reloadItemBuy, false}) {}

void MessageBuyMore::ShowTotal() const {
    ui::SetText(totalItem, ui::Tr(AllLanguages::shopTotal) + " " + std::to_string(*goods.total));
}

void MessageBuyMore::StartShowMessage() {
    closing = false;
    GetWorld().SetTimeScale(0);
    // `ButtonBuy` tests this stored sum and not the two balances, so it must be refreshed after
    // each payment.
    allCoins = Modules::totalCoin + Modules::coinPlayer;
    ShowTotal();
    ui::SetText(totalCoins, std::to_string(allCoins));
    ui::SetCaption(textTitle, *goods.name);
    ui::SetText(textPrice, std::to_string(goods.price));
    ui::SetCaption(textBuy, AllLanguages::shopButtonBuy);
    ui::SetCaption(textCancel, AllLanguages::menuCancel);
    if (goods.showsBoard) ui::SetSprite(iconHover.Get(), Modules::ChangeIconHoverboard(""));
    // The box is reused, and a refusal on an earlier visit may have left the button disabled.
    SetButtonLook(buttonBuy, true);
    ui::StopLoop(Modules::containMainGame);
}

void MessageBuyMore::ButtonBuy() {
    if (closing) return;
    // Coins are tested before the cap, so a player short of coins at full stock reads the coin
    // message.
    if (allCoins < goods.price) {
        ui::SetCaption(textBuy, AllLanguages::heroNotEnough);
        SetButtonLook(buttonBuy, false);
        return;
    }
    if (*goods.total >= *goods.cap) {
        ui::SetCaption(textBuy, AllLanguages::shopMaxNumber);
        SetButtonLook(buttonBuy, false);
        return;
    }
    ui::PlaySound(Modules::audioBuyCoin);
    for (const SpendTask& spend : kSpendTasks)
        TaskData::HandleTask(spend.task, static_cast<float>(goods.price), spend.target, 0);
    ++*goods.total;
    PayCoins(goods.price, Modules::totalCoin, Modules::coinPlayer);
    allCoins = Modules::totalCoin + Modules::coinPlayer;
    Modules::SaveCoin();
    ui::SetText(totalCoins, std::to_string(allCoins));
    // Uses the box's own run-coin text when it is linked, else the shared one.
    ui::SetText(playCoins ? playCoins : Modules::textCoinPlay, std::to_string(Modules::coinPlayer));
    goods.save();
    ShowTotal();
}

// The flag is set whether or not anything was bought. Setting it after the countdown starts is in
// time, because it is read only when the count reaches zero.
void MessageBuyMore::ButtonCancel() {
    if (closing) return;
    closing = true;
    ui::CloseBox(NodeRef(&GetNode()));
    StartResumeCountdown(countTimeResume, effectCount);
    ui::PlaySound(Modules::audioButton);
    *goods.afterClose = true;
}

}  // namespace quorvane
