/*
 * Checks the pure rules behind the drone, the bag delivery and the airborne trail with tables of
 * inputs and results, concentrating on boundaries, rounding and empty or zero input.
 */
#include <gtest/gtest.h>

#include "hero/flight_rules.h"
#include "world/high_items_controller.h"

namespace quorvane {
namespace {

TEST(DroneCatchWindow, AJumpInTheDronesLaneCatchesItCloseAndMissesItNarrowly) {
    // With the default window a jump in the drone's lane catches it below a distance of 3, misses
    // from 3 up to 5, and counts as neither from 5 on. The sign of z makes no difference, and 7.5
    // above is out of reach even at distance 0.
    const DroneCatchWindow window;
    const struct {
        int droneLane, heroLane;
        float above, z;
        DroneCatch expected;
    } cases[] = {
        {0, 0, 5, 2.9f, DroneCatch::caught},  {0, 0, 5, -2.9f, DroneCatch::caught}, {0, 0, 5, 3, DroneCatch::missed},
        {0, 0, 5, -4.9f, DroneCatch::missed}, {0, 0, 5, 5, DroneCatch::none},       {0, 0, 7.5f, 0, DroneCatch::none},
        {0, 0, -2, 0, DroneCatch::caught},    {1, 0, 5, 0, DroneCatch::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JudgeDroneCatch(window, c.droneLane, c.heroLane, c.above, c.z), c.expected) << c.above << " " << c.z;
}

TEST(DroneLanes, TheDronePicksAmongTheHerosLaneAndItsNeighboursWithinTheOuterLanes) {
    // A lane is 5 units wide, so x = 5 is lane 1. The hero's lane comes first, then the left and
    // right neighbours, without those beyond -2 and 2. An x between lanes (3) or outside them (15)
    // gives lane 0 alone.
    const struct {
        int heroX;
        std::vector<int> lanes;
    } cases[] = {{-10, {-2, -1}}, {-5, {-1, -2, 0}}, {0, {0, -1, 1}}, {5, {1, 0, 2}},
                 {10, {2, 1}},    {3, {0}},          {15, {0}}};
    for (const auto& [heroX, lanes] : cases) EXPECT_EQ(DroneLaneCandidates(heroX), lanes) << heroX;
}

TEST(DroneVisit, TheChanceOfALowPassIsItsShareOfTheBudgetsRounded) {
    // 4 / (4 + 3) is 57.1%, hence 57. Two zero budgets give 0 instead of a division by zero.
    EXPECT_EQ(LowPassChance(4, 3), 57);
    EXPECT_EQ(LowPassChance(3, 3), 50);
    EXPECT_EQ(LowPassChance(0, 0), 0);
}

TEST(BagDelivery, PhasesShortenWithSpeedAndAStandstillDividesByNothing) {
    EXPECT_FLOAT_EQ(BagPhaseLength(60, 0.75f), 80);
    EXPECT_FLOAT_EQ(BagPhaseLength(60, 1.5f), 40);
    EXPECT_FLOAT_EQ(BagPhaseLength(60, 0), 60);
    // The two lengths add up to 110, shown in tenths as 11.0; one step later 109 gives 10.9. Past
    // the end the text stays at 0.0.
    EXPECT_EQ(BagDistanceText(100, 10, 1, 0), "11.0 Km");
    EXPECT_EQ(BagDistanceText(100, 10, 1, 1), "10.9 Km");
    EXPECT_EQ(BagDistanceText(100, 10, 1, 110), "0.0 Km");
    EXPECT_EQ(BagDistanceText(100, 10, 1, 150), "0.0 Km");
    EXPECT_EQ(BagDistanceText(100, 10, 0, 0), "11.0 Km");
}

TEST(BagDelivery, TheCourierIsNeverTheEquippedCharacterUnlessNoOtherIsThere) {
    // The results are indices into the list, not ids. If every entry is the equipped one, all are
    // offered.
    EXPECT_EQ(CourierChoices({"001", "002", "003"}, "002"), (std::vector<int>{0, 2}));
    EXPECT_EQ(CourierChoices({"001", "001"}, "001"), (std::vector<int>{0, 1}));
    EXPECT_TRUE(CourierChoices({}, "001").empty());
}

TEST(AirborneTrail, ItsDropPointIsHalfTheShortestTrailAndDropsGoBesideIt) {
    // Halves round to the even number: 7.5 and 8.5 both become 8.
    EXPECT_EQ(TrailDropPoint(15), 8);
    EXPECT_EQ(TrailDropPoint(17), 8);
    EXPECT_EQ(TrailDropPoint(18), 9);
    // The trail's own lane is left out and the nearer lane comes first. For a single drop beside
    // the middle lane, the flag picks lane 1 over lane -1.
    EXPECT_EQ(DropLanes(-1, 2, false), (std::vector<int>{0, 1}));
    EXPECT_EQ(DropLanes(1, 2, false), (std::vector<int>{0, -1}));
    EXPECT_EQ(DropLanes(0, 2, false), (std::vector<int>{-1, 1}));
    EXPECT_EQ(DropLanes(1, 1, true), (std::vector<int>{0}));
    EXPECT_EQ(DropLanes(0, 1, true), (std::vector<int>{1}));
    EXPECT_EQ(DropLanes(0, 1, false), (std::vector<int>{-1}));
}

}  // namespace
}  // namespace quorvane
