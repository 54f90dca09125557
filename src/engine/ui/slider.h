#pragma once
/// A horizontal slider: a track, a fill up to the value and a round knob, all drawn from the theme. Dragging
/// anywhere on it sets the value; every change calls `onChanged` with the new value as its argument.
#include "engine/scene/component.h"

namespace engine {

class Slider : public Component {
public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Binding onChanged;  ///< Called with the value (a float) as its argument.

    static void Describe(Fields<Slider>& fields) {
        fields.Value("value", &Slider::value);
        fields.Value("minValue", &Slider::minValue);
        fields.Value("maxValue", &Slider::maxValue);
        fields.Value("wholeNumbers", &Slider::wholeNumbers);
        fields.Value("interactable", &Slider::interactable);
        fields.Value("onChanged", &Slider::onChanged);
    }

    /// Sets the value (clamped, rounded when `wholeNumbers`); calls `onChanged` when it changed and `notify`.
    void SetValue(float v, bool notify = true);
    /// The value as a fraction of the range.
    float Fraction() const;
    void SetFraction(float f, bool notify = true) { SetValue(minValue + (maxValue - minValue) * f, notify); }
};

}  // namespace engine
