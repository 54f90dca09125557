#pragma once
/// Frames the showroom's stand for any window from 9:21 to 3:4: the camera's field of view and height follow the
/// canvas's height, so the subject (stand and wearer) always fills the free band between the page's top bar and
/// its buy row, never larger than it looks on a tall phone, and sits at the same place across the band.
///
/// On a page's camera; it changes only that camera and lives as long as it.
#include "engine/scene/component.h"

namespace quorvane {

class ShowroomFraming : public engine::Component {
public:
    float subjectBottom = 0.5f;  ///< World height of the stand's front edge.
    float subjectTop = 5.1f;     ///< World height of the tallest wearer's top.
    float subjectX = 2000;       ///< World x the subject stands on.
    float screenX = 70;          ///< Where the subject's middle lies, in canvas units right of the centre.
    float bandBottom = 262;      ///< Canvas units above the bottom that the page keeps for its rows.
    float bandTop = 140;         ///< Canvas units below the top that the page keeps for its bar and tabs.
    float maxUnitsPerMeter = 114;

    static void Describe(engine::Fields<ShowroomFraming>& fields);

    /// The camera's vertical field of view (degrees) and its height for a canvas `canvasHeight` units high, with
    /// the camera `distance` in front of the subject.
    struct Framing {
        float fov, height, x;
    };
    Framing FrameFor(float canvasHeight, float distance) const;

private:
    void OnFrame() override;
};

}  // namespace quorvane
