#pragma once
/// Small pieces of the run display that other parts use: the count-up of a number on a label, the signed coin
/// change of the coin-loss texts, and a node that removes itself after a while (the floating "+N").
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace quorvane {

/// Counts a label up from 0 to a number over a few physics steps while it flashes bigger and yellow, then puts
/// its own colour and size back. Put on a label; `StartEffect` runs the count (again from 0 when one runs).
class EffectUpScore : public engine::Component {
public:
    int timeEffect = 10;  ///< Physics steps of the count.
    int timeHalfEffect = 5;
    engine::Color colorEffect{1, 0.92f, 0.016f, 1};
    int addSizeFont = 5;

    static void Describe(engine::Fields<EffectUpScore>& fields);

    void StartEffect(float score);
    bool Running() const { return mesEffect; }

private:
    void OnStart() override { Capture(); }
    void OnPhysicsStep() override;
    void Capture();
    void Show(float value) const;

    engine::Ref<engine::Label> myText;
    engine::Color oldColor{1};
    float oldSize = 20;
    bool captured = false;
    bool mesEffect = false;
    bool runUp = true;
    int runTime = 0;
    float scoreNew = 0, scoreRun = 0, stepScore = 0;
    engine::Color stepColor{0};
    float stepSize = 0;
};

/// Writes a signed coin change ("-25", "+200") into its label; on the coin-change text templates.
class SetValueDD : public engine::Component {
public:
    engine::Ref<engine::Node> textValue;

    static void Describe(engine::Fields<SetValueDD>& fields) { fields.Link("textValue", &SetValueDD::textValue); }

    void SetValue(int valueSet, bool negative);
};

/// Destroys its node `seconds` of game time after it started: short-lived texts and effects.
class DestroyAfter : public engine::Component {
public:
    float seconds = 1;

    static void Describe(engine::Fields<DestroyAfter>& fields) { fields.Value("seconds", &DestroyAfter::seconds); }

private:
    void OnStart() override;
};

}  // namespace quorvane
