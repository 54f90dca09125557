#pragma once
/// A thick button: a face lit from above on a darker lip, in one of the theme's colours (green to go on, amber
/// to pay, red to close, blue for anything else; plain draws nothing, for a button made of its own images).
/// While pressed the face and everything under the node sink into the lip. A click is a press and a release
/// inside; the touch target is never smaller than the theme's minimum (44 units), whatever the drawn size.
#include "engine/scene/component.h"
#include "engine/ui/theme.h"

namespace engine {

template <>
struct EnumNames<ButtonStyle> {
    static constexpr const char* names[] = {"green", "amber", "red", "blue", "plain"};
};

class Button : public Component {
public:
    Binding onClick;
    Binding onPress;    ///< When the pointer goes down on it.
    Binding onRelease;  ///< When that pointer comes up, inside or not.
    ButtonStyle style = ButtonStyle::Green;
    bool interactable = true;

    static void Describe(Fields<Button>& fields) {
        fields.Value("onClick", &Button::onClick);
        fields.Value("onPress", &Button::onPress);
        fields.Value("onRelease", &Button::onRelease);
        fields.Value("style", &Button::style);
        fields.Value("interactable", &Button::interactable);
    }

    /// Held down with the pointer still over it: drawn sunk.
    bool Pressed() const { return pressed && pointerInside; }
    /// The name the driver taps it by: the click handler's name.
    const std::string& HandlerName() const { return onClick.handler; }
    /// Calls the click handler as a tap would (when interactable); returns whether anything answered.
    bool Click();

    /// Driven by the UiSystem as the pointer goes down, moves and comes up.
    void SetPressState(bool down, bool inside) {
        pressed = down;
        pointerInside = inside;
    }

private:
    bool pressed = false;
    bool pointerInside = false;
};

}  // namespace engine
