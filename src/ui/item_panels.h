#pragma once
/// The power-up timer panels of the run display. Each timed power-up in use has one panel under
/// `Modules::containMesItems`: its icon, a bar that empties as its time runs out and, for the hoverboard, the
/// boards left. The panel owns the power-up's clock: it draws the duration, counts it in physics steps and, when
/// the time is up, calls the hero's end routine of the power-up, then closes and removes itself.
///
/// Panels stand in two columns of rows; when one goes, the panels above it in its column slide down a row. A
/// panel lives from its power-up's start to its end, or to game over, which removes every panel at once.
#include "engine/scene/component.h"
#include "state/game_types.h"
#include "state/modules_forward.h"

namespace engine {
class Image;
}

namespace quorvane {

class PanelShowUseItem : public engine::Component {
public:
    int numberSlot = 0;  ///< Odd slots stand in the right column, even ones in the left; row = slot / 2.
    TypeItems codeItemNow = TypeItems::coin;
    engine::Vec2 timeUseItem{0, 0};  ///< Range of the duration, seconds.
    int totalTime = 0;               ///< The drawn duration, physics steps.
    int runTimeCool = 0;             ///< Steps counted so far.
    engine::Ref<engine::Image> imgProgressBar;
    bool handleContent = true;  ///< When the time is up, the power-up's end routine runs.
    bool finishNormal = true;   ///< The power-up ran its full time.
    bool removingPanel = false;

    static void Describe(engine::Fields<PanelShowUseItem>& fields);

    /// Draws a new duration and counts from the start.
    void ResetTime(engine::Vec2 newTime);
    void SetClosePanel();
    void DestroyPanel();
    /// Ends the panel at its next physics step, with or without the end routine.
    void RemovePanel(bool handleContentInput);
    /// The time is up and the panel has not begun to close (a hoverboard waiting for the landing).
    bool LastTime() const { return runTimeCool >= totalTime && !removingPanel; }

    /// Where a slot's panel stands in the container.
    static engine::Vec3 SlotPosition(int slot);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void EndPowerUp();
};

/// Shows the panel of a power-up or, when one is open, restarts its time (`Modules::SetPanelShowItem`).
void SetPanelShowItem(TypeItems codeItem, const SpriteRef& icon);
/// `RemovePanel` on every panel of a kind.
void RemoveItemPanels(TypeItems codeItem, bool handleContent);
bool HasItemPanel(TypeItems codeItem);
/// Closes every panel of a kind whose time is up and that is not yet closing; returns how many.
int CloseFinishedPanels(TypeItems codeItem);

}  // namespace quorvane
