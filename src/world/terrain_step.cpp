// The track's life and its per-frame step: the slide after a crash, the crossroads turn, the frame's speed,
// moving and recycling the pieces and the score.
#include <cmath>

#include "engine/scene/world.h"
#include "state/modules.h"
#include "world/piece_pool.h"
#include "world/terrain_controller.h"
#include "world/terrain_information.h"
#include "world/track_tasks.h"
#include "world/world_hooks.h"

namespace quorvane {
namespace {

/// After every other object's step, so that the hero's moves and pickups of a frame come before the world moves.
constexpr int kTrackFrameOrder = 1000;

constexpr float kCrossroadsSlideShare = 5;  // the slide runs at a fifth of the turning speed, in units
constexpr float kCrossroadsArrive = 0.15f;
constexpr float kLeftTurnEnd = 90;
// A right turn of 90 degrees, written as an angle that counts down from 360.
constexpr float kRightTurnEnd = 270;

engine::Ref<TerrainController> mainTrack;

float LengthOf(const engine::Node& piece) {
    const auto* info = piece.Get<TerrainInformation>();
    return info ? info->lengthTerrain : 0;
}

}  // namespace

void TerrainController::Describe(engine::Fields<TerrainController>& fields) {
    fields.Value("indexScenesNow", &TerrainController::indexScenesNow);
    fields.Value("listIndexScenesNormal", &TerrainController::listIndexScenesNormal);
    fields.Value("listIndexScenesBonus", &TerrainController::listIndexScenesBonus);
    fields.Value("listIndexScenesTemple", &TerrainController::listIndexScenesTemple);
    fields.Value("maxShowTerrainFront", &TerrainController::maxShowTerrainFront);
    fields.Value("maxShowTerrainBack", &TerrainController::maxShowTerrainBack);
    fields.Value("destanShowMore", &TerrainController::destanShowMore);
    fields.Link("fakeFogWater", &TerrainController::fakeFogWater);
    fields.Value("listSkyScenes", &TerrainController::listSkyScenes);
    fields.Value("listSkylineScenes", &TerrainController::listSkylineScenes);
    fields.Value("numEditSpeed", &TerrainController::numEditSpeed);
    fields.Value("pointBySpeed", &TerrainController::pointBySpeed);
    fields.Value("timeChangeSpeed", &TerrainController::timeChangeSpeed);
    fields.Value("stepSpeedMove", &TerrainController::stepSpeedMove);
    fields.Value("effectAvatar", &TerrainController::effectAvatar);
    fields.Link("containEffectAvatar", &TerrainController::containEffectAvatar);
    fields.Value("distanEffect", &TerrainController::distanEffect);
    fields.Value("speedEffect", &TerrainController::speedEffect);
    fields.Handler("ResetTerrain", &TerrainController::ResetTerrain);
    fields.Handler("SetNewScene", &TerrainController::SetNewScene);
    fields.Handler("SetBonusScene", &TerrainController::SetBonusScene);
    fields.Handler("SetTempleScene", &TerrainController::SetTempleScene);
}

TerrainController* TerrainController::Main() { return mainTrack.Get(); }

int TerrainController::FrameOrder() const { return kTrackFrameOrder; }

void TerrainController::OnCreate() {
    // The latest track created becomes the main one.
    mainTrack = this;
    // Taken when the scene wakes, before any page can reset the track.
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
}

void TerrainController::OnStart() { Pool(); }

void TerrainController::OnDestroy() {
    // A track that has been replaced must not clear its successor.
    if (mainTrack == this) mainTrack.Reset();
}

void TerrainController::OnFrame() {
    // Comes before the check below, which turns away the game-over state in which the slide runs.
    SlideAfterCrash();
    if (!TrackMoves()) return;
    const float dt = GetWorld().GetTime().deltaTime;
    // While a crossroads is handled the rest of the step is skipped: no running, recycling or
    // score.
    if (Modules::runCrossroads) {
        TurnCrossroads(dt);
        return;
    }

    const bool forward = runFront == 1;
    const track::SpeedBonus bonus{Modules::useSkis, Modules::speedPercentSkis + Modules::speedPercentHero +
                                                        Modules::speedPercentJetpack + Modules::speedBoatUp +
                                                        Modules::speedSneakerJump + Modules::speedBuleArrow};
    Modules::speedGameNow = track::EffectiveSpeed(Modules::speedGame, forward, bonus, Modules::maxSpeedGame);
    const float step = numEditSpeed * Modules::speedGameNow * Modules::speedAddMoreUse * dt;
    // The pieces move and the direction sign flips with runFront: toward lower z on a forward run,
    // toward higher z on a bonus road laid backward.
    for (const auto& piece : listShowTerrain)
        if (piece) piece->Translate(-piece->Forward() * (step * static_cast<float>(runFront)));
    RecycleBehind();

    // The tutorial and the backward part of a bonus road earn no score.
    if (Modules::gameGuide == "YES" || !forward) return;
    AddScore(step * pointBySpeed * static_cast<float>(Modules::xPointPlayer));
}

// Pushes the whole window toward higher z until its front piece has gone more than distanEffect.
// The start is recorded once, on the first frame of the slide: from z -4 with a distance of 3 it
// ends when the piece passes -1. speedEffect is added per frame and isn't scaled by time.
void TerrainController::SlideAfterCrash() {
    if (Modules::statusGame != StatusGame::over || Modules::runGameOverEffect) return;
    if (listShowTerrain.empty() || !listShowTerrain.front()) {
        Modules::runGameOverEffect = true;  // nothing to slide back
        return;
    }
    if (!Modules::getPointFirst) {
        Modules::getPointFirst = true;
        pointFirst = listShowTerrain.front()->Position().z;
    }
    for (const auto& piece : listShowTerrain)
        if (piece) piece->Translate(engine::Vec3(0, 0, speedEffect));
    if (listShowTerrain.front()->Position().z > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

bool TerrainController::TrackMoves() const {
    const StatusGame status = Modules::statusGame;
    if (status != StatusGame::play && status != StatusGame::bonusEffect) return false;
    const bool bonusBackdrop = Modules::panelBGEffectBonus && Modules::panelBGEffectBonus->Active();
    if (bonusBackdrop && !Modules::runAffterDownBonus) return false;
    // A temple lays nothing after its last code, so its window can drain piece by piece; the track
    // stands still once it is empty.
    return !listShowTerrain.empty();
}

// Works in two stages over many frames. While moveCrossroads is set the crossroads slides to the
// origin; after that the pivot turns until it reaches its end angle, which clears runCrossroads
// and lets the normal run go on.
void TerrainController::TurnCrossroads(float dt) {
    const NodeRef crossroads = Modules::terrainCrossroads;
    if (Modules::moveCrossroads) {
        // Without a crossroads the slide is dropped and the turn starts on the next frame.
        if (!crossroads) {
            Modules::moveCrossroads = false;
            return;
        }
        // With a crossroads speed of 100 and a frame of 0.02 seconds the slide covers 0.4 units,
        // while the turn covers 2 degrees.
        const float slide = Modules::speedCrossroads / kCrossroadsSlideShare * dt;
        crossroads->SetPosition(engine::MoveToward(crossroads->Position(), engine::Vec3(0), slide));
        if (glm::length(crossroads->Position()) > kCrossroadsArrive) return;
        crossroads->SetPosition(engine::Vec3(0));
        // Happens once, on arrival, since moveCrossroads is cleared right after. The crossroads
        // itself is left out because it has just been set on the origin.
        for (const auto& piece : listShowTerrain)
            if (piece && piece != crossroads.Get()) piece->Translate(engine::Vec3(0, 0, -Modules::detalTerrain));
        Modules::moveCrossroads = false;
        return;
    }

    const NodeRef pivot = Modules::rotateCrossroads;
    if (!pivot) {
        Modules::runCrossroads = false;
        return;
    }
    const float turn = Modules::speedCrossroads * dt * (Modules::leftCrossroads ? 1.0f : -1.0f);
    pivot->SetLocalRotation(pivot->LocalRotation() * glm::angleAxis(glm::radians(turn), engine::Vec3(0, 1, 0)));
    float angle = pivot->LocalEuler().y;
    if (Modules::leftCrossroads) {
        if (angle < kLeftTurnEnd) return;
        // The last step can overshoot, so the angle is set to the exact end.
        pivot->SetLocalEuler(engine::Vec3(0, kLeftTurnEnd, 0));
    } else {
        // A right turn runs from 360 down to 270. An angle of exactly 0 would fail the test below
        // and snap to the end at once, so it is read as 360.
        if (angle == 0) angle = 360;
        if (angle > kRightTurnEnd) return;
        pivot->SetLocalEuler(engine::Vec3(0, kRightTurnEnd, 0));
    }
    Modules::runCrossroads = false;
}

// Takes at most one piece per frame off the front of the list and asks for a new one at the back.
// An empty slot where a piece is tested counts as due.
void TerrainController::RecycleBehind() {
    if (listShowTerrain.empty()) return;
    bool due = false;
    if (runFront == 1) {
        const engine::Node* oldest = listShowTerrain.front().Get();
        // The piece has to be wholly behind the origin by the margin: with length 10 and a margin
        // of 5 it goes at z -10.
        due = !oldest || oldest->Position().z <= -(LengthOf(*oldest) / 2) - destanShowMore;
    } else {
        // Running backward, the newest piece is the one with the lowest z. Once it comes within
        // the margin of the origin, another is needed beyond it.
        const engine::Node* newest = listShowTerrain.back().Get();
        due = !newest || newest->Position().z >= -destanShowMore;
    }
    if (!due) return;
    // Deactivated before the next lay so that this same piece is free to be chosen again. It also
    // leaves the list first, because TurnBonusRoad takes its cursor from the list's size.
    if (listShowTerrain.front()) listShowTerrain.front()->SetActive(false);
    listShowTerrain.erase(listShowTerrain.begin());
    AddNewTerrain(true);
}

void TerrainController::AddScore(float gained) {
    // Added first, so that the speed ceiling is judged by the new total. The tasks and the praise
    // get just this frame's gain.
    Modules::scorePlayer += gained;
    track::RaiseSpeedCeiling(Modules::scorePlayer, indexMarkPoint, Modules::maxSpeedGame);
    FeedScoreTasks(gained);
    ShowPraise(gained);
    UpdateScoreTexts();
    UpdateWeekTop();
    UpdateRival();
}

}  // namespace quorvane
