/*
 * Builds the pooled track pieces of all scenes, one code per physics step, after an optional
 * download. StartLoading goes straight to CallStart for local templates; otherwise FetchBundle
 * runs and ends by setting processLoad to 1, without starting the instancing itself. CallStart
 * resets the cursor indexI/indexJ, and OnPhysicsStep advances it until runTime reaches
 * totalObject. FinishInstancing then removes unused spares and logs the gaps.
 */
#include "world/piece_pool.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/net/download_cache.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "state/modules.h"
#include "world/terrain_information.h"

namespace quorvane {

// Constructor and destructor are defined here because the header only forward-declares
// DownloadCache, and the unique_ptr member needs the complete type to delete it.
CreatePoolTerrains::CreatePoolTerrains() = default;
CreatePoolTerrains::~CreatePoolTerrains() = default;

void CreatePoolTerrains::Describe(engine::Fields<CreatePoolTerrains>& fields) {
    fields.Value("listNameTerrain", &CreatePoolTerrains::listNameTerrain);
    fields.Value("listTypeTerrain", &CreatePoolTerrains::listTypeTerrain);
    fields.Value("listSceneTerrain", &CreatePoolTerrains::listSceneTerrain);
    fields.Value("useLocalAsset", &CreatePoolTerrains::useLocalAsset);
}

void CreatePoolTerrains::OnCreate() {
    // The pooled pieces are children of this node, so keeping it carries them into the next scene.
    GetWorld().KeepAcrossLoads(&GetNode());
    indexLoad = 0;
}

void CreatePoolTerrains::StartLoading() {
    if (useLocalAsset) {
        CallStart();
        return;
    }
    processLoad = 0;
    StartRoutine(FetchBundle());
}

void CreatePoolTerrains::CallStart() {
    indexLoad = 1;
    indexI = indexJ = totalObject = runTime = 0;
    listTerrainNow.clear();
    listUseTerrain.clear();
    // Entry i describes path i of listTypeTerrain. A downloaded bundle replaces that list, so the
    // sizing waits until here, and the list must not change while instancing runs.
    templates.assign(listTypeTerrain.size(), {});
    for (const auto& scene : listSceneTerrain) totalObject += static_cast<int>(scene.listTerrain.size());
    mesStart = true;
    SkipEmptyScenes();
    // With no codes at all, OnPhysicsStep would return at once (0 >= 0), so the finish has to be
    // handled here.
    if (IsComplete()) FinishInstancing();
}

// The figure starts over with the second phase: the download runs up to 1, then 30 of 120 codes
// built gives 0.25.
float CreatePoolTerrains::GetPercent() const {
    if (indexLoad == 0) return processLoad;
    if (totalObject == 0) return mesStart ? 1.0f : 0.0f;  // nothing to build is built at once
    return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

bool CreatePoolTerrains::IsComplete() const { return mesStart && runTime >= totalObject; }

void CreatePoolTerrains::OnPhysicsStep() {
    // Once the last code is built, later steps stop here, which keeps FinishInstancing from
    // running again.
    if (!mesStart || runTime >= totalObject) return;
    InstanceOneCode();
    if (IsComplete()) FinishInstancing();
}

void CreatePoolTerrains::InstanceOneCode() {
    SkipEmptyScenes();
    if (indexI >= static_cast<int>(listSceneTerrain.size())) return;
    const auto& codes = listSceneTerrain[static_cast<size_t>(indexI)].listTerrain;
    engine::Node* instance = TakeInstance(codes[static_cast<size_t>(indexJ)]);
    // A null instance is stored and counted too: slot j stays aligned with code j, and an unknown
    // code can't stall the loading.
    listTerrainNow.emplace_back(instance);
    ++runTime;
    ++indexJ;
    if (indexJ >= static_cast<int>(codes.size())) {
        listUseTerrain.push_back({std::move(listTerrainNow)});
        // A moved-from vector has no guaranteed content, so it is cleared before the next scene
        // fills it.
        listTerrainNow.clear();
        ++indexI;
        indexJ = 0;
        // Empty scenes at the end of the list must be closed now, since runTime may have reached
        // its total and no further step would do it.
        SkipEmptyScenes();
    }
}

// For scenes with 2, 0 and 1 codes, finishing scene 0 moves indexI to 1; this adds an empty entry
// for scene 1 and stops at 2.
void CreatePoolTerrains::SkipEmptyScenes() {
    while (indexI < static_cast<int>(listSceneTerrain.size()) &&
           listSceneTerrain[static_cast<size_t>(indexI)].listTerrain.empty()) {
        listUseTerrain.push_back({});
        ++indexI;
        indexJ = 0;
    }
}

engine::Node* CreatePoolTerrains::TakeInstance(const std::string& code) {
    // Templates are probed in list order only until one matches, so the first carrier of a code
    // wins and those behind it stay unloaded until another code needs them.
    for (size_t i = 0; i < listTypeTerrain.size(); ++i) {
        ProbeTemplate(i);
        TemplateEntry& entry = templates[i];
        if (entry.code.empty() || entry.code != code) continue;
        // The first request for a code uses up the probe's instance; later ones build a new piece.
        if (entry.spare) {
            engine::Node* spare = entry.spare.Get();
            entry.spare.Reset();
            return spare;
        }
        return MakeInstance(listTypeTerrain[i]);
    }
    return nullptr;
}

void CreatePoolTerrains::ProbeTemplate(size_t index) {
    TemplateEntry& entry = templates[index];
    if (entry.probed) return;
    // Marked before the attempt, so a template that fails to load is tried and logged once and not
    // again for each code.
    entry.probed = true;
    engine::Node* instance = MakeInstance(listTypeTerrain[index]);
    if (!instance) return;
    auto* info = instance->Get<TerrainInformation>();
    if (!info) {
        engine::Log("track pieces: '{}' has no TerrainInformation on its root", listTypeTerrain[index]);
        GetWorld().Destroy(instance);
        return;
    }
    entry.code = info->codeTerrain;
    entry.spare = instance;
}

engine::Node* CreatePoolTerrains::MakeInstance(const std::string& path) {
    engine::Node* instance = nullptr;
    try {
        instance = engine::Instantiate(GetWorld(), path, &GetNode());
    } catch (const engine::LoadError& error) {
        engine::Log("track pieces: {}", error.what());
        return nullptr;
    }
    // GetStart comes before ProbeTemplate reads codeTerrain and before the piece is switched off
    // for storage.
    if (auto* info = instance->Get<TerrainInformation>()) info->GetStart();
    instance->SetActive(false);
    return instance;
}

void CreatePoolTerrains::FinishInstancing() {
    // Templates that no scene asked for leave nothing behind.
    for (auto& entry : templates)
        if (entry.spare) {
            GetWorld().Destroy(entry.spare.Get());
            entry.spare.Reset();
        }
    for (const auto& gap : FindGaps()) engine::Log("track pieces: {}", gap);
}

std::vector<std::string> CreatePoolTerrains::FindGaps() const {
    std::vector<std::string> gaps;
    for (size_t s = 0; s < listSceneTerrain.size(); ++s) {
        const auto& codes = listSceneTerrain[s].listTerrain;
        if (codes.empty()) gaps.push_back(fmt::format("scene {} lists no pieces", s));
        // A scene gets its entry only when it is finished, so a call made during instancing does
        // not report pending scenes as missing pieces.
        if (s >= listUseTerrain.size()) continue;
        const auto& instances = listUseTerrain[s].listTerrain;
        for (size_t j = 0; j < codes.size(); ++j)
            if (j >= instances.size() || !instances[j])
                gaps.push_back(fmt::format("scene {} piece {}: no template carries code '{}'", s, j, codes[j]));
    }
    return gaps;
}

void CheckActiveMain::OnActivate() {
    // Without a registered pool the activation has no effect.
    if (Modules::poolTerrains) Modules::poolTerrains->SetActive(true);
}

void CheckActiveMain::OnDeactivate() {
    if (Modules::poolTerrains) Modules::poolTerrains->SetActive(false);
}

}  // namespace quorvane
