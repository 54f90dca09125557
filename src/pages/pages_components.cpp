/*
 * Binds each component class of the two pages to the string by which templates ask for it. The
 * strings match the class names, but they are data: if a class is renamed, its string has to stay,
 * or templates that hold the old name find no type.
 */
#include "pages/pages_components.h"

#include "engine/scene/registry.h"
#include "pages/page_construct_hero.h"
#include "pages/page_shop_items.h"
#include "pages/showroom_framing.h"

namespace quorvane {

void RegisterPageComponents(engine::Registry& registry) {
    registry.Register<PageConstructHero>("PageConstructHero");
    registry.Register<ChangeImageClick>("ChangeImageClick");
    registry.Register<RotateModels>("RotateModels");
    registry.Register<ShowroomFraming>("ShowroomFraming");
    registry.Register<CheckMatUnlock>("CheckMatUnlock");
    registry.Register<PageShopItems>("PageShopItems");
    registry.Register<ProductButton>("ProductButton");
    registry.Register<ButtonBuyItem>("ButtonBuyItem");
    registry.Register<BuyItemController>("BuyItemController");
    registry.Register<ButtonUpgradesItem>("ButtonUpgradesItem");
    registry.Register<UpgradesController>("UpgradesController");
}

}  // namespace quorvane
