#pragma once
/// The names of the hero's animation states, as each character template sets them. A plain record so that the
/// clip choice (hero_clip_choice.h) can be tested without a scene; `HeroController` inherits it and describes
/// every name as its own field. A list holds interchangeable variants, one drawn at random each time.
#include <string>
#include <vector>

namespace quorvane {

using ClipName = std::string;
using ClipVariants = std::vector<std::string>;

struct HeroClipNames {
    // Menu and pages.
    ClipName aniIdleMenu, aniActionMenu, aniActionMenuB, aniOhNoMenu;

    // Run families.
    ClipName aniRunNormal, aniRunSneaker, aniRunMagnet, aniRunSneakerMagnet;
    ClipName aniRunSkis, aniRunSkisMagnet, aniRunCable, aniRunCableMagnet, aniRunBoat, aniRunBoatMagnet;
    ClipName aniRunRocket, aniRunRocketMagnet, aniRunBroom, aniRunBroomMagnet;
    ClipName aniRunJetBall, aniRunJetBallMagnet, aniRunBonus;
    ClipVariants aniRunJumper;

    // Jumps.
    ClipVariants aniJumpNormal, aniJumpPower, aniJumpMagnet, aniJumpMagnetPower;
    ClipVariants aniJumpSkis, aniJumpCable, aniJumpBoat;
    ClipVariants aniJumpSkisPower, aniJumpCablePower, aniJumpBoatPower;
    ClipVariants aniJumpSkisMagnet, aniJumpCableMagnet, aniJumpBoatMagnet;
    ClipVariants aniJumpSkisMagnetPower, aniJumpCableMagnetPower, aniJumpBoatMagnetPower;
    ClipName aniFlyCamCatch, aniFlyCamCatchSkis, aniFlyCamCatchBoat;
    ClipName aniFlyCamMiss, aniFlyCamMissSkis, aniFlyCamMissBoat;

    // Falls.
    ClipName aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet;
    ClipName aniFallRocket, aniFallCable, aniFallJetBall, aniFallJumper;

    // Lane changes.
    ClipName aniLeftNormal, aniRightNormal, aniLeftMagnet, aniRightMagnet;
    ClipName aniLeftSkis, aniRightSkis, aniLeftSkisMagnet, aniRightSkisMagnet;
    ClipVariants aniLeftCable, aniRightCable, aniLeftCableMagnet, aniRightCableMagnet;
    ClipName aniLeftRocket, aniRightRocket, aniLeftBroom, aniRightBroom;
    ClipName aniLeftRocketMagnet, aniRightRocketMagnet, aniLeftBroomMagnet, aniRightBroomMagnet;
    ClipName aniLeftJetBall, aniRightJetBall, aniLeftJetBallMagnet, aniRightJetBallMagnet;

    // Rolls.
    ClipVariants aniDownNormal, aniDownMagnet, aniDownSkis, aniDownCable, aniDownSkisMagnet, aniDownCableMagnet;

    // Board, balloon and drone.
    ClipName aniCallSkis, aniMoveUp, aniMoveDown, aniDriver;
    ClipName aniFlyCamPickUp, aniFlyCamDrop;
    ClipVariants aniFlyCamSway;

    // Bumps, wall rides and deaths.
    ClipName aniSideLeft, aniSideRight;
    ClipName aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
    ClipName aniLeftCableWall, aniRightCableWall, aniLeftCableWallMagnet, aniRightCableWallMagnet;
    ClipName aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;
    ClipVariants aniStumble;

    // The bag hand-over.
    ClipName aniTakeBagFree, aniTakeBagHoverboard, aniTakeBagHoverbike;
};

}  // namespace quorvane
