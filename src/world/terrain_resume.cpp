// The resume point: where the next run starts, so that the menu shows the stretch on which the last run ended.
#include <algorithm>

#include "state/modules.h"
#include "world/terrain_controller.h"
#include "world/terrain_information.h"
#include "world/world_hooks.h"

namespace quorvane {

RunPoint TerrainController::GetPointRunTerrain() {
    track::ResumeInput in;
    in.normalScene = std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), indexScenesNow) !=
                     listIndexScenesNormal.end();
    in.codesNow = listCodeTerrain;
    if (!in.normalScene) return track::ComputeResumePoint(in);

    in.scene = indexScenesNow;
    in.cursor = runCodeTerrain;
    in.window = maxShowTerrainFront;
    in.tutorial = Modules::gameGuide == "YES";
    in.margin = destanShowMore;
    in.heroHeight = CallHook(worldHooks.getGroundNear);

    for (const auto& piece : listShowTerrain) {
        const auto* info = piece ? piece->Get<TerrainInformation>() : nullptr;
        if (!info) continue;
        in.laid.push_back({info->codeTerrain, info->supportMenu, piece->Position().z, info->lengthTerrain});
    }

    // The scene's length is its code count; an instance that is missing can't be resumed on.
    in.sceneResumable.assign(static_cast<size_t>(SceneCodeCount(indexScenesNow)), false);
    if (const auto* instances = SceneInstances(indexScenesNow))
        for (size_t i = 0; i < in.sceneResumable.size() && i < instances->size(); ++i) {
            const auto& instance = (*instances)[i];
            const auto* info = instance ? instance->Get<TerrainInformation>() : nullptr;
            in.sceneResumable[i] = info && info->supportMenu;
        }

    RunPoint point = track::ComputeResumePoint(in);
    listCodeTerrain = point.pieceCodes;
    return point;
}

void TerrainController::GetListCodeTerrainNow() {
    for (const auto& piece : listShowTerrain) {
        const auto* info = piece ? piece->Get<TerrainInformation>() : nullptr;
        if (!info) continue;
        if (!listCodeTerrain.empty()) listCodeTerrain += ';';
        listCodeTerrain += info->codeTerrain;
    }
}

}  // namespace quorvane
