/*
 * Pairs the component types of the reward and menu pages with the names they are registered under.
 * It is one flat list without conditions, so each type is registered on every call.
 */
#include "meta/pages/reward_pages.h"

#include "engine/scene/registry.h"
#include "meta/pages/daily_goal_boxes.h"
#include "meta/pages/free_reward_pages.h"
#include "meta/pages/menu_boxes.h"
#include "meta/pages/message_list_task.h"
#include "meta/pages/message_setting.h"
#include "meta/pages/page_open_mystery_box.h"
#include "meta/pages/page_scratch_card.h"
#include "meta/pages/page_spin_wheel.h"
#include "meta/pages/page_text.h"
#include "meta/pages/reminder.h"

namespace quorvane {

// A new component of these pages needs its header above and a line here. The string is separate
// from the C++ type, so renaming a class leaves the registered name as it was. No name occurs
// twice in the list.
void RegisterRewardPages(engine::Registry& registry) {
    registry.Register<PageSpinWheel>("PageSpinWheel");
    registry.Register<ArrowSpinCollider>("ArrowSpinCollider");
    registry.Register<WheelSpin>("WheelSpin");
    registry.Register<BlinkLightWheel>("BlinkLightWheel");
    registry.Register<PageScratchCard>("PageScratchCard");
    registry.Register<PageOpenMysteryBox>("PageOpenMysteryBox");
    registry.Register<ItemBonusInformation>("ItemBonusInformation");
    registry.Register<MessageListTask>("MessageListTask");
    registry.Register<ButtonSkipTask>("ButtonSkipTask");
    registry.Register<MessageTaskController>("MessageTaskController");
    registry.Register<MessageSetting>("MessageSetting");
    registry.Register<MessageListLanguage>("MessageListLanguage");
    registry.Register<ButtonLanguage>("ButtonLanguage");
    registry.Register<MessageRate>("MessageRate");
    registry.Register<MessageShareFB>("MessageShareFB");
    registry.Register<MessageInviteFB>("MessageInviteFB");
    registry.Register<MessageBuyStarterPack>("MessageBuyStarterPack");
    registry.Register<OpenBoxButton>("OpenBoxButton");
    // Lives in the nested namespace `pages`, but is registered without that prefix.
    registry.Register<pages::ReadingSide>("ReadingSide");
    registry.Register<CooldownKey>("CooldownKey");
    registry.Register<CooldownSkis>("CooldownSkis");
    registry.Register<PageFreeStuff>("PageFreeStuff");
    registry.Register<OpenPageButton>("OpenPageButton");
    // The next three are the components of reminder.h; the strings keep the lower-case spelling of
    // `rateus` and `bannershowing` exactly.
    registry.Register<CallNotifications>("CallNotifications");
    registry.Register<rateus>("rateus");
    registry.Register<bannershowing>("bannershowing");
    registry.Register<MissionsController>("MissionsController");
    registry.Register<ChallengeController>("ChallengeController");
}

}  // namespace quorvane
