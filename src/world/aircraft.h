#pragma once
/// Aircraft that fly past the track now and then: the controller on the main camera wakes one at random every few
/// seconds, and each aircraft flies one of its paths from start to end, with a sound as it comes by.
#include <vector>

#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

/// One flight path.
struct PointStartEnd {
    engine::Vec3 pointStart{0};
    engine::Vec3 pointEnd{0};
    bool speedFollow = false;  ///< The aircraft also moves with the world's speed.

    static void Describe(engine::Fields<PointStartEnd>& fields) {
        fields.Value("pointStart", &PointStartEnd::pointStart);
        fields.Value("pointEnd", &PointStartEnd::pointEnd);
        fields.Value("speedFollow", &PointStartEnd::speedFollow);
    }
};

class PlaneFly : public engine::Component {
public:
    std::vector<PointStartEnd> listPath;
    ClipRef audioComming;
    float rangeAudioComming = 10;
    float speedStandar = 20;  ///< Units a second.
    int indexPath = 0;
    bool startFly = false;
    bool checkPlayAudio = false;
    bool playedAudio = false;

    static void Describe(engine::Fields<PlaneFly>& fields);

    /// Starts a flight along a path drawn at random.
    void CallStart();
    /// Units a second along the current path.
    float Speed() const;

private:
    void OnFrame() override;
    void Fly(float dt);
};

class PlaneController : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> listPlane;
    float timeCheck = 10;
    int percentShow = 100;

    static void Describe(engine::Fields<PlaneController>& fields);

    /// (Re)starts the wake-up timer "CallPlane".
    void CallPlaneStart();
    void RemoveCallPlane();
    /// Hides every aircraft.
    void RemoveAllPlane();
    /// Wakes one resting aircraft, by chance; then waits again.
    void CallPlane();

private:
    /// The controller sits on the main page's camera: aircraft come while that page shows.
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace quorvane
