#include "meta/pages/reward_pages.h"

#include "engine/scene/registry.h"
#include "meta/pages/message_list_task.h"
#include "meta/pages/page_open_mystery_box.h"
#include "meta/pages/page_scratch_card.h"
#include "meta/pages/page_spin_wheel.h"

namespace quorvane {

void RegisterRewardPages(engine::Registry& registry) {
    registry.Register<PageSpinWheel>("PageSpinWheel");
    registry.Register<ArrowSpinCollider>("ArrowSpinCollider");
    registry.Register<BlinkLightWheel>("BlinkLightWheel");
    registry.Register<PageScratchCard>("PageScratchCard");
    registry.Register<PageOpenMysteryBox>("PageOpenMysteryBox");
    registry.Register<ItemBonusInformation>("ItemBonusInformation");
    registry.Register<MessageListTask>("MessageListTask");
    registry.Register<ButtonSkipTask>("ButtonSkipTask");
    registry.Register<MessageTaskController>("MessageTaskController");
}

}  // namespace quorvane
