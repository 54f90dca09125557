#pragma once
/// The pools of track pieces. In the loading scene `CreatePoolTerrains` makes one instance of every code of every
/// scene, one per physics step, and keeps them inactive as children of its own object, which lives on into the
/// main scene; there the track takes pieces from it and never creates or destroys one.
///
/// A scene is an index into two parallel lists: `listSceneTerrain` (its codes, set in the scene data) and
/// `listUseTerrain` (its instances, built here), entry j of one standing for entry j of the other. A code that
/// no template carries leaves an empty slot, so that the lists stay aligned; shipped content must have none
/// (`FindGaps`).
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class DownloadCache;
}

namespace quorvane {

/// The piece codes of one scene, in the order the track lays them.
struct ListCodeTerrain {
    std::vector<std::string> listTerrain;

    static void Describe(engine::Fields<ListCodeTerrain>& fields) {
        fields.Value("listTerrain", &ListCodeTerrain::listTerrain);
    }
};

/// The pooled instances of one scene: entry j was made for code j of the same scene.
struct ListUseTerrain {
    std::vector<engine::Ref<engine::Node>> listTerrain;
};

class CreatePoolTerrains : public engine::Component {
public:
    std::vector<std::string> listNameTerrain;  ///< Template names inside the downloadable bundle.
    /// The piece templates by path ("pieces/harbour/quay"); the first one whose piece carries a code serves it.
    std::vector<std::string> listTypeTerrain;
    std::vector<ListCodeTerrain> listSceneTerrain;
    std::vector<ListUseTerrain> listUseTerrain;  ///< Filled while instancing.
    int totalObject = 0;                         ///< Codes over all scenes.
    int runTime = 0;                             ///< Codes instanced so far.
    bool mesStart = false;                       ///< The instancing runs.
    int indexI = 0;                              ///< Scene being instanced.
    int indexJ = 0;                              ///< Code being instanced in it.
    std::vector<engine::Ref<engine::Node>> listTerrainNow;
    int indexLoad = 0;          ///< Phase: 0 download, 1 instancing.
    float processLoad = 0;      ///< Download progress as shown.
    bool useLocalAsset = true;  ///< Use the templates shipped with the game, asking the server for nothing.

    CreatePoolTerrains();
    ~CreatePoolTerrains() override;

    static void Describe(engine::Fields<CreatePoolTerrains>& fields);

    /// Begins loading; called once by the loading screen.
    void StartLoading();
    /// Begins the instancing phase.
    void CallStart();
    /// Progress of the current phase in 0..1.
    float GetPercent() const;
    /// Every scene has its instances.
    bool IsComplete() const;
    /// What the content lacks: scenes with no codes and codes that no template carries, one line each.
    std::vector<std::string> FindGaps() const;

private:
    /// What is known of one template of `listTypeTerrain`: its piece's code, learnt from a first instance that
    /// is kept until a scene needs it.
    struct TemplateEntry {
        bool probed = false;
        std::string code;  ///< Empty: the template failed to load or has no piece.
        engine::Ref<engine::Node> spare;
    };

    void OnCreate() override;
    void OnPhysicsStep() override;

    /// Asks the server for the bundle's version, downloads the bundle through the download cache when needed
    /// and takes its pieces; any failure leads on with the shipped pieces. Ends the download phase either way.
    engine::Routine FetchBundle();
    /// Ends the download phase with the templates shipped with the game.
    void UseShippedPieces(const std::string& why);

    void InstanceOneCode();
    /// Closes the scenes that have no codes at the cursor, so that the lists stay aligned.
    void SkipEmptyScenes();
    engine::Node* TakeInstance(const std::string& code);
    engine::Node* MakeInstance(const std::string& path);
    void ProbeTemplate(size_t index);
    void FinishInstancing();

    std::vector<TemplateEntry> templates;
    std::unique_ptr<engine::DownloadCache> downloads;
};

/// Ties the whole track's visibility to its own object: the pool shows while this object is active.
class CheckActiveMain : public engine::Component {
public:
    static void Describe(engine::Fields<CheckActiveMain>&) {}

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace quorvane
