/*
 * Checks FindWayThrough on small made-up courses 100 units long. The helpers build solids whose
 * heights each fall under a different rule, Track wraps them in a course, and a table pairs each
 * course with the expected answer. A second test looks at the wording of a failure.
 */
#include <gtest/gtest.h>

#include "way_through.h"

namespace harbour_test {
namespace {

using engine::Vec3;

// The solid is 4 wide about the lane's middle, so it never touches the runner's strip in the next
// lane, which begins 4.5 away.
Solid Box(int lane, float z, float length, float bottom, float top) {
    const float x = 5.0f * static_cast<float>(lane);
    return {Vec3(x - 2, bottom, z), Vec3(x + 2, top, z + length)};
}
Solid Wall(int lane, float z) { return Box(lane, z, 1.6f, 0, 6.6f); }
Solid Low(int lane, float z) { return Box(lane, z, 0.7f, 0, 1.2f); }
// At 0.6 deep it is longer than the half-unit step, so at least one sampled depth falls inside it.
Solid High(int lane, float z) { return Box(lane, z, 0.6f, 1.65f, 2.95f); }
Solid Train(int lane, float z, float length) { return Box(lane, z, length, 0.3f, 4.4f); }
Solid Ramp(int lane, float z) {
    Solid s = Box(lane, z, 10, 0, 4.4f);
    s.ramp = true;
    return s;
}
// With a reach above 0 its top no longer serves as a roof, unlike that of a standing train.
Solid Oncoming(int lane, float z, float reach) {
    Solid s = Train(lane, z, 24.6f);
    s.reach = reach;
    return s;
}

Course Track(std::vector<Solid> solids, int firstLane = -1, int lastLane = 1) {
    return {0, 100, firstLane, lastLane, std::move(solids)};
}

// Lane changes of 12 decide several cases. From lane -1 to lane 1 takes 24, which fits before
// walls at 30 but not before walls at 8. Outer walls at 90 end at 91.6, too late for another
// change outward before 100.
TEST(WayThrough, FollowsJumpsRollsLaneChangesAndRoofs) {
    const struct {
        const char* what;
        Course course;
        bool through;
    } cases[] = {
        {"an empty track", Track({}), true},
        {"walls across every lane", Track({Wall(-1, 50), Wall(0, 50), Wall(1, 50)}), false},
        {"low barriers across every lane", Track({Low(-1, 50), Low(0, 50), Low(1, 50)}), true},
        {"high barriers across every lane", Track({High(-1, 50), High(0, 50), High(1, 50)}), true},
        {"a low and a high barrier in one place",
         Track({Low(-1, 50), High(-1, 50), Low(0, 50), High(0, 50), Low(1, 50), High(1, 50)}), false},
        {"one lane left open, far enough to reach", Track({Wall(-1, 30), Wall(0, 30)}), true},
        {"one lane left open, too near to reach from the far side", Track({Wall(-1, 8), Wall(0, 8)}), false},
        {"trains across every lane", Track({Train(-1, 40, 24.6f), Train(0, 40, 24.6f), Train(1, 40, 24.6f)}), false},
        {"trains across every lane, a ramp onto the middle one",
         Track({Train(-1, 40, 24.6f), Ramp(0, 30), Train(0, 40, 24.6f), Train(1, 40, 24.6f)}), true},
        {"a roof run that ends over a wall",
         Track({Train(-1, 40, 24.6f), Ramp(0, 30), Train(0, 40, 24.6f), Train(1, 40, 24.6f), Wall(-1, 66), Wall(0, 66),
                Wall(1, 66)}),
         false},
        {"an open lane that an oncoming train sweeps", Track({Wall(-1, 40), Oncoming(0, 70, 40), Wall(1, 40)}), false},
        {"a standing train where the oncoming one would be", Track({Wall(-1, 40), Train(0, 70, 24.6f), Wall(1, 40)}),
         true},
        {"five lanes, the outer ones open to the end", Track({}, -2, 2), false},
        {"five lanes, the outer ones closed before the end", Track({Wall(-2, 90), Wall(2, 90)}, -2, 2), true},
    };
    for (const auto& c : cases) EXPECT_EQ(FindWayThrough(c.course).through, c.through) << c.what;
}

// Depth 50 is the first closed one, so the furthest reached is 49.5; the search text matches its
// beginning.
TEST(WayThrough, SaysWhereTheWayEnds) {
    const Verdict verdict = FindWayThrough(Track({Wall(-1, 50), Wall(0, 50), Wall(1, 50)}));
    EXPECT_NE(verdict.why.find("depth 49"), std::string::npos) << verdict.why;
}

}  // namespace
}  // namespace harbour_test
