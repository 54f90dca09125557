#pragma once
/// The follow camera, on the main camera. In the menu the camera's own animator drives it; once that animator
/// reaches its run state ("CameraMenuRun") this component takes over and keeps the camera at a smoothed offset
/// and angle from the hero, damping its height near the ground. The hero changes the offset, the smoothing and
/// the following itself during lane changes, jumps, flights, gates and scene changes.
///
/// Lives as long as its scene's camera. Every activation starts polling for the hand-over again.
#include <string_view>

#include "engine/scene/component.h"

namespace quorvane {

class CameraController : public engine::Component {
public:
    float timeFollow = 0.25f;  ///< Smoothing: each frame the camera covers frame time / timeFollow of the way.
    float originTimeFollow = 0.25f;
    engine::Vec3 originDeltaPoint{0};
    engine::Vec3 originDeltaAngle{0};
    engine::Vec3 originPoint{0};  ///< The menu pose, and the follow offset once following starts.
    engine::Vec3 originAngle{0};
    engine::Vec3 deltaPoint{0};  ///< Offset from the followed object.
    engine::Vec3 deltaAngle{0};  ///< Added to the followed object's Euler angles.
    bool mesStartFollow = false;
    engine::Ref<engine::Node> objectFollow;
    float heightBasic = -1;      ///< Ground height the damping measures from.
    float heightUnder = -20.7f;  ///< Used instead while the followed object is below `heightBasic`.
    float numConver = 3.5f;      ///< Damping divisor.
    float heightMaxAllow = 15;   ///< Damping applies up to this height above the ground.
    bool allowFollow = true;

    static void Describe(engine::Fields<CameraController>& fields);

    /// The return to the menu: the menu pose again, and polling for the hand-over.
    void CallStart();
    void ResetPointAngle();
    void StartAllowFollow() { allowFollow = true; }
    void StopAllowFollow() { allowFollow = false; }
    /// Holds the camera at a pose for `timeStay` seconds, then follows again with smoothing `newTimeFollow`.
    void SetPointAngle(engine::Vec3 newPoint, engine::Vec3 newAngle, float timeStay, float newTimeFollow);
    void UpdateDeltaPoint(engine::Vec3 addPoint, engine::Vec3 addAngle);
    void ResetDeltaPoint();
    void ResetTimeFollow() { timeFollow = originTimeFollow; }
    /// The ground height the damping and the hero's jumps measure from.
    float GetHeightBasicNow() const;
    float GetOriginTimeFollow() const { return originTimeFollow; }
    void SetObjectFollow(engine::Node* newObject) { objectFollow = newObject; }

    /// The camera controller of the world's active camera, if any.
    static CameraController* Find(engine::World& world);

    static constexpr std::string_view kRunState = "CameraMenuRun";

private:
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrameEnd() override;

    void PollHandOver();
    void CheckDoneAnimation();
};

}  // namespace quorvane
