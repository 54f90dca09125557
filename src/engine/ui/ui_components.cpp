/*
 * Ties each interface component type to the string name it is registered under.
 */
#include "engine/ui/ui_components.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/model_view.h"
#include "engine/ui/rect.h"
#include "engine/ui/scratch_surface.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"

namespace engine {

// The name is given separately from the type, so renaming a class does not change its registered
// name. A new component type in this group needs a line here and its header above.
void RegisterUiComponents(Registry& registry) {
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Rect>("Rect");
    registry.Register<Image>("Image");
    registry.Register<Label>("Label");
    registry.Register<Button>("Button");
    registry.Register<Slider>("Slider");
    registry.Register<ScrollList>("ScrollList");
    registry.Register<ScratchSurface>("ScratchSurface");
    registry.Register<ModelView>("ModelView");
}

}  // namespace engine
