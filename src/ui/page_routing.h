#pragma once
/// How the game moves between its pages and opens its dialog boxes.
///
/// Pages: each screen is a root container whose page component sits on its child "MainCamera" and answers
/// `CallStart`. Switching hides the current container, shows the target and calls that `CallStart`. Going home
/// shows the main container and, when the run had ended (`statusGame` over), resets the main page to the menu;
/// a page opened from the menu finds the menu as it was.
///
/// Boxes: opening a box activates it and fires "TriOpen" on its animator; closing fires "TriClose", and the event
/// at the end of the close clip deactivates it (`DeactiveMessageBox`).
#include <cstdint>

#include "state/modules_forward.h"

namespace engine {
class World;
}

namespace quorvane {

class PageMainGame;

namespace ui {

void OpenBox(const NodeRef& box);
void CloseBox(const NodeRef& box);
/// The escape key of a box or a page, which runs its close or home action. A press acts one frame after it went
/// down, so that the box or page that the action opens doesn't take the same press as its own; and the press
/// that opened a box doesn't close it again. `Open` when the box or page is shown, `Take` once per frame.
class EscapeKey {
public:
    void Open(const engine::World& world);
    /// True in the frame after a press that counts.
    bool Take(const engine::World& world);

private:
    uint64_t openedFrame = 0;
    bool due = false;
};
/// The box's own active flag: open, or closing.
bool IsBoxOpen(const NodeRef& box);
/// Fires a trigger on the animator of a node, when it has one.
void FireTrigger(const NodeRef& node, const char* trigger);

/// Hides `from` (when set), shows `to` and calls `CallStart` of its page. False when no page answered: the
/// container has no page yet, and the caller decides where to go instead.
bool ShowPage(const NodeRef& from, const NodeRef& to);
/// Hides `from` and returns to the main page, resetting it to the menu after a run.
void ReturnHome(const NodeRef& from);
/// A page's play button: hides `from`, returns to the main page (reset to the menu after a run) and starts the next
/// run from there.
void PlayFromPage(const NodeRef& from);
/// The main page's component, found under the main container's "CamContent"; null before the main scene.
PageMainGame* MainPage();

}  // namespace ui
}  // namespace quorvane
