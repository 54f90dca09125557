#pragma once
// Whether a runner can get through a track piece, judged from its solid colliders alone.
//
// The rule: the runner is a strip 1 wide centred on his lane (x = 5 × lane) and runs from the piece's near end
// to its far end. At each depth he is either on the ground or on a roof:
//  - on the ground a lane is open where every solid it touches can be jumped (top at most 1.3), or every one
//    can be rolled under (bottom from 1.6) or passes overhead (bottom from 2.4); a ramp's foot takes him up
//    onto the roof level;
//  - on a roof (a ramp, or a standing obstacle whose top is from 3.5 to 5) he may run on across gaps of at most
//    5, or drop to the ground wherever the ground is open; anything taller stands in his way up there;
//  - a lane change takes 12 units of depth, over which both lanes must hold him (from a roof he may change down
//    into an open ground lane, never up onto a roof);
//  - an oncoming obstacle sweeps its lane toward him: its lane counts as blocked from `reach` before its near
//    end to its far end.
// He may enter in any of lanes -1, 0 and 1 on the ground (where every piece ends), and each of those must have
// a way through. At the far end he may stand only in lanes -1, 0 and 1, so that any piece can follow.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace harbour_test {

struct Solid {
    engine::Vec3 min{0};
    engine::Vec3 max{0};
    bool ramp = false;  ///< A sloping surface that lifts the runner onto the roof level.
    float reach = 0;    ///< How far toward the runner it sweeps its lane before he meets it.
};

struct Course {
    float nearEnd = 0;  ///< Depth where the runner enters.
    float farEnd = 0;
    int firstLane = -1;
    int lastLane = 1;
    std::vector<Solid> solids;
};

struct Verdict {
    bool through = true;
    std::string why;  ///< For a failure: which entry lane got stuck and where, or which lane is left open.
};

Verdict FindWayThrough(const Course& course);

}  // namespace harbour_test
