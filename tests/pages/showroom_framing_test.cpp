// The showroom's framing: the stand lands on the buy row's top edge and the wearer fits under the top bar in every
// window from 3:4 to 9:21, without growing past its tall-phone size.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"
#include "pages/showroom_framing.h"

namespace quorvane {
namespace {

/// Canvas units above the canvas's bottom where a world height shows, for a camera looking straight ahead.
float UnitsAt(const ShowroomFraming::Framing& framing, float canvasHeight, float distance, float worldY) {
    const float halfView = distance * std::tan(glm::radians(framing.fov / 2));
    return canvasHeight / 2 + (worldY - framing.height) / halfView * (canvasHeight / 2);
}

TEST(ShowroomFraming, TheSubjectFillsTheFreeBandOfEveryWindow) {
    ShowroomFraming framing;
    constexpr float kDistance = 13.5f;
    for (float canvasHeight : {640.0f, 853.0f, 1120.0f}) {
        SCOPED_TRACE(canvasHeight);
        const auto f = framing.FrameFor(canvasHeight, kDistance);
        EXPECT_NEAR(UnitsAt(f, canvasHeight, kDistance, framing.subjectBottom), framing.bandBottom, 0.5f);
        const float top = UnitsAt(f, canvasHeight, kDistance, framing.subjectTop);
        EXPECT_LE(top, canvasHeight - framing.bandTop + 0.5f);
        const float perMeter = (top - framing.bandBottom) / (framing.subjectTop - framing.subjectBottom);
        EXPECT_LE(perMeter, framing.maxUnitsPerMeter + 0.01f);
    }
    // A short window shrinks the subject to its band; a tall one stops at the size it has on a tall phone.
    const auto shortWindow = framing.FrameFor(640, kDistance), tallWindow = framing.FrameFor(1120, kDistance);
    EXPECT_GT(shortWindow.fov, 40);
    EXPECT_NEAR(UnitsAt(tallWindow, 1120, kDistance, framing.subjectTop) - framing.bandBottom,
                framing.maxUnitsPerMeter * (framing.subjectTop - framing.subjectBottom), 0.5f);
}

}  // namespace
}  // namespace quorvane
