/*
 * Decides whether a runner can get through a course by laying a grid over it and spreading
 * reachable states along that grid. Grid looks at the solids every half unit of depth in each
 * lane, notes whether the ground, a ramp or a roof would hold him there, then joins roofs across
 * short gaps. Explore carries the states forward from one entry lane. FindWayThrough runs it for
 * the entry lanes in turn, returns at the first that gets stuck, and judges the lanes left open at
 * the far end last.
 */
#include "way_through.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace harbour_test {

namespace {

constexpr float kStep = 0.5f;  ///< Depth between two looks at the course.
constexpr float kLaneSpacing = 5;
constexpr float kHalfWidth = 0.5f;  ///< Half the runner's width.
constexpr float kJumpableTop = 1.3f;
constexpr float kRollableBottom = 1.6f;
constexpr float kOverheadBottom = 2.4f;
constexpr float kRoofTop = 3.5f;
constexpr float kRoofHighest = 5;  ///< Anything taller stands in the way of a runner on a roof.
constexpr float kRoofGap = 5;
constexpr float kLaneChange = 12;
constexpr int kLastNarrowLane = 1;  ///< Lanes -1 to 1 are on every piece.

/// What one lane holds at one depth.
struct Cell {
    // Ground and roof are judged apart and can both be true, as in a bridged gap between two
    // trains with nothing on the ground.
    bool groundOpen = false;
    bool ramp = false;
    bool roof = false;
};

class Grid {
public:
    // Both ends are sampled: a course from 0 to 100 gives 200 steps and so 201 depths.
    explicit Grid(const Course& c)
        : course(c),
          depths(static_cast<int>(std::floor((c.farEnd - c.nearEnd) / kStep)) + 1),
          lanes(c.lastLane - c.firstLane + 1),
          cells(static_cast<size_t>(depths * lanes)) {
        for (int i = 0; i < depths; ++i)
            for (int lane = c.firstLane; lane <= c.lastLane; ++lane) At(i, lane) = Look(Depth(i), lane);
        // Bridging looks ahead to the next roof in a lane, so it has to wait until the cells are
        // filled.
        BridgeRoofGaps();
    }

    int Depths() const { return depths; }
    float Depth(int i) const { return course.nearEnd + kStep * static_cast<float>(i); }
    bool HasLane(int lane) const { return lane >= course.firstLane && lane <= course.lastLane; }
    const Cell& At(int i, int lane) const { return cells[Index(i, lane)]; }

private:
    Cell& At(int i, int lane) { return cells[Index(i, lane)]; }
    // There is no range check here; a lane from outside the course must be turned away with
    // HasLane first.
    size_t Index(int i, int lane) const { return static_cast<size_t>(i * lanes + lane - course.firstLane); }

    Cell Look(float z, int lane) const {
        const float left = kLaneSpacing * static_cast<float>(lane) - kHalfWidth;
        const float right = left + 2 * kHalfWidth;
        Cell cell;
        bool jump = false, roll = false, block = false, roofBlocked = false;
        for (const Solid& s : course.solids) {
            // Touching edges count as overlap. The reach stretches only the near side: a solid at
            // 70 with a reach of 40 counts from depth 30 on.
            if (s.max.x < left || s.min.x > right || z < s.min.z - s.reach || z > s.max.z) continue;
            if (s.ramp) {
                cell.ramp = cell.roof = true;
                continue;
            }
            // A solid with a reach gives no roof, however high its top.
            if (s.max.y >= kRoofTop && s.max.y <= kRoofHighest && s.reach == 0 && z >= s.min.z) cell.roof = true;
            // Headroom is reckoned from the highest roof, 5 + 2.4 = 7.4: a solid from 0 to 6.6
            // blocks the roof level, one that begins at 7.4 doesn't.
            if (s.max.y > kRoofHighest && s.min.y < kRoofHighest + kOverheadBottom) roofBlocked = true;
            // The top is tested first, so a low solid can be jumped wherever its bottom is. One
            // from 1.65 to 2.95 fails that test, isn't high enough to pass overhead, and must be
            // rolled under.
            if (s.max.y <= kJumpableTop)
                jump = true;
            else if (s.min.y >= kOverheadBottom)
                continue;
            else if (s.min.y >= kRollableBottom)
                roll = true;
            else
                block = true;
        }
        // He can't jump and roll at the same depth, so needing both closes the ground. A ramp
        // closes it too, which leaves him only the roof level there.
        cell.groundOpen = !block && !(jump && roll) && !cell.ramp;
        // Applied after the loop because the solids come in no set order: a tall one must win over
        // a roof or ramp found after it.
        if (roofBlocked) cell.roof = cell.ramp = false;
        return cell;
    }

    /// A roof stays a roof across a short gap: the runner sails over it before he has dropped far.
    void BridgeRoofGaps() {
        const int gap = static_cast<int>(kRoofGap / kStep);
        for (int lane = course.firstLane; lane <= course.lastLane; ++lane) {
            int lastRoof = -1;
            for (int i = 0; i < depths; ++i) {
                if (!At(i, lane).roof) continue;
                // The gap is 10 steps: roofs at indices 20 and 30 are joined by filling 21 to 29,
                // while 20 and 31 stay apart. The filled cells lie behind i, so they never count
                // as the start of another bridge.
                if (lastRoof >= 0 && i - lastRoof <= gap)
                    for (int k = lastRoof + 1; k < i; ++k) At(k, lane).roof = true;
                lastRoof = i;
            }
        }
    }

    // Held by reference, so the course must outlive the grid. The order of these members matters
    // too: cells is sized from depths and lanes.
    const Course& course;
    int depths;
    int lanes;
    std::vector<Cell> cells;
};

enum Level { kGround = 0, kRoof = 1 };

bool Holds(const Cell& cell, Level level) { return level == kGround ? cell.groundOpen : cell.roof; }

/// Every state a runner entering in `entry` can reach, walking the depths in order.
std::vector<std::vector<bool>> Explore(const Grid& grid, const Course& course, int entry) {
    const int lanes = course.lastLane - course.firstLane + 1;
    const int change = static_cast<int>(kLaneChange / kStep);
    std::vector<std::vector<bool>> reached(static_cast<size_t>(grid.Depths()),
                                           std::vector<bool>(static_cast<size_t>(lanes * 2), false));
    auto mark = [&](int i, int lane, Level level) {
        reached[static_cast<size_t>(i)][static_cast<size_t>((lane - course.firstLane) * 2 + level)] = true;
    };
    auto has = [&](int i, int lane, Level level) {
        return reached[static_cast<size_t>(i)][static_cast<size_t>((lane - course.firstLane) * 2 + level)];
    };
    // He comes in on the ground, so a roof without a ramp at the first depth doesn't let him in.
    const Cell& first = grid.At(0, entry);
    if (first.groundOpen) mark(0, entry, kGround);
    if (first.ramp) mark(0, entry, kRoof);

    // One pass is enough, because a state only ever marks greater depths: the next one, or the one
    // 24 steps on where a lane change ends.
    for (int i = 0; i < grid.Depths(); ++i) {
        for (int lane = course.firstLane; lane <= course.lastLane; ++lane) {
            for (Level level : {kGround, kRoof}) {
                if (!has(i, lane, level)) continue;
                if (i + 1 < grid.Depths()) {
                    const Cell& next = grid.At(i + 1, lane);
                    // This is also the drop from a roof, since the level he comes from isn't
                    // asked.
                    if (next.groundOpen) mark(i + 1, lane, kGround);
                    if (next.roof && (level == kRoof || next.ramp)) mark(i + 1, lane, kRoof);
                }
                for (int side : {-1, 1}) {
                    const int target = lane + side;
                    if (!grid.HasLane(target)) continue;
                    const int end = i + change;
                    if (end >= grid.Depths()) continue;  // a change still under way lands in the next piece
                    for (Level into : {kGround, kRoof}) {
                        if (into == kRoof && level == kGround) continue;
                        bool holds = true;
                        // Checks 25 depths, both ends included. The old lane must hold him at his
                        // present level and the new one at the level he lands on.
                        for (int k = i; k <= end && holds; ++k)
                            holds = Holds(grid.At(k, lane), level) && Holds(grid.At(k, target), into);
                        if (holds) mark(end, target, into);
                    }
                }
            }
        }
    }
    return reached;
}

}  // namespace

Verdict FindWayThrough(const Course& course) {
    const Grid grid(course);
    const int last = grid.Depths() - 1;
    std::vector<bool> endOpen(static_cast<size_t>(course.lastLane - course.firstLane + 1), false);
    for (int entry = -kLastNarrowLane; entry <= kLastNarrowLane; ++entry) {
        if (!grid.HasLane(entry)) continue;
        const auto reached = Explore(grid, course, entry);
        // Stays -1 if the entry lane has neither open ground nor a ramp at the first depth, which
        // picks the first message.
        int furthest = -1;
        for (int i = 0; i <= last; ++i)
            if (std::find(reached[static_cast<size_t>(i)].begin(), reached[static_cast<size_t>(i)].end(), true) !=
                reached[static_cast<size_t>(i)].end())
                furthest = i;
        if (furthest < last)
            return {false, furthest < 0
                               ? fmt::format("lane {} is closed where the piece begins", entry)
                               : fmt::format("from lane {} every way ends at depth {}", entry, grid.Depth(furthest))};
        for (int lane = course.firstLane; lane <= course.lastLane; ++lane)
            if (reached[static_cast<size_t>(last)][static_cast<size_t>((lane - course.firstLane) * 2)] ||
                reached[static_cast<size_t>(last)][static_cast<size_t>((lane - course.firstLane) * 2 + 1)])
                endOpen[static_cast<size_t>(lane - course.firstLane)] = true;
    }
    // Either level counts as open here, and one entry lane that leads to an outer lane is enough
    // to fail the course.
    for (int lane = course.firstLane; lane <= course.lastLane; ++lane)
        if (std::abs(lane) > kLastNarrowLane && endOpen[static_cast<size_t>(lane - course.firstLane)])
            return {false,
                    fmt::format("lane {} is still open at the far end, where a narrower piece may follow", lane)};
    return {};
}

}  // namespace harbour_test
