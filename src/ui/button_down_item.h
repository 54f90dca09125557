#pragma once
/// The fold-out head of an item in a vertical list: a press unfolds the item (upward, lifting `objParent`, when
/// pressed low on the screen) and folds every other unfolded item of the list; the list stands still while it
/// grows. The item is the button's grandparent; its rectangle's height moves between the two heights.
#include "engine/scene/component.h"

namespace quorvane {

class ButtonDownItem : public engine::Component {
public:
    engine::Ref<engine::Node> listItems;  ///< The list whose children are the items.
    float minHeightItem = 80, maxHeightItem = 160;
    bool statusOpen = false;
    engine::Ref<engine::Node> objParent;     ///< Lifted while an item unfolds upward; may be unset.
    engine::Ref<engine::Node> myScrollrect;  ///< The list's scroll view; may be unset.
    float pointWorld = -1;                   ///< On the 800-high screen, a press below this unfolds upward.
    float speedRun = 250;                    ///< Height units per second.

    static void Describe(engine::Fields<ButtonDownItem>& fields);

    void ButtonClick();
    void ButtonDown();
    void ButtonUp();
    bool Moving() const { return mesRun; }

private:
    void OnStart() override;
    void OnFrame() override;
    void StartFolding();

    float originElas = 0, originDeceler = 0;
    engine::Ref<engine::Node> layoutEdit;  ///< The item.
    bool mesRun = false;
    int typeRun = 1;
    bool pullUp = false;
};

}  // namespace quorvane
