#include "meta/pages/after_run_routes.h"

#include <string_view>

#include "state/modules.h"
#include "ui/page_routing.h"

namespace quorvane {
namespace {

namespace route {
constexpr std::string_view kWheel = "ShowWheelSpin";
constexpr std::string_view kOpenBox = "ShowOpenBox";
constexpr std::string_view kResults = "ShowAchievement";
constexpr std::string_view kShop = "ShopItems";
constexpr std::string_view kBackToWheel = "WheelSpin";
}  // namespace route

/// A reward page, or (when it isn't in the scene) where the chain would go after it.
void ShowOr(const NodeRef& from, const NodeRef& page, void (*instead)(const NodeRef&)) {
    if (!ui::ShowPage(from, page)) instead(from);
}

void ShowWheelAgain(const NodeRef& from) { ShowOr(from, Modules::containWheelSpin, LeaveWheel); }

}  // namespace

void ShowWeeklyResults(const NodeRef& from) {
    if (ui::ShowPage(from, Modules::containAchievement)) return;
    ui::ReturnHome(from);
}

void ShowBoxesThenResults(const NodeRef& from) {
    if (Modules::totalMysteryBox <= 0) return ShowWeeklyResults(from);
    Modules::nextPageOpenBox = route::kResults;
    ShowOr(from, Modules::containOpenBox, ShowWeeklyResults);
}

void LeaveWheel(const NodeRef& from) {
    const std::string_view next = Modules::nextPageWheelSpin;
    // Boxes may have been opened by a prize in between: the box page only while some still wait.
    if (next == route::kOpenBox) return ShowBoxesThenResults(from);
    if (next == route::kResults) return ShowWeeklyResults(from);
    ui::ReturnHome(from);
}

void LeaveScratchCard(const NodeRef& from) {
    const std::string_view next = Modules::nextPageScratchCard;
    if (next == route::kWheel) {
        Modules::nextPageWheelSpin = Modules::totalMysteryBox > 0 ? route::kOpenBox : route::kResults;
        if (Modules::totalWheelSpin > 0) return ShowWheelAgain(from);
        return LeaveWheel(from);
    }
    if (next == route::kOpenBox) return ShowBoxesThenResults(from);
    if (next == route::kResults) return ShowWeeklyResults(from);
    if (next == route::kBackToWheel) {
        // A card won on the wheel: back to it while spins remain, else on by the wheel's own route.
        if (Modules::totalWheelSpin > 0) return ShowWheelAgain(from);
        return LeaveWheel(from);
    }
    ui::ReturnHome(from);
}

void LeaveOpenBox(const NodeRef& from) {
    const std::string_view next = Modules::nextPageOpenBox;
    if (next == route::kShop) return ShowOr(from, Modules::containShopItem, ui::ReturnHome);
    if (next == route::kBackToWheel) {
        if (Modules::totalWheelSpin > 0) return ShowWheelAgain(from);
        return LeaveWheel(from);
    }
    if (next == route::kResults) return ShowWeeklyResults(from);
    ui::ReturnHome(from);
}

void HandWheelPrizeToScratchCard(const NodeRef& wheel) {
    Modules::nextPageScratchCardOld = Modules::nextPageScratchCard;
    Modules::nextPageScratchCard = route::kBackToWheel;
    ui::ShowPage(wheel, Modules::containScratchCard);
}

void HandWheelPrizeToOpenBox(const NodeRef& wheel) {
    Modules::nextPageOpenBoxOld = Modules::nextPageOpenBox;
    Modules::nextPageOpenBox = route::kBackToWheel;
    ui::ShowPage(wheel, Modules::containOpenBox);
}

}  // namespace quorvane
