#pragma once
/// Small scripts that keep the scenery alive: lights that blink, signals that change colour, props that swap their
/// look, things that spin or pulse, animations fired at random and clip sequences played in a loop. Each lives on
/// the scenery object it moves, runs by itself while that object is active, and re-arms its timers whenever the
/// object is shown again (timers keep firing on an inactive node, so each script cancels its own when hidden).
///
/// A "material" here is a look node: a node whose mesh renderer's tint is the colour a mesh takes on.
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

/// Random draws for decoration, both ends included. Scenery draws from a sequence of its own, so that how often a
/// light blinks or an aircraft comes never changes what the track lays or the run plays.
float SceneryRange(float min, float max);
int SceneryRange(int min, int max);

/// Copies a look's tint onto a mesh renderer; a missing look or renderer is skipped.
void ApplyLook(engine::MeshRenderer* mesh, const MaterialRef& look);

/// Sets a trigger on an animator at random intervals while the object, its parent and the main game are shown.
class CallAniRandom : public engine::Component {
public:
    engine::Ref<engine::Animator> myAnimator;
    std::string nameTrigger = "TriPlay";
    std::pair<float, float> timeRandom{1, 5};

    static void Describe(engine::Fields<CallAniRandom>& fields);
    void PlayAnimation();

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// A pair of lights that swap red and blue every `timeBlink` seconds (a warning beacon, a car's roof lights).
class ChangeLightCar : public engine::Component {
public:
    MaterialRef matRed;
    MaterialRef matBlue;
    engine::Ref<engine::MeshRenderer> meshA;
    engine::Ref<engine::MeshRenderer> meshB;
    float timeBlink = 2;
    bool rightLight = true;

    static void Describe(engine::Fields<ChangeLightCar>& fields);
    void ChangeMaterial();

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// A signal that runs red, green, (yellow,) red at random intervals on its own mesh.
class ChangeLightFence : public engine::Component {
public:
    MaterialRef lightRed;
    MaterialRef lightGreen;
    MaterialRef lightYellow;  ///< Optional: without it the signal alternates red and green.
    std::pair<float, float> timeChange{5, 10};
    int indexMat = 0;  ///< Kept for scene data; a mesh here has one look.
    bool lightRedNow = true;
    bool lightYellowNow = false;
    engine::Ref<engine::MeshRenderer> myMesh;

    static void Describe(engine::Fields<ChangeLightFence>& fields);
    void UpdateNewLight();

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// Shows one object of a list at a time, moving on to the next at random intervals (a flag that flaps, a sign
/// that flickers). The first change shows entry 1.
class ChangeMesh : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> listMesh;
    std::pair<float, float> timeChange{1, 3};
    int indexNow = 0;

    static void Describe(engine::Fields<ChangeMesh>& fields);
    void ChangeMeshNow();

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// Yaws an effect (streaks that rush past the camera) by the screen's shape, so that they cross a wide screen more
/// sideways than a narrow one; any tilt is removed. Runs every frame while its object is active.
class RotateParticleSpeed : public engine::Component {
public:
    float numChange = 15;  ///< How far the yaw moves between a square screen and a 3:5 one, in degrees.

    static void Describe(engine::Fields<RotateParticleSpeed>& fields);

private:
    void OnFrame() override;
};

/// The yaw of a `RotateParticleSpeed` on a screen of `aspect` (width over height): -140 at 3:5, within -145..-110.
float ParticleYawForAspect(float aspect, float numChange);

/// Spins about its own z axis and pulses its scale between its start scale - 2 and + 2.
class RotateQuads : public engine::Component {
public:
    float speedRotate = 100;
    bool scaleEffect = true;
    float speedScale = 10;
    float numScale = 0;
    bool grow = true;
    engine::Vec3 originScale{1};

    static void Describe(engine::Fields<RotateQuads>& fields);

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Spins about an axis of its own at a steady speed (wind pumps, fans, propellers).
class RotatingScript : public engine::Component {
public:
    float xRotation = 0;
    float yRotation = 1;
    float zRotation = 0;
    float SpeedRotation = 700;

    static void Describe(engine::Fields<RotatingScript>& fields);

private:
    void OnFrame() override;
};

/// Stands upright and turns its yaw by a curve of time (a weather vane, a searchlight sweep).
class Rotator : public engine::Component {
public:
    engine::AnimationCurve curve;
    float speed = 1;
    float time = 0;

    static void Describe(engine::Fields<Rotator>& fields);

private:
    void OnFrame() override;
};

/// Plays the states of its animator one after another in a fixed order, over and over, while the main game shows.
class RunAnimationWings : public engine::Component {
public:
    std::vector<std::string> listAnimations;  ///< State names.
    std::vector<int> listIndex;               ///< The play order, as indexes into listAnimations.
    float speedAni = 1;
    engine::Ref<engine::Animator> myAnimation;
    int indexRun = 0;
    bool mesRun = false;

    static void Describe(engine::Fields<RunAnimationWings>& fields);
    void PlayAni();

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
};

}  // namespace quorvane
