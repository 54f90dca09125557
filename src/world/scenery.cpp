/*
 * Animates decoration in two ways: named timers change looks and fire animator triggers, and
 * per-frame methods turn nodes, pulse them or step through clips. Timer components arm their timer
 * in OnActivate and cancel it under the same name in OnDeactivate. Those with random intervals use
 * a one-shot timer that its callback arms again with a new delay, while ChangeLightCar repeats at
 * a fixed one. The random delays come from one shared generator, and looks are applied through
 * ApplyLook.
 */
#include "world/scenery.h"

#include <algorithm>
#include <random>

#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "state/modules.h"

namespace quorvane {
namespace {

// The fixed seed repeats the same raw sequence in each run, but who gets which number depends on
// the order in which components ask. The generator is created on first use.
std::mt19937& SceneryGenerator() {
    static std::mt19937 generator(20261229u);
    return generator;
}

float Draw(const std::pair<float, float>& range) { return SceneryRange(range.first, range.second); }

constexpr float kPulseLimit = 2;  // RotateQuads grows and shrinks this far from its start scale

}  // namespace

float SceneryRange(float min, float max) {
    // The negated test also catches NaN, for which any comparison is false. Equal or reversed
    // bounds give min, so the distribution never receives a reversed range.
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(SceneryGenerator());
}

// Both ends can be drawn: (0, 2) gives 0, 1 or 2. The argument types choose between this and the
// float version.
int SceneryRange(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max)(SceneryGenerator());
}

// Copies nothing but the tint, read from the renderer on the look's own node. A null mesh, an
// unset look or a look without a renderer leaves the mesh as it is.
void ApplyLook(engine::MeshRenderer* mesh, const MaterialRef& look) {
    if (!mesh || !look) return;
    if (const auto* source = look->Get<engine::MeshRenderer>()) mesh->tint = source->tint;
}

// --- random animation ----------------------------------------------------------------------------------------------

void CallAniRandom::Describe(engine::Fields<CallAniRandom>& fields) {
    fields.Link("myAnimator", &CallAniRandom::myAnimator);
    fields.Value("nameTrigger", &CallAniRandom::nameTrigger);
    fields.Value("timeRandom", &CallAniRandom::timeRandom);
}

void CallAniRandom::OnActivate() {
    // The first trigger waits for a random delay as well, so copies activated together need not
    // move in step.
    After("PlayAnimation", Draw(timeRandom), [this] { PlayAnimation(); });
}

void CallAniRandom::OnDeactivate() { CancelTimer("PlayAnimation"); }

void CallAniRandom::PlayAnimation() {
    const engine::Node* parent = GetNode().Parent();
    // A missing parent or an unset main game container does not count as hidden.
    const bool shown = GetNode().Active() && (!parent || parent->Active()) &&
                       (!Modules::containMainGame || Modules::containMainGame->Active());
    if (shown && myAnimator) myAnimator->SetTrigger(nameTrigger);
    // Armed again even when nothing was shown, so the animation resumes by itself once the node
    // and its surroundings are visible.
    After("PlayAnimation", Draw(timeRandom), [this] { PlayAnimation(); });
}

// --- blinking lights -----------------------------------------------------------------------------------------------

void ChangeLightCar::Describe(engine::Fields<ChangeLightCar>& fields) {
    fields.Link("matRed", &ChangeLightCar::matRed);
    fields.Link("matBlue", &ChangeLightCar::matBlue);
    fields.Link("meshA", &ChangeLightCar::meshA);
    fields.Link("meshB", &ChangeLightCar::meshB);
    fields.Value("timeBlink", &ChangeLightCar::timeBlink);
    fields.Value("rightLight", &ChangeLightCar::rightLight);
}

void ChangeLightCar::OnActivate() {
    // The first change comes after one full timeBlink; until then both meshes keep the look they
    // had.
    Every("ChangeMaterial", timeBlink, timeBlink, [this] { ChangeMaterial(); });
}

void ChangeLightCar::OnDeactivate() { CancelTimer("ChangeMaterial"); }

void ChangeLightCar::ChangeMaterial() {
    // The two meshes get opposite looks: with rightLight true, A turns red and B blue, and
    // flipping the flag swaps them on the next call.
    ApplyLook(meshA.Get(), rightLight ? matRed : matBlue);
    ApplyLook(meshB.Get(), rightLight ? matBlue : matRed);
    rightLight = !rightLight;
}

// --- signals -------------------------------------------------------------------------------------------------------

void ChangeLightFence::Describe(engine::Fields<ChangeLightFence>& fields) {
    fields.Link("lightRed", &ChangeLightFence::lightRed);
    fields.Link("lightGreen", &ChangeLightFence::lightGreen);
    fields.Link("lightYellow", &ChangeLightFence::lightYellow);
    fields.Value("timeChange", &ChangeLightFence::timeChange);
    fields.Value("indexMat", &ChangeLightFence::indexMat);
}

void ChangeLightFence::OnActivate() {
    // Each activation starts again at red, wherever the cycle stood when the object was switched
    // off.
    lightRedNow = true;
    lightYellowNow = false;
    myMesh = GetNode().Get<engine::MeshRenderer>();
    ApplyLook(myMesh.Get(), lightRed);
    After("UpdateNewLight", Draw(timeChange), [this] { UpdateNewLight(); });
}

void ChangeLightFence::OnDeactivate() { CancelTimer("UpdateNewLight"); }

// Two flags hold the state: lightRedNow means red, lightYellowNow means yellow, and neither means
// green. The cycle is red, green, yellow, red, or just red and green when lightYellow is not set.
// Each colour lasts for its own draw from timeChange.
void ChangeLightFence::UpdateNewLight() {
    // A lost or missing renderer is looked up again; if there is none, the states still advance
    // and ApplyLook does nothing.
    if (!myMesh) myMesh = GetNode().Get<engine::MeshRenderer>();
    if (lightRedNow) {  // red -> green
        lightRedNow = false;
        lightYellowNow = false;
        ApplyLook(myMesh.Get(), lightGreen);
    } else if (!lightYellowNow && lightYellow) {  // green -> yellow
        lightYellowNow = true;
        ApplyLook(myMesh.Get(), lightYellow);
    } else {  // green or yellow -> red
        lightRedNow = true;
        lightYellowNow = false;
        ApplyLook(myMesh.Get(), lightRed);
    }
    After("UpdateNewLight", Draw(timeChange), [this] { UpdateNewLight(); });
}

// --- swapping looks ------------------------------------------------------------------------------------------------

void ChangeMesh::Describe(engine::Fields<ChangeMesh>& fields) {
    fields.Value("listMesh", &ChangeMesh::listMesh);
    fields.Value("timeChange", &ChangeMesh::timeChange);
}

void ChangeMesh::OnActivate() {
    After("ChangeMeshNow", Draw(timeChange), [this] { ChangeMeshNow(); });
}

void ChangeMesh::OnDeactivate() { CancelTimer("ChangeMeshNow"); }

void ChangeMesh::ChangeMeshNow() {
    if (!listMesh.empty()) {
        // All entries go off before one comes on, so at most one is shown whatever was active at
        // the start. An unset entry keeps its turn and shows nothing for that interval.
        for (const auto& mesh : listMesh)
            if (mesh) mesh->SetActive(false);
        // The index moves before it is used and wraps at the end: with three meshes, 2 is followed
        // by 0.
        indexNow = (indexNow + 1) % static_cast<int>(listMesh.size());
        if (const auto& shown = listMesh[static_cast<size_t>(indexNow)]) shown->SetActive(true);
    }
    After("ChangeMeshNow", Draw(timeChange), [this] { ChangeMeshNow(); });
}

// --- spinners ------------------------------------------------------------------------------------------------------

// --- streaks that follow the screen's shape
// ---------------------------------------------------------------------------

float ParticleYawForAspect(float aspect, float numChange) {
    constexpr float kBaseYaw = -140;
    constexpr float kAspectGain = 5.0f / 3.0f;  // a 3:5 screen (480 x 800) gives the base yaw
    constexpr float kMostBack = -145;
    constexpr float kMostSide = -110;
    // With numChange 30, an aspect of 0.6 gives -140 - 30 + 30 = -140 and 0.75 gives -140 - 30 +
    // 37.5 = -132.5. A narrow 0.45 would give -147.5 and is held at -145.
    return std::clamp(kBaseYaw - numChange + numChange * aspect * kAspectGain, kMostBack, kMostSide);
}

void RotateParticleSpeed::Describe(engine::Fields<RotateParticleSpeed>& fields) {
    fields.Value("numChange", &RotateParticleSpeed::numChange);
}

void RotateParticleSpeed::OnFrame() {
    const auto* ui = GetWorld().Service<engine::UiSystem>();
    if (!ui) return;
    const engine::Vec2 screen = ui->ScreenPixels();
    // Without a usable size the last yaw stays; the test on y also prevents a division by zero.
    if (screen.x <= 0 || screen.y <= 0) return;
    // Worked out anew each frame, so a change of the screen's size is followed at once.
    const float yaw = ParticleYawForAspect(screen.x / screen.y, numChange);
    GetNode().SetEuler(engine::Vec3(0, yaw, 0));
}

void RotateQuads::Describe(engine::Fields<RotateQuads>& fields) {
    fields.Value("speedRotate", &RotateQuads::speedRotate);
    fields.Value("scaleEffect", &RotateQuads::scaleEffect);
    fields.Value("speedScale", &RotateQuads::speedScale);
}

// The pulse is added to this scale, so it has to be read before OnFrame first writes the node's
// scale.
void RotateQuads::OnStart() { originScale = GetNode().LocalScale(); }

void RotateQuads::OnFrame() {
    const float dt = GetWorld().GetTime().deltaTime;
    engine::Node& node = GetNode();
    // Multiplying on the right turns the quad about its own Z axis, however it is tilted.
    node.SetLocalRotation(node.LocalRotation() * glm::angleAxis(glm::radians(speedRotate * dt), engine::Vec3(0, 0, 1)));
    if (!scaleEffect) return;
    // The offset is the same on all three axes and moves linearly; at speedScale 1 the way from -2
    // to 2 takes 4 seconds.
    numScale += (grow ? speedScale : -speedScale) * dt;
    // A frame's step can carry numScale slightly past the limit, hence >= and <= instead of a test
    // for equality.
    if (numScale >= kPulseLimit) grow = false;
    if (numScale <= -kPulseLimit) grow = true;
    node.SetLocalScale(originScale + engine::Vec3(numScale));
}

void RotatingScript::Describe(engine::Fields<RotatingScript>& fields) {
    fields.Value("xRotation", &RotatingScript::xRotation);
    fields.Value("yRotation", &RotatingScript::yRotation);
    fields.Value("zRotation", &RotatingScript::zRotation);
    fields.Value("SpeedRotation", &RotatingScript::SpeedRotation);
}

void RotatingScript::OnFrame() {
    const engine::Vec3 axis(xRotation, yRotation, zRotation);
    // A zero axis has no direction, and normalizing it would put NaN into the rotation.
    if (glm::length(axis) <= 0) return;
    const float degrees = SpeedRotation * GetWorld().GetTime().deltaTime;
    engine::Node& node = GetNode();
    // Only the direction of the axis counts after normalizing: (0, 2, 0) turns no faster than (0,
    // 1, 0). The speed comes from SpeedRotation alone, in degrees per second.
    node.SetLocalRotation(node.LocalRotation() * glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

void Rotator::Describe(engine::Fields<Rotator>& fields) {
    fields.Value("curve", &Rotator::curve);
    fields.Value("speed", &Rotator::speed);
}

void Rotator::OnFrame() {
    // The time adds up over frames and nothing here sets it back, so the curve is read at an ever
    // later point.
    time += GetWorld().GetTime().deltaTime;
    engine::Node& node = GetNode();
    // X and Z are written as 0, so a tilt given to this node does not last past the first frame.
    node.SetEuler(engine::Vec3(0, node.Euler().y + curve.Evaluate(time) * speed, 0));
}

// --- clip sequences ------------------------------------------------------------------------------------------------

void RunAnimationWings::Describe(engine::Fields<RunAnimationWings>& fields) {
    fields.Value("listAnimations", &RunAnimationWings::listAnimations);
    fields.Value("listIndex", &RunAnimationWings::listIndex);
    fields.Value("speedAni", &RunAnimationWings::speedAni);
}

void RunAnimationWings::OnActivate() {
    // If the main game is hidden at this moment, the sequence does not start, and it gets its next
    // chance at the next activation.
    if (Modules::containMainGame && !Modules::containMainGame->Active()) return;
    myAnimation = GetNode().Get<engine::Animator>();
    indexRun = 0;
    mesRun = true;
    PlayAni();
}

void RunAnimationWings::OnDeactivate() {
    mesRun = false;
    indexRun = 0;
}

// listIndex is the playing order and its values point into listAnimations: {0, 0, 1} plays the
// first clip twice, then the second. A value outside that list starts nothing.
void RunAnimationWings::PlayAni() {
    if (!myAnimation || listIndex.empty()) return;
    const int entry = listIndex[static_cast<size_t>(indexRun)];
    if (entry < 0 || entry >= static_cast<int>(listAnimations.size())) return;
    myAnimation->SetSpeed(speedAni);
    myAnimation->Play(listAnimations[static_cast<size_t>(entry)]);
}

void RunAnimationWings::OnFrame() {
    if (!mesRun || !myAnimation || listIndex.empty()) return;
    if (myAnimation->NormalizedTime() < 1) return;  // the clip still plays
    // Wraps to the first entry after the last, so the sequence loops; with a single entry the same
    // clip is started again.
    indexRun = (indexRun + 1) % static_cast<int>(listIndex.size());
    PlayAni();
}

}  // namespace quorvane
