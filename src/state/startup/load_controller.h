#pragma once
/// The loading screen: it has the track-piece pools built while a bar fills, colour blending from `colorStart` to
/// `colorEnd`, under "Downloading (NN%)" and then "Installing (NN%)", plays the closing effect and loads the main
/// scene. The pools' object and the pickup pool are published first; they keep themselves across the load. A
/// scene without pools to build is loaded at once.
///
/// Timeline: `CallStart` (bound to the end of the screen's opening clip) publishes the pools, `CallRun` follows a
/// second later and starts the loading, `CheckProgress` runs every 0.02 s until the pools are built, and
/// `NextScene` goes 1.2 s after the closing effect began.
#include <string>

#include "engine/scene/component.h"
#include "state/modules_forward.h"

namespace quorvane {

class LoadController : public engine::Component {
public:
    std::string nameSceneLoad = "MainGame";
    NodeRef poolTerrains;  ///< Carries the track-piece pools.
    NodeRef poolOthers;    ///< Carries the pooled pickups and airborne coins.
    NodeRef imgProgress;   ///< The bar's image, filled 0..1.
    engine::Color colorStart{1};
    engine::Color colorEnd{1};
    NodeRef effectPanel;    ///< The closing effect, shown at the end.
    NodeRef typeStateLoad;  ///< The progress text.

    static void Describe(engine::Fields<LoadController>& fields);

    void CallStart();
    void CallRun();
    void CheckProgress();
    void NextScene();

private:
    /// The phase and its progress; with no pools to build, both phases are over.
    float Percent() const;
    int Phase() const;
    void ShowProgress(float fill);
    void Finish();
};

/// "Downloading (" while the pools are downloaded (phase 0), "Installing (" once they are built, then the
/// percentage and "%)".
std::string LoadingText(int phase, float fill);

}  // namespace quorvane
