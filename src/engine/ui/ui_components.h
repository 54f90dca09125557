#pragma once
/// Registers the interface's component types with the registry, under their class names: Canvas, CanvasGroup,
/// Rect, Image, Label, Button, Slider, ScrollList, ScratchSurface, ModelView.
namespace engine {

class Registry;

void RegisterUiComponents(Registry& registry);

}  // namespace engine
