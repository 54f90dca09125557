/*
 * Polls the free-reward cooldowns and plays the rewarded videos that pay out keys, boards, coins
 * and the rest. A cooldown box reads its clock from a one-second timer; that reading sets
 * `allowClick`, which gates the video button, and a click restarts the cooldown before the video
 * is asked for. The free-stuff page has no cooldown here: its video buttons go through one helper
 * that runs their payout once the video is completed. The counts live in `Modules`, so labels are
 * rewritten after a payout and not kept in step by themselves.
 */
#include "meta/pages/free_reward_pages.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/adverts.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "state/modules.h"
#include "texts/all_languages.h"
#include "ui/hud_texts.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"

namespace quorvane {
namespace {

constexpr float kUpdateEvery = 1;
constexpr const char* kPaysHoverboards = "Skis";
constexpr const char* kPaysKeys = "Key";

bool EscapePressed(engine::World& world) {
    auto* input = world.Service<engine::Input>();
    return input && input->KeyPressed(engine::Key::Escape);
}

// The plain number is set first, so a label without the effect still shows the total. Only the
// effect lookup needs a label, hence the null check after the text.
void CountUp(const NodeRef& label, int total) {
    ui::SetText(label, std::to_string(total));
    if (label)
        if (auto* effect = label->Get<EffectUpScore>()) effect->StartEffect(static_cast<float>(total));
}

}  // namespace

// --- the cooldown boxes -------------------------------------------------------------------------------------------

void CooldownBox::ShowStatus(bool ready) {
    ui::SetCaption(textStatus, ready ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait);
}

void CooldownBox::ShowMessageBox() {
    // The scene may leave the label unset. The main page's count then takes its place and is kept,
    // so the lookup is repeated only while no main page was found.
    if (!textNumMenu)
        if (const PageMainGame* page = ui::MainPage())
            textNumMenu = box == FreeBox::keys ? page->textTotalKeys : page->textTotalSkis;
    const bool keys = box == FreeBox::keys;
    ui::SetCaption(textTitle, keys ? AllLanguages::menuGetKeys : AllLanguages::menuGetHoverboard);
    ui::SetNote(textInfo, keys ? AllLanguages::menuNoteKeys : AllLanguages::menuNoteHoverboard);
    // Until the timer's first reading, the status comes from the fill that the last reading left
    // on the bar: 1 is a full bar, so ready. Without a bar the box says to wait.
    const auto* bar = ui::ImageOf(runProgress.Get());
    ShowStatus(bar && bar->fillAmount >= 1);
    // Cancelled first, so showing the box again while it is open leaves one timer running and not
    // two.
    CancelTimer("UpdateTime");
    Every("UpdateTime", 0, kUpdateEvery, [this] { UpdateTime(); });
}

void CooldownBox::UpdateTime() {
    const CooldownReading reading = ReadCooldown(box, secondsCooldown);
    // A clock moved back closes the box before the reading's other fields are used. The punishment
    // returns the count to display, and the close also stops the timer that called this.
    if (reading.clockSetBack) {
        ui::SetText(textNumMenu, std::to_string(PunishClockSetBack(box)));
        return ButtonCloseClick();
    }
    allowClick = reading.allowClick;
    ShowStatus(allowClick);
    if (auto* bar = ui::ImageOf(runProgress.Get())) bar->fillAmount = reading.fill;
}

void CooldownBox::ButtonViewAdsClick() {
    ui::PlaySound(Modules::audioButton);
    if (!allowClick) return;
    StampFreeReward(box);  // before the video: one not watched to the end restarts the cooldown too
    // Blocks a second click at once, without waiting for the next reading to notice the new stamp.
    allowClick = false;
    // `RewardKeysSkis` takes no argument, so the kind of reward is left here before the video
    // starts.
    Modules::itemBonusViewAds = box == FreeBox::keys ? kPaysKeys : kPaysHoverboards;
    auto* adverts = GetWorld().Service<engine::Adverts>();
    if (!adverts) return;
    // The callback captures copies and not `this`, so a late reply does not reach into the box.
    const NodeRef count = textNumMenu;
    const FreeBox kind = box;
    adverts->ShowRewarded([count, kind](bool completed) {
        if (!completed) return;
        RewardKeysSkis();
        // Read after the payout, so the label shows the count with the reward in it.
        ui::SetText(count, std::to_string(kind == FreeBox::keys ? Modules::totalKey : Modules::totalSkis));
    });
    // Shows the restarted cooldown now; otherwise the bar would stay full until the next tick, up
    // to a second away.
    UpdateTime();
}

void CooldownBox::ButtonCloseClick() {
    ui::PlaySound(Modules::audioButton);
    // Without this the box would go on reading its cooldown once a second after closing.
    CancelTimer("UpdateTime");
    ui::CloseBox(messageBox ? messageBox : NodeRef(&GetNode()));
}

void CooldownBox::OnFrame() {
    if (EscapePressed(GetWorld())) ButtonCloseClick();
}

void OpenPageButton::OpenPage() {
    ui::PlaySound(Modules::audioButton);
    ui::ShowPage(Modules::containMainGame, NodeRef(GetWorld().Find(container)));
}

// --- the free-stuff page ------------------------------------------------------------------------------------------

void PageFreeStuff::Describe(engine::Fields<PageFreeStuff>& f) {
    f.Link("textKey", &PageFreeStuff::textKey);
    f.Link("textCoin", &PageFreeStuff::textCoin);
    f.Link("textTitle", &PageFreeStuff::textTitle);
    f.Link("textBoard", &PageFreeStuff::textBoard);
    f.Link("textBooster", &PageFreeStuff::textBooster);
    f.Link("textBox", &PageFreeStuff::textBox);
    f.Handler("CallStart", &PageFreeStuff::CallStart);
    f.Handler("ButtonFreeCoins", &PageFreeStuff::ButtonFreeCoins);
    f.Handler("ButtonViewAdsKey", &PageFreeStuff::ButtonViewAdsKey);
    f.Handler("ButtonViewAdsSkis", &PageFreeStuff::ButtonViewAdsSkis);
    f.Handler("ButtonViewScoreVoards", &PageFreeStuff::ButtonViewScoreVoards);
    f.Handler("ButtonViewBox", &PageFreeStuff::ButtonViewBox);
    f.Handler("ButtonGoHomeClick", &PageFreeStuff::ButtonGoHomeClick);
}

void PageFreeStuff::ShowCounts() {
    ui::SetText(textKey, std::to_string(Modules::totalKey));
    ui::SetText(textCoin, std::to_string(Modules::totalCoin));
    ui::SetText(textBoard, std::to_string(Modules::totalSkis));
    ui::SetText(textBooster, std::to_string(Modules::totalScoreBooster));
    ui::SetText(textBox, std::to_string(Modules::totalMysteryBox));
}

void PageFreeStuff::CallStart() {
    ui::SetCaption(textTitle, AllLanguages::menuGetFree);
    ShowCounts();
    ui::PlayLoop(NodeRef(&GetNode()), Modules::audioBGOpenBox, true);
}

// `paid` is a plain function pointer, so the lambdas passed in cannot capture; they get the page
// as an argument. The page is looked up again from its node when the video ends, and `paid` runs
// only if it is still there.
void PageFreeStuff::Video(void (*paid)(PageFreeStuff&)) {
    ui::PlaySound(Modules::audioButton);
    auto* adverts = GetWorld().Service<engine::Adverts>();
    if (!adverts) return;
    const NodeRef self(&GetNode());
    adverts->ShowRewarded([self, paid](bool completed) {
        if (!completed) return;
        PageFreeStuff* page = self ? self->Get<PageFreeStuff>() : nullptr;
        if (page) paid(*page);
    });
}

void PageFreeStuff::ButtonFreeCoins() {
    Video([](PageFreeStuff& page) {
        const int total = HandleRewardCoins();
        page.ShowCounts();
        // Comes after `ShowCounts`, which writes the plain total to the same label; the other way
        // round it would write over a label whose count-up had begun.
        CountUp(page.textCoin, total);
    });
}

void PageFreeStuff::ButtonViewAdsKey() {
    Video([](PageFreeStuff& page) {
        const int total = HandleRewardKey();
        page.ShowCounts();
        CountUp(page.textKey, total);
    });
}

void PageFreeStuff::ButtonViewAdsSkis() {
    // Names the reward before the video is requested, as the hoverboard cooldown box does.
    Modules::itemBonusViewAds = kPaysHoverboards;
    Video([](PageFreeStuff& page) {
        RewardHoverBoards();
        page.ShowCounts();
    });
}

void PageFreeStuff::ButtonViewScoreVoards() {
    Video([](PageFreeStuff& page) {
        RewardScoreVoards();
        page.ShowCounts();
    });
}

void PageFreeStuff::ButtonViewBox() {
    Video([](PageFreeStuff& page) {
        RewardBox();
        page.ShowCounts();
    });
}

void PageFreeStuff::ButtonGoHomeClick() {
    ui::PlaySound(Modules::audioButton);
    // It is the parent node, not the page's own, that is handed over as the page to leave.
    ui::ReturnHome(NodeRef(GetNode().Parent()));
}

void PageFreeStuff::OnFrame() {
    if (EscapePressed(GetWorld())) ButtonGoHomeClick();
}

}  // namespace quorvane
