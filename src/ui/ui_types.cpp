/*
 * Connects the interface to the rest of the game in two separate passes. One gives the component
 * registry a name for each page, dialog and widget type; the other fills hook tables of the state,
 * hero, world and meta parts, so that those can drive the interface through plain function
 * objects. Hooks that reach the main page or the save-me box look it up when they are called, not
 * when they are wired, so wiring needs no page to exist yet. Wiring again overwrites the same
 * entries.
 */
#include "ui/ui_types.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "hero/hero_hooks.h"
#include "meta/meta_hooks.h"
#include "state/modules.h"
#include "state/state_hooks.h"
#include "ui/advert_panel.h"
#include "ui/button_down_item.h"
#include "ui/button_status.h"
#include "ui/gradient.h"
#include "ui/hud_texts.h"
#include "ui/item_buy_buttons.h"
#include "ui/item_panels.h"
#include "ui/message_buy_more.h"
#include "ui/message_pause_game.h"
#include "ui/message_result.h"
#include "ui/message_save_me.h"
#include "ui/page_high_score.h"
#include "ui/page_main_game.h"
#include "ui/page_routing.h"
#include "ui/ui_text.h"
#include "ui/widgets.h"
#include "world/world_hooks.h"

namespace quorvane {

// Each string is the name by which templates refer to the type, so changing one here breaks the
// templates that still use the old name. A new component must be added here before a template can
// name it.
void RegisterUiPages(engine::Registry& registry) {
    registry.Register<PageMainGame>("PageMainGame");
    registry.Register<PageHighScore>("PageHighScore");
    registry.Register<MessageSaveMe>("MessageSaveMe");
    registry.Register<MessageBuyKeys>("MessageBuyKeys");
    registry.Register<MessagePauseGame>("MessagePauseGame");
    registry.Register<MessageTimeCount>("MessageTimeCount");
    registry.Register<UpdateCountTime>("UpdateCountTime");
    registry.Register<MessageBuyHoverMore>("MessageBuyHoverMore");
    registry.Register<MessageBuyScoreMore>("MessageBuyScoreMore");
    registry.Register<MessageBonusFirst>("MessageBonusFirst");
    registry.Register<MessageResultOnline>("MessageResultOnline");
    registry.Register<ColorBGWinLose>("ColorBGWinLose");
    registry.Register<EffectUpScore>("EffectUpScore");
    registry.Register<SetValueDD>("SetValueDD");
    registry.Register<DestroyAfter>("DestroyAfter");
    registry.Register<AdvertPanel>("AdvertPanel");
    registry.Register<ButtonStatus>("ButtonStatus");
    registry.Register<Gradient>("Gradient");
    registry.Register<DeactiveMessageBox>("DeactiveMessageBox");
    registry.Register<PlayAudioOnEnable>("PlayAudioOnEnable");
    registry.Register<AutoDisableMe>("AutoDisableMe");
    registry.Register<AutoHideText>("AutoHideText");
    registry.Register<AutoScaleUILabel>("AutoScaleUILabel");
    registry.Register<UpdateSizeDelta>("UpdateSizeDelta");
    registry.Register<ButtonRoom>("ButtonRoom");
    registry.Register<ButtonDownItem>("ButtonDownItem");
    registry.Register<TextOutline>("TextOutline");
    registry.Register<PanelShowUseItem>("PanelShowUseItem");
    registry.Register<ButtonItemBuy>("ButtonItemBuy");
    registry.Register<WarningHoverboard>("WarningHoverboard");
}

void WireUiHooks() {
    stateHooks.updateXPointText = [] { Modules::UpdateXPointText(); };
    // Passing the node's address selects the raw-pointer overload of SetText, which leaves a node
    // without a label alone.
    stateHooks.setLabelText = [](engine::Node& node, const std::string& text) { ui::SetText(&node, text); };
    stateHooks.setImageEnabled = [](engine::Node& node, bool enabled) {
        if (auto* image = ui::ImageOf(&node)) image->SetEnabled(enabled);
    };
    // The box may be unset, or its node may lack the component; in both cases the offer is skipped
    // and the hero gets no answer about it.
    heroHooks.startSaveMe = [] {
        if (!Modules::mesSaveMeBox) return;
        if (auto* offer = Modules::mesSaveMeBox->Get<MessageSaveMe>()) offer->StartShowMessage();
    };
    // MainPage is asked on each call and its result tested, so a score update that comes while
    // there is no main page is dropped.
    heroHooks.updateScoreNow = [] {
        if (PageMainGame* page = ui::MainPage()) page->UpdateScoreNow();
    };
    heroHooks.handleGameOver = [] { Modules::HandleGameOver(); };
    heroHooks.showMissionsChallenge = [] {
        if (PageMainGame* page = ui::MainPage()) page->ShowMissionsChallenge();
    };
    // The hero supplies only the points; the zero position, the container and the 0.3 seconds are
    // fixed here.
    heroHooks.showPanelEffectAddPoint = [](int points) {
        constexpr float kFloatSeconds = 0.3f;
        Modules::ShowPanelEffectAddPoint(points, engine::Vec3(0), Modules::containEffectAddPoint, kFloatSeconds);
    };
    heroHooks.setPanelShowItem = SetPanelShowItem;
    heroHooks.removeItemPanels = RemoveItemPanels;
    heroHooks.hasItemPanel = HasItemPanel;
    heroHooks.closeFinishedPanels = CloseFinishedPanels;
    heroHooks.showHeadStartAllowed = ShowHeadStartAllowed;
    heroHooks.showCoinDeduction = ShowCoinDeduction;
    worldHooks.exploTrapBoom = ExploTrapBoom;
    metaHooks.reCreateButtonItemBuys = ReCreateButtonItemBuys;
    // SetSprite ignores an empty picture, so this hook can replace an image's picture but not
    // clear it. The empty value that getImageSprite returns for a node without an image therefore
    // changes nothing when passed back here.
    worldHooks.setImageSprite = [](engine::Node& node, const SpriteRef& sprite) { ui::SetSprite(&node, sprite); };
    worldHooks.getImageSprite = [](engine::Node& node) {
        auto* image = ui::ImageOf(&node);
        return image ? image->sprite : SpriteRef();
    };
}

}  // namespace quorvane
